#include "host/runtime/trace.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "host/runtime/trace_line.h"

namespace host {
namespace {

TraceSink traceSink;

}  // namespace

void set_trace(TraceSink sink) {
    traceSink = std::move(sink);
    tracing = static_cast<bool>(traceSink);
}

void emit_trace_line(const std::string& line) {
    traceSink(line);
}

void append_number(std::string& text, double value) {
    if (std::isnan(value)) {
        text += "nan";
        return;
    }
    std::array<char, 32> digits{};
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

void append_value(std::string& line, double value) {
    line += ' ';
    append_number(line, value);
}

void append_value(std::string& line, long long value) {
    line += ' ';
    line += std::to_string(value);
}

void append_value(std::string& line, const char* text) {
    line.append(" \"").append(text).append("\"");
}

void append_value(std::string& line, const void* address) {
    line += address != nullptr ? " &" : " none";
}

void append_value(std::string& line, ValueReader reader) {
    line += reader != nullptr ? " &" : " none";
}

void append_value(std::string& line, std::span<const int> list) {
    const char* lead = " [";
    for (const int value : list) {
        line.append(std::exchange(lead, ",")).append(std::to_string(value));
    }
    line += list.empty() ? " none" : "]";
}

void append_value(std::string& line, ChartId id) {
    append_value(line, id.machineNumber);
    append_value(line, id.chartNumber);
}

void append_value(std::string& line, InstanceId id) {
    append_value(line, ChartId{id.machineNumber, id.chartNumber});
    append_value(line, id.instanceNumber);
}

}  // namespace host
