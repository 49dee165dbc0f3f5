/*
 * Describes chart 1 to the rest of the program and handles its start and end. The outlines for the
 * debugger are derived at compile time from the chart's own transition and state tables, so an
 * edit there carries through. Initializing clears the shared chartData and the outputs;
 * terminating reads the results back through the data table and exports them by name. The kind at
 * the end ties these functions, the step's gateway and the tables together.
 */
#include "charts/control/control_chart.h"

#include <algorithm>
#include <string_view>

#include "charts/control/record.h"
#include "charts/control/scripts.h"
#include "charts/control/step.h"
#include "charts/control/transitions.h"

namespace tarnwick {
namespace {

using namespace control;

// The block must be set in the record first, as both the time and the output ports are reached
// through it. Clearing the flags and the three child bytes together leaves no state marked active,
// at the top or inside the two searches.
void c1_tarnwick_initialize(const Chart& chart) {
    take_block_time(chart);
    chartData.sideEffectsPending = false;
    mx_destroy_slot(chartData.setSimStateSideEffectsInfo);
    chartData.is_active_state = {};
    chartData.is_Search_second_peak = NO_STATE;
    chartData.is_Search_third_peak = NO_STATE;
    chartData.is_c1_tarnwick = NO_STATE;
    chartData.common.is_active = 0;
    chartData.locals = {};

    // A buffer that the host may reuse for another signal is not the chart's to clear.
    const HostBlock& block = *chart.record.block;
    for (const Datum& datum : CHART_DATA) {
        // Outputs are cleared as doubles, so an output of another class would need a write of its
        // own.
        if (datum.scope == Scope::output && (output_port(block, datum.port).options & OUTPUT_OPTION_REUSE_FIELD) == 0) {
            *static_cast<double*>(port_buffer(block, datum)) = 0.0;
        }
    }
}

// clang-format off
constexpr std::array EXPORTED{
    pk2max1_idx, pk2max1, pk2max2_idx, pk2max2, pk3max1_idx, pk3max1, pk3max2_idx, pk3max2,
    preambleFound, AutoCorAmpOld, threshold, found_second_peak, found_third_peak, clear_pk2max1CB, clear_pk2max2CB,
    pk2max1_globidx, pk2max2_globidx, pk3max1_globidx, pk3max2_globidx, reset, enable_Sym1FreqPDaccumSEQ};
// clang-format on

// Leaves the outcome of the peak search in the base workspace.
void c1_tarnwick_terminate(const Chart& chart) {
    mx_destroy_slot(chartData.setSimStateSideEffectsInfo);  // first, since the export can fail

    // Indexed by datum number, not by place in EXPORTED. Entries for data that are not exported
    // stay null and are not read.
    std::array<const void*, CHART_DATA_COUNT> addresses{};
    for (const DatumId datum : EXPORTED) {
        addresses[datum] = address_of(chart, DATA[datum]);
    }
    // Each datum goes out under its own name with the layout of a scalar double, so only such data
    // belong in EXPORTED.
    for (const DatumId datum : EXPORTED) {
        const char* name = DATA[datum].name;
        mx_put_workspace_variable(name, mx_from_c_data(name, addresses[datum], DOUBLE.layout));
    }
}

// A guard is labelled without blanks, as in "ctrl_counter<79".
constexpr int label_length(const Guard& guard) {
    // For "ctrl_counter<79" the sum is 12 for the name, 1 for the relation and 2 for the digits,
    // 15 in all.
    const auto nameLength = [](DatumId datum) { return static_cast<int>(std::string_view(DATA[datum].name).size()); };
    int digits = 1;
    // 79 passes once and gives 2 digits; 0 never enters the loop and keeps 1. The constant is
    // taken to be non-negative.
    for (int rest = guard.right.constant; rest >= 10; rest /= 10) {
        ++digits;
    }
    // Less and greater take one character, the other relations two.
    const int relation = guard.relation == less || guard.relation == greater ? 1 : 2;
    return nameLength(guard.left) + relation + (guard.right.datum ? nameLength(*guard.right.datum) : digits);
}

// Rows follow REGISTRATION_ORDER, while the number in each row remains the transition's own.
constexpr auto TRANSITION_OUTLINES = [] {
    std::array<TransitionOutline, TRANSITIONS.size()> outlines{};
    std::ranges::transform(REGISTRATION_ORDER, outlines.begin(), [](std::size_t number) {
        const Transition& transition = TRANSITIONS[number];
        return TransitionOutline{transition.number, transition.guard ? label_length(*transition.guard) : 0,
                                 transition.conditionAction.statements};
    });
    return outlines;
}();

static_assert(std::ranges::all_of(TRANSITIONS,
                                  [](const Transition& transition) {
                                      // The pointer difference is the row's index. The count
                                      // catches a bad registration order: listing 5 twice and
                                      // leaving out 6 fails for both.
                                      return transition.number == &transition - TRANSITIONS.data() &&
                                             std::ranges::count(TRANSITION_OUTLINES, transition.number,
                                                                &TransitionOutline::number) == 1;
                                  }),
              "a transition's number is its row, and it is registered once");

// A state directly under the chart gets TOP_LEVEL, -1, as its parent; the others keep their
// parent's number.
constexpr auto STATE_OUTLINES = [] {
    std::array<StateOutline, STATES.size()> outlines{};
    std::ranges::transform(STATES, outlines.begin(), [](const State& state) {
        return StateOutline{state.number, state.parent == CHART ? StateOutline::TOP_LEVEL : int{state.parent}};
    });
    return outlines;
}();

// The rows hold addresses, not copies, so a reader sees whichever substate is active at that
// moment.
constexpr auto ACTIVE_CHILD_BYTES = std::to_array<ActiveChildByte>({
    {"is_c1_tarnwick", 0, &active_child(CHART)},
    {"is_Search_second_peak", 182, &active_child(Search_second_peak)},
    {"is_Search_third_peak", 206, &active_child(Search_third_peak)},
});

}  // namespace

// The span of locals points into chartData, where address_of finds a local by its data number.
// Initializing assigns new values in place, so the span stays valid.
constexpr ChartKind kinds::control_chart{.id = KindId::control,
                                         .data = DATA,
                                         .functions = scripts::ALL,
                                         .transitions = TRANSITION_OUTLINES,
                                         .states = STATE_OUTLINES,
                                         .activeChildBytes = ACTIVE_CHILD_BYTES,
                                         .locals = chartData.locals,
                                         .initialize = c1_tarnwick_initialize,
                                         .gateway = c1_tarnwick_gateway,
                                         .terminate = c1_tarnwick_terminate};

}  // namespace tarnwick
