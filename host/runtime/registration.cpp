/*
 * Builds what the debugger knows of machines, charts and instances, and keeps a text record of the
 * calls that described them. A machine comes first, then a chart with its first instance, then the
 * descriptions, since each refers to numbers given out before. These numbers are positions in the
 * debugger's lists, which grow only at the end. Data layouts and families of substates are also
 * stored in a form that the checks and reads use; the other descriptions are kept as text alone.
 * `debug_terminate` drops it all, and the numbers with it.
 */
#include "platform/registration.h"

#include <algorithm>
#include <cstring>

#include "host/runtime/debugger_state.h"
#include "host/runtime/trace_line.h"
#include "platform/block.h"
#include "platform/callback_table.h"

using namespace host;

namespace {

// Both limits leave out the terminator, as `strlen` does.
constexpr std::size_t LONGEST_MACHINE_NAME = 63;
constexpr std::size_t LONGEST_TARGET_NAME = 79;

// Room is made at registration, so that a step finds it.
constexpr std::size_t USUAL_SYMBOLS = 64;
constexpr std::size_t USUAL_NESTING = 2;

using List = std::span<const int>;

// The type of the id picks the overload, and so whether `keep` files a call under a machine, a
// chart or an instance. Null means that the id is unknown.
std::vector<std::string>* records_of(std::uint32_t machineNumber) {
    RegisteredMachine* machine = element_at(theDebugger.machines, machineNumber);
    return machine != nullptr ? &machine->description : nullptr;
}

std::vector<std::string>* records_of(ChartId id) {
    RegisteredChart* chart = find_chart(id);
    return chart != nullptr ? &chart->description : nullptr;
}

std::vector<std::string>* records_of(const InstanceId& id) {
    RegisteredInstance* instance = find_instance(id);
    return instance != nullptr ? &instance->coverage : nullptr;
}

// Traces a call and keeps it with the machine, chart or instance that it is about.
template <typename Id, typename... Values>
void keep(const char* operation, Id id, Values... values) {
    // The call is traced even if the id is unknown; only the record needs an owner.
    trace(operation, id, values...);
    if (std::vector<std::string>* records = records_of(id)) {
        records->push_back(call_text(operation, id, values...));
    }
}

// A family comes into being with its first substate, so a state without substates has none and is
// not checked for consistency. Substates 1 and 2 set on the chart give one family with parent -1
// and the list 1, 2.
void add_substate(ChartId id, int parent, int substate) {
    if (RegisteredChart* chart = find_chart(id)) {
        auto family = std::ranges::find(chart->families, parent, &Family::parent);
        if (family == chart->families.end()) {
            // Inserting may move the list, so the iterator is taken anew from the result.
            family = chart->families.insert(family, {parent, {}});
        }
        family->substates.push_back(substate);
    }
}

// Starts with nothing active and an empty address stack for each datum. The pointer for the
// readers is taken from the block now, so a block without user data at this point leaves it null
// for good.
RegisteredInstance new_instance(const char* path, const HostBlock* block, std::size_t dataCount, int stateCount) {
    RegisteredInstance instance{.path = path};
    instance.readerInstance = block != nullptr && block->userData != nullptr ? block->userData->instance : nullptr;
    instance.activeStates.resize(static_cast<std::size_t>(stateCount));
    instance.addresses.resize(dataCount);
    for (auto& stack : instance.addresses) {
        stack.reserve(USUAL_NESTING);
    }
    return instance;
}

}  // namespace

std::uint32_t debug_register_machine(const char* machineName, const char* targetName, bool skipSetUp, int chartCount,
                                     Reserved<3> reserved) {
    trace(__func__, machineName, targetName, skipSetUp, chartCount, reserved);
    // Checked before anything changes, so a name that is too long registers nothing.
    if (std::strlen(machineName) > LONGEST_MACHINE_NAME || std::strlen(targetName) > LONGEST_TARGET_NAME) {
        raise_error("Debugger: the name of the machine or of its target is too long.");
    }
    // Only the first machine turns debugging on and clears the reports; a later one joins those
    // already there.
    if (!theDebugger.on) {
        theDebugger.on = true;
        theDebugger.reports = Debugger{}.reports;
        // Resized and not just reserved, because symbols are written by index. `debug_scope_enter`
        // enlarges it if scopes need more.
        theDebugger.symbols.resize(USUAL_SYMBOLS);
        theDebugger.outerScopes.reserve(USUAL_NESTING);
    }
    theDebugger.machines.push_back({machineName});
    // The first machine gets 0, the next 1.
    return static_cast<std::uint32_t>(theDebugger.machines.size() - 1);
}

void debug_set_machine_event_thresholds(std::uint32_t machineNumber, std::array<int, 2> thresholds) {
    keep(__func__, machineNumber, thresholds);
}

void debug_set_machine_data_threshold(std::uint32_t machineNumber, int threshold) {
    keep(__func__, machineNumber, threshold);
}

// Replaces the whole state by a fresh one. Of the old state only the reports and the conflict
// check setting are carried over; open scopes, suppressions and the animation flag go back to
// their defaults. Ids given out earlier then find nothing until something is registered under the
// same numbers.
void debug_terminate() {
    trace(__func__);
    Debugger released;
    released.conflictCheckOn = theDebugger.conflictCheckOn;
    released.reports = theDebugger.reports;
    theDebugger = std::move(released);
}

// Adds an instance, and its chart too if this machine has not registered that file number before.
// Returns 1 if the chart was already known. A 0 means either a new chart or an unknown machine,
// and in the latter case the two numbers are not written.
int debug_register_chart_instance(std::uint32_t machineNumber, std::uint32_t chartFileNumber, const ChartCounts& counts,
                                  std::uint32_t* chartNumber, std::uint32_t* instanceNumber, const char* path,
                                  HostBlock* block) {
    trace(__func__, machineNumber, chartFileNumber, counts.states, counts.transitions, counts.data, counts.events,
          counts.reserved, chartNumber, instanceNumber, path, block);
    if (machineNumber >= theDebugger.machines.size()) {
        return 0;
    }
    auto& charts = theDebugger.charts;
    // Charts of all machines share one list. If machine 0 has two charts, the first of machine 1
    // gets number 2, which is why `find_chart` also compares the machine.
    auto chart = std::ranges::find_if(charts, [&](const RegisteredChart& held) {
        return held.machineNumber == machineNumber && held.chartFileNumber == chartFileNumber;
    });
    const bool known = chart != charts.end();
    if (!known) {
        const auto dataCount = static_cast<std::size_t>(counts.data);
        chart = charts.insert(chart, {machineNumber, chartFileNumber, std::vector<RegisteredDatum>(dataCount)});
    }
    *chartNumber = static_cast<std::uint32_t>(chart - charts.begin());
    *instanceNumber = static_cast<std::uint32_t>(chart->instances.size());
    // Sized by the chart's own data and not by `counts`, so that the stacks match the data even if
    // a later call gives another count.
    chart->instances.push_back(new_instance(path, block, chart->data.size(), counts.states));
    return known ? 1 : 0;
}

void debug_set_chart_io_access(ChartId id, bool readable) {
    keep(__func__, id, readable);
}

void debug_set_chart_event_thresholds(ChartId id, std::array<int, 3> thresholds) {
    keep(__func__, id, thresholds);
}

// Keeps what `read_datum` needs to read the memory; the scaling goes into the record alone. The
// dimensions are copied, so the caller's list need not last.
void debug_describe_data(ChartId id, const DataDescription& datum) {
    const auto& [type, complex, dimensions] = datum.layout;
    const FixedPointScaling& scaling = datum.scaling;
    keep(__func__, id, datum.number, datum.scope, datum.isInput, datum.isOutput, type, dimensions.size(), dimensions,
         scaling.isFixedPoint, scaling.isSigned, scaling.wordLength, scaling.bias, scaling.slope, scaling.exponent,
         datum.name, complex, datum.reader);
    RegisteredChart* chart = find_chart(id);
    // The chart's registration has already made room for its data, so a number outside that count
    // is recorded but not stored.
    if (RegisteredDatum* kept = chart != nullptr ? element_at(chart->data, datum.number) : nullptr) {
        *kept = {datum.name, datum.scope, type, complex, {dimensions.begin(), dimensions.end()}, datum.reader};
    }
}

// Recorded only: the consistency check does not look at the decomposition or the kind.
void debug_describe_state(ChartId id, int state, Decomposition decomposition, StateKind kind) {
    keep(__func__, id, state, decomposition, kind);
}

// The count is not used to size the family, which grows with each substate that is set.
void debug_set_chart_substate_count(ChartId id, int count) {
    keep(__func__, id, count);
}

void debug_set_chart_decomposition(ChartId id, Decomposition decomposition) {
    keep(__func__, id, decomposition);
}

void debug_set_chart_substate(ChartId id, int index, int substate) {
    keep(__func__, id, index, substate);
    // Substates are kept in the order of the calls; `index` goes into the record alone.
    add_substate(id, Family::CHART, substate);
}

void debug_set_state_substate_count(ChartId id, int state, int count) {
    keep(__func__, id, state, count);
}

void debug_set_state_substate(ChartId id, int state, int index, int substate) {
    keep(__func__, id, state, index, substate);
    // The state becomes the parent of a family of its own, checked only while that state is
    // active.
    add_substate(id, state, substate);
}

// Unpacks the four parts of the label, each as a count with its starts and ends, in the order in
// which they are recorded.
void debug_set_transition_statements(ChartId id, int transition, const TransitionLabel& label) {
    const auto& [triggers, guards, conditionActions, transitionActions] = label;
    keep(__func__, id, transition, triggers.count, triggers.starts, triggers.ends, guards.count, guards.starts,
         guards.ends, conditionActions.count, conditionActions.starts, conditionActions.ends, transitionActions.count,
         transitionActions.starts, transitionActions.ends);
}

// Like the other coverage calls, takes an instance id and is filed with that instance, so two
// instances of one chart have separate records.
void coverage_register_chart(const InstanceId& id, int substates, bool onDuring, Reserved<2> reserved) {
    keep(__func__, id, substates, onDuring, reserved);
}

void coverage_register_state(const InstanceId& id, int state, int substates, bool onDuring, bool onExit,
                             Reserved<4> reserved) {
    keep(__func__, id, state, substates, onDuring, onExit, reserved);
}

void coverage_register_transition(const InstanceId& id, int transition, const LabelPieces& conditions, List postfix) {
    keep(__func__, id, transition, conditions.count, conditions.starts, conditions.ends, postfix.size(), postfix);
}

void coverage_register_eml(const InstanceId& id, int state, const ScriptCounts& counts) {
    keep(__func__, id, state, counts.functions, counts.ifs, counts.switches, counts.reserved, counts.conditions,
         counts.mcdcDecisions);
}

void coverage_register_eml_function(const InstanceId& id, int state, int index, const char* name,
                                    const ScriptText& text) {
    keep(__func__, id, state, index, name, text.start, text.headerEnd, text.end);
}

void coverage_register_eml_if(const InstanceId& id, int state, int index, const IfPoint& point) {
    keep(__func__, id, state, index, point.start, point.conditionEnd, point.elseStart, point.end);
}

void coverage_register_eml_mcdc(const InstanceId& id, int state, int index, const McdcPoint& point) {
    // `List` makes spans, so passing them on by value copies no elements. They are read before the
    // call returns and need not last longer.
    keep(__func__, id, state, index, point.start, point.end, point.conditionStarts.size(), point.firstCondition,
         List(point.conditionStarts), List(point.conditionEnds), point.postfix.size(), List(point.postfix));
}

void coverage_register_eml_switch(const InstanceId& id, int state, int index, const SwitchPoint& point) {
    keep(__func__, id, state, index, point.start, point.expressionEnd, point.end, point.caseStarts.size(),
         List(point.caseStarts), List(point.caseEnds));
}

// Records just the four counts, and with the instance, whereas `debug_set_transition_statements`
// records the positions as well, with the chart.
void debug_size_transition_coverage(const InstanceId& id, int transition, const TransitionLabel& label) {
    keep(__func__, id, transition, label.triggers.count, label.guards.count, label.conditionActions.count,
         label.transitionActions.count);
}
