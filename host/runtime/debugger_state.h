// The one debugger, as the run-time's own operations reach it.
#pragma once

#include "host/runtime/debugger.h"

namespace host {

inline constinit Debugger theDebugger;

// Null if the index is out of range, as a negative one is.
template <typename Element, typename Index>
Element* element_at(std::vector<Element>& elements, Index index) {
    const auto position = static_cast<std::size_t>(index);
    return position < elements.size() ? &elements[position] : nullptr;
}

// While debugging is off nothing is registered, so these find nothing.
inline RegisteredChart* find_chart(ChartId id) {
    RegisteredChart* chart = element_at(theDebugger.charts, id.chartNumber);
    return chart != nullptr && chart->machineNumber == id.machineNumber ? chart : nullptr;
}

inline RegisteredInstance* find_instance(const InstanceId& id) {
    RegisteredChart* chart = find_chart({id.machineNumber, id.chartNumber});
    return chart != nullptr ? element_at(chart->instances, id.instanceNumber) : nullptr;
}

}  // namespace host
