// The step of a function block: one frame around every kernel.
#pragma once

#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "charts/common/chart.h"
#include "charts/common/reporter.h"
#include "charts/common/script.h"

namespace tarnwick::blocks {

// A kernel's parameters are its variables: inputs, outputs, temporaries.
template <typename... Parameters>
std::tuple<std::remove_cvref_t<Parameters>...> variables_of(void (*kernel)(const Script&, Parameters...));

template <typename Real>
double load(const void* buffer) {
    Real value{};
    std::memcpy(&value, buffer, sizeof value);
    return value;
}

// Only real scalars have a signal range. An output still holds the previous step's value.
inline void note_signal_range(const Reporter& report, const Datum& datum, const void* buffer) {
    const CLayout& layout = datum.valueClass->layout;
    if (!layout.complex && layout.dimensions.empty()) {
        report.signal_range(datum.number, layout.type == MX_TYPE_SINGLE ? load<float>(buffer) : load<double>(buffer));
    }
}

// Flattened, so that each kind's table of data dissolves into straight code.
template <const Function& function, auto eML_blk_kernel>
[[gnu::flatten]] void cN_tarnwick_gateway(const Chart& chart) {
    std::array<void*, function.data.size()> buffers{};
    const auto buffer = [&](const Datum& datum) -> void*& { return buffers[static_cast<std::size_t>(datum.number)]; };
#pragma GCC unroll 8
    for (const Datum& datum : function.data) {
        buffer(datum) = port_buffer(*chart.record.block, datum);
    }

    take_block_time(chart);
    const Reporter report = Reporter::of(chart);
    report.chart(TAG_CHART_GATEWAY_ENTER);
#pragma GCC unroll 8
    for (const Datum& datum : function.data) {
        note_signal_range(report, datum, buffer(datum));
    }

    const std::uint8_t callersEvent = std::exchange(currentEvent, NO_EVENT);
    report.chart(TAG_CHART_STEP_ENTER);
    decltype(variables_of(eML_blk_kernel)) values{};
    for_each_variable<function>(values, [&](const Datum& datum, auto& value) {
        if (datum.scope == Scope::input) {
            std::memcpy(&value, buffer(datum), sizeof value);
        }
    });
    run_script<function>(report.id, values, [&](const Script& script) {
        std::apply([&](auto&... value) { eML_blk_kernel(script, value...); }, values);
    });
    for_each_variable<function>(values, [&](const Datum& datum, const auto& value) {
        if (datum.scope == Scope::output) {
            std::memcpy(buffer(datum), &value, sizeof value);
        }
    });
    report.chart(TAG_FUNCTION_EXIT);
    currentEvent = callersEvent;

    debug_check_state_consistency(report.id);
}

}  // namespace tarnwick::blocks
