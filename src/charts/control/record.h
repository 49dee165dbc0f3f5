// What chart 1 keeps between steps, and how a step reads and writes it.
#pragma once

#include <array>
#include <cstdint>

#include "charts/common/chart.h"
#include "charts/common/reporter.h"
#include "charts/control/data.h"
#include "charts/control/states.h"
#include "platform/test_points.h"

namespace tarnwick::control {

inline constexpr std::size_t TEST_POINT_COUNT = count_of(DATA, Scope::local) + STATES.size();

struct ControlChartData {
    ChartData common;
    std::array<double, CHART_DATA_COUNT> locals{};  // by data number; inputs and outputs lie in the ports

    std::uint8_t is_c1_tarnwick = NO_STATE;
    std::uint8_t is_Search_second_peak = NO_STATE;
    std::uint8_t is_Search_third_peak = NO_STATE;
    std::array<std::uint8_t, CHART> is_active_state{};  // by state; for the host alone, no decision reads them

    // From a restored state. Nothing reads the array; the flag makes the next step rebuild those flags.
    mxArray* setSimStateSideEffectsInfo = nullptr;
    bool sideEffectsPending = false;

    std::array<void*, TEST_POINT_COUNT> testPointAddresses{};
    TestPointMap testPointMap;
};

inline constinit ControlChartData chartData;

// The byte that holds the code of a parent's active child.
constexpr std::uint8_t& active_child(Node parent) {
    switch (parent) {
    case Search_second_peak:
        return chartData.is_Search_second_peak;
    case Search_third_peak:
        return chartData.is_Search_third_peak;
    default:
        return chartData.is_c1_tarnwick;
    }
}

// Judged by the parent's byte alone, whether or not the parent is active.
inline bool is_selected(const State& state) {
    return active_child(state.parent) == HIERARCHY.code[state.number];
}

// Set anew by the gateway for every step.
struct Step {
    Reporter report;
    std::array<double*, CHART_DATA_COUNT> values;
};

inline constinit Step step{};

inline double read(DatumId datum) {
    return *step.values[datum];
}

inline void write(DatumId datum, double value) {
    *step.values[datum] = value;
    step.report.signal_range(datum, value);
}

}  // namespace tarnwick::control
