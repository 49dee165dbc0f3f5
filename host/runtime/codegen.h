#pragma once

#include <string>
#include <vector>

#include "platform/api.h"

namespace host {

// The code-generation file, a record to a line.
PLATFORM_API std::vector<std::string>& record_file();

}  // namespace host
