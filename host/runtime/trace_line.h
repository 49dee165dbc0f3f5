// How the run-time's operations write themselves into the trace.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/debugger.h"

namespace host {

inline bool tracing = false;

void emit_trace_line(const std::string& line);

// Each of these appends a blank and a value, or several.
void append_value(std::string& line, double value);
void append_value(std::string& line, long long value);
void append_value(std::string& line, const char* text);
void append_value(std::string& line, const void* address);
void append_value(std::string& line, ValueReader reader);
void append_value(std::string& line, std::span<const int> list);
void append_value(std::string& line, ChartId id);
void append_value(std::string& line, InstanceId id);

template <typename Whole>
requires std::integral<Whole> || std::is_enum_v<Whole>
void append_value(std::string& line, Whole value) {
    append_value(line, static_cast<long long>(value));
}

template <std::size_t N>
void append_value(std::string& line, const std::array<int, N>& values) {
    for (const int value : values) {
        append_value(line, value);
    }
}

template <typename... Values>
std::string call_text(const char* operation, Values... values) {
    std::string line = operation;
    (append_value(line, values), ...);
    return line;
}

// Out of line, so that with the trace off an operation pays for one test and nothing else.
template <typename... Values>
[[gnu::cold, gnu::noinline]] void write_trace(const char* operation, Values... values) {
    emit_trace_line(call_text(operation, values...));
}

template <typename... Values>
void trace(const char* operation, const Values&... values) {
    if (tracing) [[unlikely]] {
        write_trace(operation, values...);
    }
}

// The same for an operation that goes on to use its values, which would otherwise have to save them across the
// trace on every call. It says `if (tracing) return traced<itself>(...)`, and is called again once it is written.
template <auto operation, typename... Values>
[[gnu::cold, gnu::noinline]] auto traced(const char* name, Values... values) {
    write_trace(name, values...);
    struct Pause {
        bool was = std::exchange(tracing, false);
        ~Pause() { tracing = was; }
    } const pause;
    return operation(values...);
}

}  // namespace host
