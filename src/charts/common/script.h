// How a function's statements are reported, and the symbol scope in which they run.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <utility>

#include "charts/common/chart.h"
#include "platform/debugger.h"

namespace tarnwick {

// Decisions pass through the coverage tool, and the function goes by what comes back.
struct Script {
    const InstanceId& id;
    const Function& function;

    void line(int number) const { debug_eml_line(id, function.stateNumber, currentEvent, number, machineTime, 0); }

    // An if; one condition of an and-chain or or-chain; the outcome of the whole chain.
    bool decide(int index, bool holds) const { return note(POINT_IF, index, holds ? 1 : 0) != 0; }
    bool condition(int index, bool holds) const { return note(POINT_CONDITION, index, holds ? 1 : 0) != 0; }
    bool chain(int index, bool holds) const { return note(POINT_MCDC, index, holds ? 1 : 0) != 0; }

    // A switch on a double. Gives the position of the matching case, counted from 1, or `OTHERWISE`.
    static constexpr int OTHERWISE = 0;
    template <typename Cases, typename LabelOf = std::identity>
    int select(const char* name, double value, const Cases& cases, LabelOf labelOf = {}) const {
        const auto match = std::ranges::find(cases, debug_check_integer(id, name, value), labelOf);
        const int position = match == cases.end() ? OTHERWISE : static_cast<int>(match - cases.begin()) + 1;
        note(POINT_SWITCH, 0, position);
        return position;
    }

    int note(ScriptPoint kind, int index, int outcome) const {
        return coverage_note_eml(id, kind, function.stateNumber, index, outcome);
    }
};

// A function's variables in the order of its signature: what it takes, what it gives, its temporaries.
template <const Function& function>
inline constexpr auto VARIABLES = [] {
    std::array<Datum, function.data.size() + function.temporaries.size()> variables{};
    auto next = std::ranges::copy_if(function.data, variables.begin(), is_taken).out;
    next = std::ranges::remove_copy_if(function.data, next, is_taken).out;
    std::ranges::copy(function.temporaries, next);
    return variables;
}();

// Calls `visit(datum, value)` for each of the function's variables, last to first as the debugger wants
// them. `values` is a tuple in signature order. The loop is unrolled, so each datum is a constant.
template <const Function& function, typename Values, typename Visit>
void for_each_variable(Values& values, Visit visit) {
    constexpr std::size_t COUNT = VARIABLES<function>.size();
    static_assert(std::tuple_size_v<Values> == COUNT, "the code and the table differ in their variables");
    const auto visitAll = [&]<std::size_t... index>(std::index_sequence<index...>) {
        static_assert(((sizeof(std::get<index>(values)) == VARIABLES<function>[index].valueClass->bytes) && ...),
                      "the code and the table differ in a variable's class");
        (visit(VARIABLES<function>[COUNT - 1 - index], std::get<COUNT - 1 - index>(values)), ...);
    };
    visitAll(std::make_index_sequence<COUNT>());
}

// Runs `statements(script)` with the function's variables in the debugger's scope. After a stop the scope
// stays open: a stopped step reports nothing further.
template <const Function& function, typename Values, typename Statements>
void run_script(const InstanceId& id, Values& values, Statements statements) {
    constexpr auto TAKEN = static_cast<std::size_t>(std::ranges::count_if(function.data, is_taken));
    const double nargin = TAKEN;
    const double nargout = function.data.size() - TAKEN;

    debug_scope_enter(2 + static_cast<int>(VARIABLES<function>.size()), 0);
    debug_scope_add_symbol("nargout", &nargout, DOUBLE.reader);
    debug_scope_add_symbol("nargin", &nargin, DOUBLE.reader);
    for_each_variable<function>(values, [](const Datum& datum, const auto& value) {
        debug_scope_add_symbol(datum.name, &value, datum.valueClass->reader);
    });

    const Script script{id, function};
    script.note(POINT_FUNCTION, 0, 0);
    statements(script);
    script.line(-function.lastLine);
    debug_scope_leave();
}

}  // namespace tarnwick
