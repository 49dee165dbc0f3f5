#pragma once

#include <optional>
#include <string_view>

namespace host {

// Nothing unless the whole text is a decimal number, "nan" or "inf", with or without a sign.
std::optional<double> parse_number(std::string_view text);

}  // namespace host
