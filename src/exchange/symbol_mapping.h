#pragma once

#include "charts/common/chart.h"
#include "platform/codegen.h"

namespace tarnwick {

inline CodegenKey codegen_key(const Chart& chart) {
    return {MACHINE_NAME, MACHINE_NAME, chart.chartFileNumber};
}

// Adds the chart's records to the code-generation file. Does nothing in a simulation.
void cN_tarnwick_write_rtw(const Chart& chart, HostBlock& block);

}  // namespace tarnwick
