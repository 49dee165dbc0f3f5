#pragma once

#include "platform/mex.h"

namespace tarnwick {

inline constexpr char RESOLVED_FUNCTIONS_COMMAND[] = "get_eml_resolved_functions_info";

// Which built-in or library file each name in a chart's scripts resolved to. The call holds the command and
// the chart number.
int tarnwick_get_eml_resolved_functions_info(const MexCall& call);

}  // namespace tarnwick
