// Making the machine and its charts known to the debugger and the coverage tool.
#pragma once

#include "charts/common/chart.h"

namespace tarnwick {

void tarnwick_register_with_debugger();

// Start registers the chart in full; initialize only clears the instance's animation.
void cN_tarnwick_register_with_debugger(const Chart& chart, HostBlock& block, bool full);

}  // namespace tarnwick
