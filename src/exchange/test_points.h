#pragma once

#include "platform/block.h"

namespace tarnwick {

// Tells the host where chart 1's 30 locals and 22 state flags lie, and what they are called.
void c1_tarnwick_register_test_point_map(HostBlock& block);

}  // namespace tarnwick
