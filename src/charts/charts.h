// The machine's 40 charts.
#pragma once

#include <array>
#include <cstdint>

#include "charts/blocks/instances.h"
#include "charts/common/chart.h"
#include "charts/control/control_chart.h"
#include "charts/control/record.h"

// CHART(chartFileNumber, kind), in the machine's order.
#define TARNWICK_CHARTS(CHART) CHART(1, control_chart) TARNWICK_FUNCTION_BLOCKS(CHART)

namespace tarnwick {

// The braces reject a file number that does not fit, such as a negative one.
#define CHART_FILE_NUMBER(N, kind) std::uint32_t{N},
inline constexpr std::array CHART_FILE_NUMBERS{TARNWICK_CHARTS(CHART_FILE_NUMBER)};
#undef CHART_FILE_NUMBER

// The control chart and 39 blocks make 40.
inline constexpr std::size_t CHART_COUNT = CHART_FILE_NUMBERS.size();

// `CHART_COUNT` for a number that names no chart.
constexpr std::size_t position_of(std::uint32_t chartFileNumber) {
    // Chart 1 is at 0, 39 at 38 and 41 at 39. For 40 the search runs to the end and gives 40,
    // which is CHART_COUNT.
    return static_cast<std::size_t>(std::ranges::find(CHART_FILE_NUMBERS, chartFileNumber) -
                                    CHART_FILE_NUMBERS.begin());
}

// One record fewer than there are charts, because chart 1 keeps its own inside control::chartData.
inline constinit std::array<FunctionBlockData, CHART_COUNT - 1> functionBlockData;

// The number must be in the list. Blocks are shifted down by one: chart 41, at position 39, gets
// record 38.
constexpr Chart make_chart(std::uint32_t chartFileNumber, const ChartKind& kind) {
    const std::size_t position = position_of(chartFileNumber);
    ChartData& record = position == 0 ? control::chartData.common : functionBlockData[position - 1];
    return {chartFileNumber, static_cast<int>(position), kind, record};
}

#define CHART_ROW(N, kind) make_chart(N, kinds::kind),
// Each row holds references to its kind and record, so the table is constant while the records
// change.
inline constexpr std::array<Chart, CHART_COUNT> CHARTS{TARNWICK_CHARTS(CHART_ROW)};
#undef CHART_ROW

// Null for a number that names no chart.
constexpr const Chart* find_chart(std::uint32_t chartFileNumber) {
    const std::size_t position = position_of(chartFileNumber);
    return position < CHART_COUNT ? &CHARTS[position] : nullptr;
}

}  // namespace tarnwick
