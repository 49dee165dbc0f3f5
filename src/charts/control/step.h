/*
 * Offers the one call that runs a full step of chart 1.
 */
#pragma once

#include "charts/common/chart.h"

namespace tarnwick::control {

void c1_tarnwick_gateway(const Chart& chart);

}  // namespace tarnwick::control
