// What a chart is. Everything outside its own step works from this description.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "charts/common/datum.h"
#include "charts/common/machine_values.h"
#include "platform/block.h"
#include "platform/callback_table.h"

namespace tarnwick {

// A function written in the host's script language: a block's kernel, or a function of chart 1.
struct Function {
    const char* name;
    int stateNumber;
    std::span<const Datum> data;  // what it takes and gives
    std::initializer_list<Datum> temporaries{};
    int lastLine;
    ScriptText text;
    std::initializer_list<IfPoint> ifs{};
    std::initializer_list<McdcPoint> mcdcDecisions{};
    std::initializer_list<SwitchPoint> switches{};
};

// States and transitions, as far as the debugger needs to know them.
struct StateOutline {
    static constexpr int TOP_LEVEL = -1;
    int number;
    int parent;
};

struct TransitionOutline {
    int number;
    int guardLength;  // in characters; 0 without a guard
    int conditionActions;
};

// A byte that tells which substate of the chart, or of a superstate, is active.
struct ActiveChildByte {
    const char* name;
    int srcId;
    std::uint8_t* code;
};

enum class KindId : std::uint8_t {
    control,
    rotation,
    preamble_lookup,
    quadrant_match,
    not_one_flag,
    zero_to_one_guard,
    select_or_zero,
    four_level_slicer,
    enabled_pass_through,
};

struct Chart;

// What the charts of one kind have in common.
struct ChartKind {
    KindId id;
    std::span<const Datum> data;
    std::span<const Function* const> functions;      // in order of registration
    std::span<const TransitionOutline> transitions;  // in order of registration
    std::span<const StateOutline> states{};
    std::span<const ActiveChildByte> activeChildBytes{};
    std::span<double> locals{};  // by data number

    void (*initialize)(const Chart&);
    void (*gateway)(const Chart&);
    void (*terminate)(const Chart&);
};

// What every chart keeps between calls. It is static: a chart serves one block at a time.
struct ChartData {
    HostBlock* block = nullptr;
    std::uint32_t chartNumber = 0;
    std::uint32_t instanceNumber = 0;
    std::uint8_t is_active = 0;  // saved as is_active_c<N>_tarnwick
    ChartCallbackTable callbacks;
};

struct Chart {
    std::uint32_t chartFileNumber;
    int objectNumber;  // its position in the machine
    const ChartKind& kind;
    ChartData& record;
};

inline bool is_control_chart(const Chart& chart) {
    return chart.kind.id == KindId::control;
}

inline InstanceId instance_id(const Chart& chart) {
    return {machineNumber, chart.record.chartNumber, chart.record.instanceNumber};
}

inline void take_block_time(const Chart& chart) {
    machineTime = *chart.record.block->simInfo->currentTime;
}

inline void* port_buffer(const HostBlock& block, const Datum& datum) {
    return datum.scope == Scope::input ? get_input_port_signal(block, datum.port)
                                       : get_output_port_signal(block, datum.port);
}

// Where an input, output or local lies between steps.
inline void* address_of(const Chart& chart, const Datum& datum) {
    return datum.scope == Scope::local ? &chart.kind.locals[static_cast<std::size_t>(datum.number)]
                                       : port_buffer(*chart.record.block, datum);
}

}  // namespace tarnwick
