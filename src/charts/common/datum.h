// A chart's data, and the words with which its table of data is written.
#pragma once

#include <algorithm>
#include <span>

#include "charts/common/values.h"
#include "platform/registration.h"

namespace tarnwick {

struct Datum {
    int number;  // the debugger's, and the datum's place in its chart's table
    const char* name;
    Scope scope;
    const ValueClass* valueClass;
    int port = 0;   // of an input or output; outputs start at port 1
    int srcId = 0;  // of an output or local: the model's own number, carried in the simulation state
};

constexpr Datum input(int number, const char* name, int port, const ValueClass& valueClass = DOUBLE) {
    return {number, name, Scope::input, &valueClass, port};
}

constexpr Datum output(int number, const char* name, int port, int srcId, const ValueClass& valueClass = DOUBLE) {
    return {number, name, Scope::output, &valueClass, port, srcId};
}

constexpr Datum local(int number, const char* name, int srcId) {
    return {number, name, Scope::local, &DOUBLE, 0, srcId};
}

constexpr Datum argument(int number, const char* name, const ValueClass& valueClass = DOUBLE) {
    return {number, name, Scope::argument, &valueClass};
}

constexpr Datum result(int number, const char* name) {
    return {number, name, Scope::result, &DOUBLE};
}

// A function's own variable. The debugger knows it only as a symbol, so it has no number.
constexpr Datum temporary(const char* name, const ValueClass& valueClass = DOUBLE) {
    return {-1, name, Scope::local, &valueClass};
}

// Arguments and results exist only while their function runs.
constexpr bool belongs_to_function(const Datum& datum) {
    return datum.scope == Scope::argument || datum.scope == Scope::result;
}

// Whether a function takes the datum, rather than gives it.
constexpr bool is_taken(const Datum& datum) {
    return datum.scope == Scope::input || datum.scope == Scope::argument;
}

constexpr int count_of(std::span<const Datum> data, Scope scope) {
    return static_cast<int>(std::ranges::count(data, scope, &Datum::scope));
}

// Whether data numbers count from 0, input ports from 0 and output ports from 1, all in table order.
constexpr bool is_well_numbered(std::span<const Datum> data) {
    int number = 0;
    int inputPort = 0;
    int outputPort = 1;
    for (const Datum& datum : data) {
        if (datum.number != number++ || (datum.scope == Scope::input && datum.port != inputPort++) ||
            (datum.scope == Scope::output && datum.port != outputPort++)) {
            return false;
        }
    }
    return true;
}

}  // namespace tarnwick
