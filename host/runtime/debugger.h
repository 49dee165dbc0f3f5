// The chart debugger: what is registered with it, what it follows during a step and what it reports.
// It ignores a call about an instance, datum or state that it does not know.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/array.h"
#include "platform/registration.h"

namespace host {

struct RegisteredDatum {
    std::string name;
    Scope scope = Scope::local;
    MxType type = MX_TYPE_DOUBLE;
    bool complex = false;
    std::vector<int> dimensions;
    ValueReader reader = nullptr;
};

// The chart, or one of its states, with the states directly inside it.
struct Family {
    static constexpr int CHART = -1;
    int parent;
    std::vector<int> substates;
};

struct RegisteredInstance {
    std::string path;
    void* readerInstance = nullptr;
    std::vector<std::vector<const void*>> addresses{};  // a stack for each datum
    bool active = false;
    std::vector<std::uint8_t> activeStates{};
    std::vector<std::string> coverage{};  // the calls that registered it, in trace form
};

struct RegisteredChart {
    std::uint32_t machineNumber;
    std::uint32_t chartFileNumber;
    std::vector<RegisteredDatum> data;
    std::vector<Family> families{};
    std::vector<RegisteredInstance> instances{};
    std::vector<std::string> description{};  // the calls that described it, in trace form
};

struct RegisteredMachine {
    std::string name;
    std::vector<std::string> description{};
};

struct Symbol {
    const char* name;
    const void* address;
    ValueReader reader;
};

enum ReportKind : std::uint8_t { ARRAY_BOUNDS, NON_INTEGER, STATE_INCONSISTENCY, TRANSITION_CONFLICT };

struct Report {
    const char* name;
    std::uint64_t count = 0;
    double firstTime = 0.0;
};

struct Debugger {
    bool on = false;
    bool conflictCheckOn = true;
    bool animationOn = true;
    int hookSuppressions = 0;
    double time = 0.0;  // of the latest hook

    // The open scopes' symbols lie one after another. The innermost scope has filled them up to
    // `symbolCount` and may go on to `symbolLimit`.
    struct OuterScope {
        std::size_t symbolCount;
        std::size_t symbolLimit;
    };
    std::size_t symbolCount = 0;
    std::size_t symbolLimit = 0;
    std::vector<Symbol> symbols;
    std::vector<OuterScope> outerScopes;

    std::vector<RegisteredMachine> machines;
    std::vector<RegisteredChart> charts;

    // By kind. They outlast `debug_terminate`, until debugging is turned on again.
    std::array<Report, 4> reports{
        {{"array_bounds_error"}, {"non_integer_error"}, {"state_inconsistency_error"}, {"transition_conflict_error"}}};
};

PLATFORM_API Debugger& debugger();

// The present value of a datum, or of a symbol of the innermost scope. Unset if there is none.
PLATFORM_API mxArray read_datum(const InstanceId& id, int dataNumber);
PLATFORM_API mxArray read_symbol(std::string_view name);

}  // namespace host
