#pragma once

#include "platform/mex.h"

namespace tarnwick {

// "get_autoinheritance_info": the size, base type and complexity of a chart's ports.
int tarnwick_get_autoinheritance_info(const MexCall& call);

}  // namespace tarnwick
