// Saving and restoring a chart in the middle of a simulation.
#pragma once

#include "charts/common/chart.h"
#include "platform/arrays.h"

namespace tarnwick {

// `SimStateInfo`: the chart's checksum, and a record for each saved item.
Array cN_tarnwick_get_sim_state_info(const Chart& chart);

// `RawSimState`: a persistent column with a cell for each saved item.
Array cN_tarnwick_get_raw_sim_state(const Chart& chart);

// Each item is stored as soon as it is read, so a stop keeps the items before the failing cell.
void cN_tarnwick_set_raw_sim_state(const Chart& chart, Array state);

}  // namespace tarnwick
