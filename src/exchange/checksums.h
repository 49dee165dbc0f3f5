// The digests that the module hands out. Each is a hash of what it stands for.
#pragma once

#include "charts/common/chart.h"
#include "platform/arrays.h"
#include "platform/mex.h"

namespace tarnwick {

Checksum block_checksum(const Chart& chart);
Checksum autoinheritance_checksum(const Chart& chart);
Checksum cN_tarnwick_get_check_sum(const Chart& chart);

// The four words as doubles.
Array checksum_row(const Checksum& checksum);
Array checksum_column(const Checksum& checksum);

// "sf_get_check_sum". Like every command's answer it returns 1 if it took the call, else 0.
int tarnwick_get_check_sum(const MexCall& call);

}  // namespace tarnwick
