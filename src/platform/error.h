#pragma once

#include "platform/api.h"

// Stops the running call with a printf-style message. A trapped block method turns the text into the
// model's error status; any other call ends with it.
[[noreturn, gnu::cold, gnu::format(printf, 1, 2)]] PLATFORM_API void raise_error(const char* format, ...);
