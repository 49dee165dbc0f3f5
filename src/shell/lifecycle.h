// What the host calls through a chart's table between start and terminate.
#pragma once

#include "charts/common/chart.h"
#include "exchange/registration.h"
#include "exchange/sim_state.h"
#include "platform/codegen.h"
#include "shell/methods.h"

namespace tarnwick {

// Start must have run before, since it puts the block into the chart's record. The registration is
// repeated here without the full part, which start asks for.
inline void cN_tarnwick_initialize_callback(const Chart& chart) {
    cN_tarnwick_register_with_debugger(chart, *chart.record.block, /*full=*/false);
    cN_tarnwick_parameter_hook(chart);
    chart.kind.initialize(chart);
}

inline void cN_tarnwick_enable_callback(const Chart& chart) {
    take_block_time(chart);
}

inline void cN_tarnwick_disable_callback(const Chart& chart) {
    take_block_time(chart);
}

inline void cN_tarnwick_gateway_callback(const Chart& chart) {
    chart.kind.gateway(chart);
}

// `release` gives up ownership, so the returned array is the caller's to destroy.
inline mxArray* cN_tarnwick_get_raw_sim_state_callback(const Chart& chart) {
    return cN_tarnwick_get_raw_sim_state(chart).release();
}

inline void cN_tarnwick_set_raw_sim_state_callback(const Chart& chart, const mxArray* state) {
    cN_tarnwick_set_raw_sim_state(chart, mx_dup_or_null(state));
}

inline void cN_tarnwick_terminate_callback(const Chart& chart) {
    HostBlock& block = *chart.record.block;
    // The same test guards the registration of work records in `cN_tarnwick_set_work_widths`. The
    // two must agree on which runs have buffers to free.
    if (prepares_code(block)) {
        free_dwork_buffers(block);
    }
    chart.kind.terminate(chart);
}

}  // namespace tarnwick
