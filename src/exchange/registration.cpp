// One protocol serves all charts: a function block is a chart without states.
#include "exchange/registration.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "charts/charts.h"
#include "platform/registration.h"

namespace tarnwick {
namespace {

constexpr char TARGET_NAME[] = "sfun";

void cN_tarnwick_registration_hook(ChartId /*id*/) {}

int size_of(const auto& list) {
    return static_cast<int>(std::size(list));
}

// Keeps the order of `kind.states`, and a state's place in the result becomes its substate index
// in `describe_states`. Passing `TOP_LEVEL` as the parent gives the states directly under the
// chart.
std::vector<int> substates_of(const ChartKind& kind, int parent) {
    std::vector<int> substates;
    for (const StateOutline& state : kind.states) {
        if (state.parent == parent) {
            substates.push_back(state.number);
        }
    }
    return substates;
}

// Sorted, so functions are described and covered by ascending state number whatever their order in
// the kind's table.
std::vector<int> function_numbers(const ChartKind& kind) {
    std::vector<int> numbers;
    std::ranges::transform(kind.functions, std::back_inserter(numbers), &Function::stateNumber);
    std::ranges::sort(numbers);
    return numbers;
}

// Each class's reader is handed over once: with the first datum of that class that a function takes or,
// failing that, gives.
ValueReader described_reader(const ChartKind& kind, const Datum& datum) {
    // The pass over taken data finishes for all functions before given data are looked at. If
    // datum 4 is given and datum 5 is taken, both of one class, the first pass meets 5, so 5 gets
    // the reader and 4 gets null.
    for (const bool taken : {true, false}) {
        for (const Function* function : kind.functions) {
            for (const Datum& other : function->data) {
                if (is_taken(other) == taken && other.valueClass == datum.valueClass) {
                    // The first datum of the class ends the search, whether or not it is the one
                    // asked about. Since every datum of a class runs the same search, just one
                    // number can win.
                    return other.number == datum.number ? datum.valueClass->reader : nullptr;
                }
            }
        }
    }
    // Reached when no function takes or gives a value of this class.
    return nullptr;
}

void describe_data(ChartId id, const ChartKind& kind) {
    for (const Datum& datum : kind.data) {
        // Data of a function go out with an empty name; the chart's own data keep theirs.
        debug_describe_data(id, {.number = datum.number,
                                 .scope = datum.scope,
                                 .isInput = datum.scope == Scope::input,
                                 .isOutput = datum.scope == Scope::output,
                                 .layout = datum.valueClass->layout,
                                 .name = belongs_to_function(datum) ? "" : datum.name,
                                 .reader = described_reader(kind, datum)});
    }
}

void describe_states(ChartId id, const ChartKind& kind) {
    for (const StateOutline& state : kind.states) {
        debug_describe_state(id, state.number, DECOMPOSITION_EXCLUSIVE, STATE_KIND_STATE);
    }
    // Functions are described as states of another kind, under their own state numbers. They don't
    // appear in the substate lists below, which are built from `kind.states` alone.
    for (const int function : function_numbers(kind)) {
        debug_describe_state(id, function, DECOMPOSITION_EXCLUSIVE, STATE_KIND_FUNCTION);
    }

    // Each list is announced by its length, then filled by index from 0. Top-level states 3 and 7
    // give a count of 2, then 3 at index 0 and 7 at index 1.
    const std::vector<int> topLevel = substates_of(kind, StateOutline::TOP_LEVEL);
    debug_set_chart_substate_count(id, size_of(topLevel));
    debug_set_chart_decomposition(id, DECOMPOSITION_EXCLUSIVE);
    for (int index = 0; const int substate : topLevel) {
        debug_set_chart_substate(id, index++, substate);
    }
    for (const StateOutline& state : kind.states) {
        const std::vector<int> substates = substates_of(kind, state.number);
        // A state without children is still reported, with a count of 0.
        debug_set_state_substate_count(id, state.number, size_of(substates));
        for (int index = 0; const int substate : substates) {
            debug_set_state_substate(id, state.number, index++, substate);
        }
    }
}

void describe_chart(ChartId id, const ChartKind& kind) {
    cN_tarnwick_registration_hook(id);
    debug_set_chart_io_access(id, true);
    debug_set_chart_event_thresholds(id, {});
    describe_data(id, kind);
    describe_states(id, kind);
}

void cover_states(const InstanceId& id, const ChartKind& kind) {
    // A chart without states registers 0 substates and passes false for the flag that follows.
    const int topLevel = size_of(substates_of(kind, StateOutline::TOP_LEVEL));
    coverage_register_chart(id, topLevel, topLevel > 0, {});
    for (const StateOutline& state : kind.states) {
        const int substates = size_of(substates_of(kind, state.number));
        coverage_register_state(id, state.number, substates, substates > 0, substates > 0, {});
    }
    for (const int function : function_numbers(kind)) {
        coverage_register_state(id, function, 0, false, false, {});
    }
}

// A guard is one condition, which starts after the label's opening bracket.
class GuardPosition {
public:
    // With a guard length of 5 the condition runs from 1 up to 6, the end being one past its last
    // character. A length of 0 leaves start and end equal, which is how `present` tells that there
    // is no guard.
    explicit GuardPosition(const TransitionOutline& transition) : end{start[0] + transition.guardLength} {}

    LabelPieces pieces() const { return present() ? LabelPieces{1, start, end} : LabelPieces{}; }
    // The expression is just condition 0, or nothing when there is no guard, so it stays in step
    // with the number of pieces.
    std::span<const int> postfix() const { return std::span(ONLY_CONDITION).first(present() ? 1 : 0); }

private:
    bool present() const { return end != start; }

    static constexpr std::array ONLY_CONDITION{0};
    // Must be declared before `end`: members are initialized in order of declaration, and the
    // constructor computes `end` from `start[0]`.
    std::array<int, 1> start{1};
    std::array<int, 1> end;
};

void cover_transitions(const InstanceId& id, const ChartKind& kind) {
    for (const TransitionOutline& transition : kind.transitions) {
        const GuardPosition guard(transition);
        coverage_register_transition(id, transition.number, guard.pieces(), guard.postfix());
    }
}

void cover_function(const InstanceId& id, const Function& function) {
    const int state = function.stateNumber;
    // Conditions are totalled over all decisions: one with two conditions and one with three give
    // 5.
    int conditions = 0;
    for (const McdcPoint& point : function.mcdcDecisions) {
        conditions += size_of(point.conditionStarts);
    }
    // The totals go first, then the points of each list, numbered from 0 within that list. Both
    // come from the same arrays, so they agree.
    coverage_register_eml(id, state,
                          {.functions = 1,
                           .ifs = size_of(function.ifs),
                           .switches = size_of(function.switches),
                           .conditions = conditions,
                           .mcdcDecisions = size_of(function.mcdcDecisions)});
    coverage_register_eml_function(id, state, 0, function.name, function.text);
    for (int index = 0; const IfPoint& point : function.ifs) {
        coverage_register_eml_if(id, state, index++, point);
    }
    for (int index = 0; const McdcPoint& point : function.mcdcDecisions) {
        coverage_register_eml_mcdc(id, state, index++, point);
    }
    for (int index = 0; const SwitchPoint& point : function.switches) {
        coverage_register_eml_switch(id, state, index++, point);
    }
}

void cover_statements(const InstanceId& id, const ChartKind& kind, bool known) {
    for (const TransitionOutline& transition : kind.transitions) {
        const GuardPosition guard(transition);
        const TransitionLabel label{.guards = guard.pieces(), .conditionActions = {transition.conditionActions}};
        debug_size_transition_coverage(id, transition.number, label);
        // Statements are set per chart, not per instance, so they are sent only with the chart's
        // first registration. The coverage sizes above are needed for each instance.
        if (!known) {
            debug_set_transition_statements({id.machineNumber, id.chartNumber}, transition.number, label);
        }
    }
}

void push_addresses(const InstanceId& id, const Chart& chart) {
    // Two passes, so that all function data are pushed before any chart data. Function data get a
    // null address, and `address_of` is asked only about data that belong to the chart. Merging
    // the loops would change the order of the pushes wherever the table mixes the two.
    for (const Datum& datum : chart.kind.data) {
        if (belongs_to_function(datum)) {
            debug_push_data_address(id, datum.number, nullptr);
        }
    }
    for (const Datum& datum : chart.kind.data) {
        if (!belongs_to_function(datum)) {
            debug_push_data_address(id, datum.number, address_of(chart, datum));
        }
    }
}

}  // namespace

void tarnwick_register_with_debugger() {
    // Has to run before any chart registers, because `machineNumber` set here is passed on with
    // each chart. The threshold calls below need it too.
    machineNumber = debug_register_machine(MACHINE_NAME, TARGET_NAME, false, CHART_COUNT, {});
    debug_set_machine_event_thresholds(machineNumber, {});
    debug_set_machine_data_threshold(machineNumber, 0);
}

void cN_tarnwick_register_with_debugger(const Chart& chart, HostBlock& block, bool full) {
    // A code generation call leaves the debugger and coverage tool untouched, even when `full` is
    // set.
    if (is_codegen_call(block)) {
        return;
    }
    // The host's status flag can turn a full request into a mere reset of the animation, leaving
    // the existing registration in place.
    if (!full || (block.root->simInfo->statusFlags & STATUS_FLAG_KEEP_REGISTRATION) != 0) {
        debug_reset_instance_animation(instance_id(chart));
        return;
    }

    const ChartKind& kind = chart.kind;
    // Functions count as states, because they are described and covered as such: three states and
    // two functions give 5.
    const ChartCounts counts{.states = size_of(kind.states) + size_of(kind.functions),
                             .transitions = size_of(kind.transitions),
                             .data = size_of(kind.data)};
    // The call fills in the record's chart and instance numbers through the pointers it is given.
    // A nonzero result means that the chart is already described, so only what belongs to this
    // instance remains to be done.
    const bool known =
        debug_register_chart_instance(machineNumber, chart.chartFileNumber, counts, &chart.record.chartNumber,
                                      &chart.record.instanceNumber, block.path.c_str(), &block) != 0;
    // Taken only after registration, since the numbers that identify the instance are written by
    // the call above.
    const InstanceId id = instance_id(chart);
    if (!known) {
        describe_chart({id.machineNumber, id.chartNumber}, kind);
    }
    cover_states(id, kind);
    cover_transitions(id, kind);
    for (const Function* function : kind.functions) {
        cover_function(id, *function);
    }
    cover_statements(id, kind, known);
    push_addresses(id, chart);
}

}  // namespace tarnwick
