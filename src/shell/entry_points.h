#pragma once

#include <array>

#include "charts/charts.h"

namespace tarnwick {

using MethodDispatcher = void (*)(HostBlock& block, int method, void* data);

// `c<N>_tarnwick_method_dispatcher` of each chart, in the machine's order.
extern const std::array<MethodDispatcher, CHART_COUNT> METHOD_DISPATCHERS;

}  // namespace tarnwick
