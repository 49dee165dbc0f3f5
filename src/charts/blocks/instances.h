// The 39 function blocks. A further block of an existing kind is one more row.
#pragma once

#include "charts/common/chart.h"

namespace tarnwick {

// A function block keeps no more than what every chart does.
using FunctionBlockData = ChartData;

namespace kinds {

extern const ChartKind rotation;
extern const ChartKind preamble_lookup;
extern const ChartKind preamble_lookup_single;       // its counter is single precision
extern const ChartKind preamble_lookup_longer_text;  // its script has one more character
extern const ChartKind quadrant_match;
extern const ChartKind not_one_flag;
extern const ChartKind zero_to_one_guard;
extern const ChartKind select_or_zero;
extern const ChartKind four_level_slicer;
extern const ChartKind enabled_pass_through;

}  // namespace kinds
}  // namespace tarnwick

// BLOCK(chartFileNumber, kind), in the machine's order. There is no chart 40.
// clang-format off
#define TARNWICK_FUNCTION_BLOCKS(BLOCK)    \
    BLOCK( 2, rotation)                    \
    BLOCK( 3, preamble_lookup)             \
    BLOCK( 4, quadrant_match)              \
    BLOCK( 5, not_one_flag)                \
    BLOCK( 6, quadrant_match)              \
    BLOCK( 7, not_one_flag)                \
    BLOCK( 8, preamble_lookup)             \
    BLOCK( 9, quadrant_match)              \
    BLOCK(10, not_one_flag)                \
    BLOCK(11, preamble_lookup)             \
    BLOCK(12, quadrant_match)              \
    BLOCK(13, not_one_flag)                \
    BLOCK(14, preamble_lookup)             \
    BLOCK(15, quadrant_match)              \
    BLOCK(16, not_one_flag)                \
    BLOCK(17, preamble_lookup_single)      \
    BLOCK(18, quadrant_match)              \
    BLOCK(19, not_one_flag)                \
    BLOCK(20, preamble_lookup)             \
    BLOCK(21, quadrant_match)              \
    BLOCK(22, not_one_flag)                \
    BLOCK(23, preamble_lookup)             \
    BLOCK(24, quadrant_match)              \
    BLOCK(25, quadrant_match)              \
    BLOCK(26, quadrant_match)              \
    BLOCK(27, quadrant_match)              \
    BLOCK(28, not_one_flag)                \
    BLOCK(29, not_one_flag)                \
    BLOCK(30, not_one_flag)                \
    BLOCK(31, not_one_flag)                \
    BLOCK(32, preamble_lookup_longer_text) \
    BLOCK(33, preamble_lookup)             \
    BLOCK(34, preamble_lookup)             \
    BLOCK(35, preamble_lookup_longer_text) \
    BLOCK(36, rotation)                    \
    BLOCK(37, four_level_slicer)           \
    BLOCK(38, enabled_pass_through)        \
    BLOCK(39, zero_to_one_guard)           \
    BLOCK(41, select_or_zero)
// clang-format on
