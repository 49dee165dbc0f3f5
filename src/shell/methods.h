// The block methods that reach a chart by its number, before the host holds its table.
#pragma once

#include "charts/common/chart.h"

namespace tarnwick {

// `callbacks` are the chart's entry points, which start hands to the host.
void cN_tarnwick_method_dispatcher(const Chart& chart, const ChartCallbackTable& callbacks, HostBlock& block,
                                   int method);

void cN_tarnwick_set_work_widths(const Chart& chart, HostBlock& block);
void cN_tarnwick_start(const Chart& chart, const ChartCallbackTable& callbacks, HostBlock& block);
void cN_tarnwick_process_parameters(const Chart& chart, HostBlock& block);

// Where a chart would take up changed parameters; none has any.
inline void cN_tarnwick_parameter_hook(const Chart& /*chart*/) {}

// In these two kinds of run the host lays out generated code, and a block registers work records.
inline bool prepares_code(const HostBlock& block) {
    return is_codegen_call(block) || is_mode3_call(block);
}

}  // namespace tarnwick
