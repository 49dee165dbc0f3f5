// The engine that runs chart 1's tables. It owns the order of tests, hooks, scans, exits and entries.
#include "charts/control/step.h"

#include <utility>

#include "charts/control/record.h"
#include "charts/control/transitions.h"

namespace tarnwick::control {
namespace {

// The transitions that leave one source, as a chain in testing order.
struct Alternatives {
    // Heads of the chains by node and role; null where nothing leaves.
    std::array<std::array<const Transition*, Source::ROLE_COUNT>, NODE_COUNT> first{};
    // Indexed by transition number; null at the end of a chain.
    std::array<const Transition*, TRANSITIONS.size()> next{};
};

constexpr Alternatives ALTERNATIVES = [] {
    Alternatives chains;
    // Runs backwards because each transition is put in front of its chain, which leaves the chain
    // in table order. For No_first_peak, 22 becomes the head first; then 21 replaces it and
    // next[21] points to 22.
    for (std::size_t index = TRANSITIONS.size(); index-- > 0;) {
        const Transition& transition = TRANSITIONS[index];
        chains.next[index] = std::exchange(chains.first[transition.from.node][transition.from.role], &transition);
    }
    return chains;
}();

const Transition* first_from(Source source) {
    return ALTERNATIVES.first[source.node][source.role];
}

const Transition* next_after(const Transition* transition) {
    // Works only while a transition's number equals its index in TRANSITIONS.
    return ALTERNATIVES.next[static_cast<std::size_t>(transition->number)];
}

bool holds(const Guard& guard) {
    const double left = read(guard.left);
    // An integer constant is converted to double, so a counter matches `equal` only at exactly
    // that value. If an operand is NaN, none of the four relations holds.
    const double right = guard.right.datum ? read(*guard.right.datum) : guard.right.constant;
    switch (guard.relation) {
    case less:
        return left < right;
    case at_most:
        return left <= right;
    case equal:
        return left == right;
    case greater:
        return left > right;
    }
    return false;
}

// Tells the debugger if later alternatives hold as well. The choice stands either way.
void scan_for_conflicts(const Transition& chosen) {
    std::array<int, TRANSITIONS.size()> holding;  // only the first `count` are set
    std::size_t count = 0;
    holding[count++] = chosen.number;
    // The later guards are evaluated just for this check, so the hooks are held off until the loop
    // is done.
    debug_suppress_hooks();
    for (const Transition* later = next_after(&chosen); later != nullptr; later = next_after(later)) {
        if (!later->guard || holds(*later->guard)) {
            holding[count++] = later->number;
        }
    }
    debug_release_hooks();
    // The chosen transition is itself the first entry, so a conflict needs at least two.
    if (count > 1) {
        debug_report_transition_conflict(step.report.id, std::span(holding).first(count));
    }
}

void run(Action action) {
    if (action != nullptr) {
        action();
    }
}

bool take(const Transition& transition) {
    const int number = transition.number;
    step.report.transition(TAG_TRANSITION_TEST, number);
    if (transition.guard) {
        const int outcome = step.report.guard(number, holds(*transition.guard));
        // The value that comes back from the coverage call, not `outcome` itself, decides whether
        // the transition is taken.
        if (coverage_note_decision(step.report.id, TRANSITION_OBJECT, number, DECISION_GUARD, outcome) == 0) {
            return false;
        }
        if (debug_transition_conflict_check_on()) {
            scan_for_conflicts(transition);
        }
    }
    step.report.transition(TAG_TRANSITION_TAKEN, number);
    // Runs before the rest of the path is known and is not undone if a junction further on leads
    // nowhere.
    run(transition.conditionAction.run);
    return true;
}

// The state that the first complete path from `source` leads to, if any. A junction from which nothing
// leads on counts as a failed test, and the next alternative before it is tried.
const State* find_target(Source source) {
    for (const Transition* transition = first_from(source); transition != nullptr;
         transition = next_after(transition)) {
        if (take(*transition)) {
            const Node to = transition->to;
            // With ctrl_counter 79 and data_counter 4, the data state goes by 6, 8, 10 and 11 to
            // Pilot_final_decoding. With data_counter 5, both 9 and 10 fail at J8, J6 has nothing
            // after 8, and the result is null: the state stays active.
            if (const State* target = is_junction(to) ? find_target(to) : HIERARCHY.state[to]) {
                return target;
            }
        }
    }
    return nullptr;
}

bool is_superstate(const State& state) {
    return HIERARCHY.family[state.number].size > 0;
}

// A parent's active child, noted as a decision. A byte that names none is cleared.
const State* decide_child(Node parent, DecisionKind kind) {
    const Family& family = HIERARCHY.family[parent];
    // A reference, so that clearing the code below changes the chart's record.
    std::uint8_t& code = active_child(parent);
    const State* child = family.child(code);
    const auto [type, number] = parent == CHART ? std::pair(CHART_OBJECT, step.report.chartObject)
                                                : std::pair(STATE_OBJECT, static_cast<int>(parent));
    coverage_note_decision(step.report.id, type, number, kind, child != nullptr ? code : NO_STATE);
    if (child == nullptr) {
        code = NO_STATE;
        // No child can be named here, so the parent's first child stands in. The parent must
        // therefore have children.
        step.report.state(TAG_STATE_DEACTIVATE, family.children.front()->number);
    }
    return child;
}

void leave(const State& state);

void leave_child_of(const State& superstate) {
    if (const State* child = decide_child(superstate.number, DECISION_EXITED_CHILD)) {
        leave(*child);
    }
}

// Works from the inside out: the active substate leaves first, then this state's exit action runs
// while its parent's byte still names it, and only then is the byte cleared.
void leave(const State& state) {
    if (is_superstate(state)) {
        leave_child_of(state);
    }
    step.report.state(TAG_STATE_EXIT_ENTER, state.number);
    run(state.exit);
    chartData.is_active_state[state.number] = 0;
    active_child(state.parent) = NO_STATE;
    step.report.state(TAG_STATE_DEACTIVATE, state.number);
    step.report.state(TAG_FUNCTION_EXIT, state.number);
}

void enter(const State& state);

void enter_default_of(Node parent) {
    if (const State* child = find_target(default_of(parent))) {
        enter(*child);
    }
}

// Works from the outside in: the state is marked active before its entry action runs, and its
// default substate follows. The recursion ends at a state without a default transition, for which
// find_target returns null.
void enter(const State& state) {
    active_child(state.parent) = HIERARCHY.code[state.number];
    step.report.state(TAG_STATE_ACTIVATE, state.number);
    chartData.is_active_state[state.number] = 1;
    run(state.entry);
    enter_default_of(state.number);
}

void during(const State& state) {
    if (first_from(state.number) == nullptr) {
        return;  // nothing to test, so nothing to report
    }
    step.report.state(TAG_STATE_DURING_ENTER, state.number);
    // Outer transitions go first. A target equal to the state itself still means a full leave and
    // enter, which is how the counted phases run their exit actions on every step.
    if (const State* target = find_target(state.number)) {
        leave(state);
        enter(*target);
    } else if (const State* substate = find_target(inner(state.number))) {
        // An inner transition changes the substate alone; the superstate's own exit and entry
        // actions do not run. For Search_second_peak this is reached only when the outer paths
        // fail, since below count 6 transition 29 re-enters the whole state.
        leave_child_of(state);
        enter(*substate);
    } else if (is_superstate(state)) {
        decide_child(state.number, DECISION_ACTIVE_CHILD);  // the substates have no transitions of their own
    }
    step.report.state(TAG_FUNCTION_EXIT, state.number);
}

void c1_tarnwick_chart_step() {
    step.report.chart(TAG_CHART_STEP_ENTER);
    // The first step just activates the chart and enters No_first_peak; the transitions out of it
    // are first tested on the next step.
    if (chartData.common.is_active == 0) {
        step.report.chart(TAG_CHART_ACTIVATE);
        chartData.common.is_active = 1;
        step.report.chart(TAG_FUNCTION_EXIT);
        enter_default_of(CHART);
    } else if (const State* state = decide_child(CHART, DECISION_ACTIVE_CHILD)) {
        during(*state);
    }
    step.report.chart(TAG_FUNCTION_EXIT);
}

void c1_tarnwick_apply_sim_state_side_effects() {
    // The exchange clears the request, so one restored state causes one rebuild from the parents'
    // bytes.
    if (std::exchange(chartData.sideEffectsPending, false)) {
        for (const State& state : STATES) {
            chartData.is_active_state[state.number] = is_selected(state) ? 1 : 0;
        }
    }
}

}  // namespace

void c1_tarnwick_gateway(const Chart& chart) {
#pragma GCC unroll 64
    for (const Datum& datum : CHART_DATA) {
        // read() and write() go through these pointers, so they must be set before anything else
        // in the step.
        step.values[static_cast<std::size_t>(datum.number)] = static_cast<double*>(address_of(chart, datum));
    }
    step.report = Reporter::of(chart);
    c1_tarnwick_apply_sim_state_side_effects();

    take_block_time(chart);
    step.report.chart(TAG_CHART_GATEWAY_ENTER);
#pragma GCC unroll 64
    for (const Datum& datum : CHART_DATA) {
        const double* elements = step.values[static_cast<std::size_t>(datum.number)];
        // Covers the whole of a vector, where read() would reach its first element alone.
        for (int row = 0; row < datum.valueClass->layout.rows(); ++row) {
            step.report.signal_range(datum.number, elements[row]);
        }
    }

    // The chart runs without an event, and the caller's event is put back afterwards.
    const std::uint8_t callersEvent = std::exchange(currentEvent, NO_EVENT);
    c1_tarnwick_chart_step();
    currentEvent = callersEvent;
    debug_check_state_consistency(step.report.id);
}

}  // namespace tarnwick::control
