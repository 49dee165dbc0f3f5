// The step of a function block: one frame around every kernel.
#pragma once

#include <array>
#include <cstring>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "charts/common/chart.h"
#include "charts/common/reporter.h"
#include "charts/common/script.h"

namespace tarnwick::blocks {

template <typename Value>
const Value& value_in(const void* buffer) {
    return *static_cast<const Value*>(buffer);
}

// Only real scalars have a signal range. An output still holds the previous step's value.
inline void note_signal_range(const Reporter& report, const Datum& datum, const void* buffer) {
    if (datum.valueClass == &DOUBLE) {
        report.signal_range(datum.number, value_in<double>(buffer));
    } else if (datum.valueClass == &SINGLE) {
        report.signal_range(datum.number, value_in<float>(buffer));
    }
}

template <typename Value>
const Value& initial_value(const Datum& datum, std::span<void* const> buffers) {
    static constexpr Value ZERO{};
    return datum.scope == Scope::input ? value_in<Value>(buffers[static_cast<std::size_t>(datum.number)]) : ZERO;
}

// A kernel's parameters are its variables. Inputs start as copies of their ports, all others as zero.
template <const Function& function, typename... Parameters>
auto initial_variables(void (* /*kernel*/)(const Script&, Parameters...), std::span<void* const> buffers) {
    const auto gather = [&]<std::size_t... index>(std::index_sequence<index...>) {
        return std::tuple{initial_value<std::remove_cvref_t<Parameters>>(VARIABLES<function>[index], buffers)...};
    };
    return gather(std::index_sequence_for<Parameters...>());
}

// Flattened, so that each kind's table of data dissolves into straight code.
template <const Function& function, auto eML_blk_kernel>
[[gnu::flatten]] void cN_tarnwick_gateway(const Chart& chart) {
    std::array<void*, function.data.size()> buffers{};  // by data number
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
    auto values = initial_variables<function>(eML_blk_kernel, buffers);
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
