// The trace: one line for each call that a module makes to the debugger or the coverage tool.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace host {

// Gets each line, without a line break, before the call takes effect.
using TraceSink = std::function<void(std::string_view line)>;

// An empty sink turns the trace off, which it is at first.
PLATFORM_API void set_trace(TraceSink sink);

// Appends the shortest text that reads back as the same number. Every NaN is "nan".
PLATFORM_API void append_number(std::string& text, double value);

}  // namespace host
