/*
 * Follows charts as they run and answers what it has seen of them. Hooks keep the time and the
 * marks of what is active, scopes and address stacks keep where values lie, and the checks compare
 * these with what was registered and count what does not fit. All of it works on the one shared
 * debugger, which registration fills. Enter and leave, push and pop, suppress and release go in
 * pairs, and a closing call without its opener is an error while debugging is on.
 */
#include "host/runtime/debugger.h"

#include <algorithm>
#include <cmath>

#include "host/runtime/debugger_state.h"
#include "host/runtime/heap.h"
#include "host/runtime/trace_line.h"
#include "platform/error.h"
#include "platform/numbers.h"

namespace host {
namespace {

// The count is raised after it is compared, so just the first event of a kind finds 0 and leaves
// its time. That time is the latest hook's, not the check's own.
void report(ReportKind kind) {
    Report& entry = theDebugger.reports[kind];
    if (theDebugger.on && entry.count++ == 0) {
        entry.firstTime = theDebugger.time;
    }
}

// Does nothing while debugging is off, since the opening call was then ignored too. Callers
// therefore still return after it.
[[gnu::cold]] void stop_unpaired(const char* what) {
    if (theDebugger.on) {
        raise_error("Debugger: %s.", what);
    }
}

// Null if the instance or the datum is unknown. A known datum may still have an empty stack, which
// a caller that reads or pops must test for.
std::vector<const void*>* find_addresses(const InstanceId& id, int dataNumber) {
    RegisteredInstance* instance = find_instance(id);
    return instance != nullptr ? element_at(instance->addresses, dataNumber) : nullptr;
}

[[gnu::noinline]] void follow_activity(const InstanceId& id, ObjectType objectType, HookTag tag, int objectNumber) {
    RegisteredInstance* instance = find_instance(id);
    if (instance == nullptr || theDebugger.hookSuppressions > 0) {
        return;
    }
    // The hook passes on a chart's activation alone, so its mark is only set here;
    // `debug_reset_instance_animation` clears it.
    if (objectType == CHART_OBJECT) {
        instance->active = true;
    } else if (std::uint8_t* active = element_at(instance->activeStates, objectNumber)) {
        *active = tag == TAG_STATE_ACTIVATE ? 1 : 0;
    }
}

// An inactive parent demands nothing of its substates; an active one needs exactly one active
// substate. With substates 2 and 5, marks of 1 and 0 pass, while 1 and 1 or 0 and 0 fail. A state
// number outside the instance's marks counts as inactive.
bool is_consistent(const Family& family, RegisteredInstance& instance) {
    const auto isActive = [&](int state) {
        const std::uint8_t* active = element_at(instance.activeStates, state);
        return active != nullptr && *active != 0;
    };
    const bool parentActive = family.parent == Family::CHART ? instance.active : isActive(family.parent);
    return !parentActive || std::ranges::count_if(family.substates, isActive) == 1;
}

}  // namespace

Debugger& debugger() {
    return theDebugger;
}

// Reads through the address that was pushed last. An empty stack or a null address gives an unset
// array.
mxArray read_datum(const InstanceId& id, int dataNumber) {
    const std::vector<const void*>* addresses = find_addresses(id, dataNumber);
    if (addresses == nullptr || addresses->empty() || addresses->back() == nullptr) {
        return {};
    }
    // The lookup above has already proved the chart, and the datum number is in range because an
    // instance has one stack for each datum of its chart.
    const RegisteredDatum& datum = theDebugger.charts[id.chartNumber].data.at(static_cast<std::size_t>(dataNumber));
    if (datum.reader != nullptr) {
        return from_heap(Array(datum.reader(find_instance(id)->readerInstance, addresses->back())));
    }
    return from_heap(
        mx_from_c_data(datum.name.c_str(), addresses->back(), {datum.type, datum.complex, datum.dimensions}));
}

// The innermost scope starts where the count stood when it was entered: if that was 3 and it has
// added 2 symbols, indices 3 and 4 are searched. Of two symbols with one name the earlier wins.
mxArray read_symbol(std::string_view name) {
    const std::size_t first = theDebugger.outerScopes.empty() ? 0 : theDebugger.outerScopes.back().symbolCount;
    for (std::size_t index = first; index < theDebugger.symbolCount; ++index) {
        const Symbol& symbol = theDebugger.symbols[index];
        if (name == symbol.name) {
            return from_heap(Array(symbol.reader(nullptr, symbol.address)));
        }
    }
    return {};
}

}  // namespace host

using namespace host;

int handle_debug_api_command(const MexCall& call) {
    if (call.prhs.size() < 2 || !mxIsChar(call.prhs[0]) || text_of(*call.prhs[0]) != "sf_debug_api") {
        return 0;
    }
    raise_error("sf_debug_api: this host has no interactive debugger.");
}

int debug_hook(const InstanceId& id, ObjectType ownerType, ObjectType objectType, HookTag tag, int objectNumber,
               int event, int reserved1, int reserved2, double time, int value) {
    if (tracing) [[unlikely]] {
        return traced<debug_hook>(__func__, id, ownerType, objectType, tag, objectNumber, event, reserved1, reserved2,
                                  time, value);
    }
    // Set even while hooks are suppressed, because `report` dates its events by it.
    theDebugger.time = time;
    if (objectType == STATE_OBJECT ? tag == TAG_STATE_ACTIVATE || tag == TAG_STATE_DEACTIVATE
                                   : objectType == CHART_OBJECT && tag == TAG_CHART_ACTIVATE) {
        follow_activity(id, objectType, tag, objectNumber);
    }
    return value;
}

void debug_eml_line(const InstanceId& id, int stateNumber, int event, int line, double time, int reserved) {
    trace(__func__, id, stateNumber, event, line, time, reserved);
}

// Like the other coverage notes, hands the value back unchanged, so that the call can stand where
// the value would.
double coverage_note_data_value(const InstanceId& id, int dataNumber, double value) {
    trace(__func__, id, dataNumber, value);
    return value;
}

int coverage_note_decision(const InstanceId& id, ObjectType objectType, int objectNumber, DecisionKind kind,
                           int value) {
    trace(__func__, id, objectType, objectNumber, kind, value);
    return value;
}

int coverage_note_eml(const InstanceId& id, ScriptPoint kind, int stateNumber, int index, int outcome) {
    trace(__func__, id, kind, stateNumber, index, outcome);
    return outcome;
}

// Saves the outer count and limit, then makes room for `symbolCount` more. From count 3 and limit
// 5, entering with 4 saves both and sets the limit to 7. The new scope starts at 3, over room that
// the outer one has not filled. A negative count is taken as 0.
void debug_scope_enter(int symbolCount, int reserved) {
    if (tracing) [[unlikely]] {
        return traced<debug_scope_enter>(__func__, symbolCount, reserved);
    }
    if (!theDebugger.on) {
        return;
    }
    theDebugger.outerScopes.push_back({theDebugger.symbolCount, theDebugger.symbolLimit});
    theDebugger.symbolLimit = theDebugger.symbolCount + static_cast<std::size_t>(std::max(symbolCount, 0));
    if (theDebugger.symbols.size() < theDebugger.symbolLimit) {
        theDebugger.symbols.resize(theDebugger.symbolLimit);
    }
}

void debug_scope_add_symbol(const char* name, const void* address, ValueReader reader) {
    if (tracing) [[unlikely]] {
        return traced<debug_scope_add_symbol>(__func__, name, address, reader);
    }
    // While debugging is off both are 0, so this test also turns the call away before the store is
    // touched.
    if (theDebugger.symbolCount == theDebugger.symbolLimit) {
        stop_unpaired("a symbol was added that no scope announced");
        return;
    }
    // Only the pointer to the name is kept, so the text must last until the scope is left.
    theDebugger.symbols[theDebugger.symbolCount++] = {name, address, reader};
}

void debug_scope_leave() {
    trace(__func__);
    if (theDebugger.outerScopes.empty()) {
        stop_unpaired("a scope was left that was not entered");
        return;
    }
    // Going back to the saved count drops the scope's symbols; their entries stay in the store
    // until overwritten, but no lookup goes past the count.
    theDebugger.symbolCount = theDebugger.outerScopes.back().symbolCount;
    theDebugger.symbolLimit = theDebugger.outerScopes.back().symbolLimit;
    theDebugger.outerScopes.pop_back();
}

// A later push hides the earlier address from `read_datum` until it is popped.
void debug_push_data_address(const InstanceId& id, int dataNumber, const void* address) {
    if (tracing) [[unlikely]] {
        return traced<debug_push_data_address>(__func__, id, dataNumber, address);
    }
    if (std::vector<const void*>* addresses = find_addresses(id, dataNumber)) {
        addresses->push_back(address);
    }
}

void debug_pop_data_address(const InstanceId& id, int dataNumber) {
    if (tracing) [[unlikely]] {
        return traced<debug_pop_data_address>(__func__, id, dataNumber);
    }
    if (std::vector<const void*>* addresses = find_addresses(id, dataNumber)) {
        if (addresses->empty()) {
            stop_unpaired("an address was popped that was not pushed");
            return;
        }
        addresses->pop_back();
    }
}

// Counts a value with a fraction but does not stop: 2.5 is counted, 3e9 is not although it does
// not fit, and a NaN is, because it equals nothing.
std::int32_t debug_check_integer(const InstanceId& id, const char* name, double value) {
    if (tracing) [[unlikely]] {
        return traced<debug_check_integer>(__func__, id, name, value);
    }
    const auto truncated = truncate_to<std::int32_t>(value);
    // A whole number that is merely too large is still an integer.
    if (truncated != value && std::trunc(value) != value) {
        report(NON_INTEGER);
    }
    return truncated;
}

std::int32_t debug_check_index(const InstanceId& id, const char* name, std::int32_t index, int first, int last,
                               int dimension, int reserved) {
    if (tracing) [[unlikely]] {
        return traced<debug_check_index>(__func__, id, name, index, first, last, dimension, reserved);
    }
    // Both bounds belong to the range: for 1 to 10, index 10 passes and 11 fails. The event is
    // counted first because the error ends the call.
    if ((index < first || index > last) && theDebugger.on) {
        report(ARRAY_BOUNDS);
        raise_error(OUT_OF_BOUNDS_MESSAGE);
    }
    return index;
}

// Adds one event for each family that fails, so a single check can add several.
void debug_check_state_consistency(const InstanceId& id) {
    if (tracing) [[unlikely]] {
        return traced<debug_check_state_consistency>(__func__, id);
    }
    if (RegisteredInstance* instance = find_instance(id)) {
        for (const Family& family : theDebugger.charts[id.chartNumber].families) {
            if (!is_consistent(family, *instance)) {
                report(STATE_INCONSISTENCY);
            }
        }
    }
}

bool debug_transition_conflict_check_on() {
    trace(__func__);
    return theDebugger.on && theDebugger.conflictCheckOn;
}

// Suppressions nest: activity is followed again only after as many releases. Changes made in
// between are not caught up.
void debug_suppress_hooks() {
    trace(__func__);
    theDebugger.hookSuppressions += theDebugger.on ? 1 : 0;
}

void debug_release_hooks() {
    trace(__func__);
    if (theDebugger.hookSuppressions == 0) {
        stop_unpaired("hooks were released that were not suppressed");
        return;
    }
    --theDebugger.hookSuppressions;
}

void debug_report_transition_conflict(const InstanceId& id, std::span<const int> transitions) {
    trace(__func__, id, transitions, transitions.size());
    report(TRANSITION_CONFLICT);
}

bool debug_animation_on() {
    trace(__func__);
    return theDebugger.on && theDebugger.animationOn;
}

void debug_set_animation_flag(bool on) {
    trace(__func__, on);
    if (theDebugger.on) {
        theDebugger.animationOn = on;
    }
}

// There is no drawing in which to select them.
void debug_select_active_objects(const InstanceId& id) {
    trace(__func__, id);
}

void debug_reset_instance_animation(const InstanceId& id) {
    trace(__func__, id);
    if (RegisteredInstance* instance = find_instance(id)) {
        instance->active = false;
        std::ranges::fill(instance->activeStates, 0);
    }
}
