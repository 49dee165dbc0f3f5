// Chart 1, the receiver's control state machine.
#pragma once

#include "charts/common/chart.h"

namespace tarnwick::kinds {

extern const ChartKind control_chart;

}  // namespace tarnwick::kinds
