/*
 * Asks the interpreter's `sf` function about a chart and applies the answers to a block's ports
 * and work records, or writes them as lines of the record file. Requests go through `query`;
 * `query_numbers` and `symbols_of` then check the shape of an answer before its content is used. A
 * malformed answer therefore raises an error before ports or work records change. The record file
 * is one list shared by the whole process.
 */
#include "host/runtime/codegen.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "host/runtime/interpreter.h"
#include "platform/codegen.h"
#include "platform/numbers.h"

using namespace host;

namespace {

// In bytes: 1 << 16 is 65536, and a record of exactly that size is still accepted.
constexpr std::int32_t LARGEST_WORK_RECORD = 1 << 16;

[[noreturn]] void fail_query() {
    raise_error(
        "Stateflow Internal Error: \nError calling rtw_optimization info.\n"
        "Please regenerate RTW code to fix this problem.\n");
}

mxArray query(const CodegenKey& chart, const char* property) {
    auto answer = call_function("sf", {text("Private"), text("rtw_optimization_info"), text(chart.machineName),
                                       text(chart.mainMachineName), scalar(chart.chartFileNumber), text(property)});
    // An empty optional ends the query here, whereas an array without elements is handed on for
    // the caller to judge.
    if (!answer) {
        fail_query();
    }
    return std::move(*answer);
}

// The answer as whole numbers. A missing or empty answer holds none.
std::vector<std::int32_t> query_numbers(const CodegenKey& chart, const char* property) {
    const mxArray answer = query(chart, property);
    // Text is refused by its class, since its character codes would otherwise pass as numbers. The
    // count catches arrays that hold no numbers: a 1x1 struct has one element but nothing in
    // `real`.
    if (is_text(answer) || answer.real.size() != element_count(answer)) {
        fail_query();
    }
    std::vector<std::int32_t> values(answer.real.size());
    std::ranges::transform(answer.real, values.begin(), truncate_to<std::int32_t>);
    return values;
}

// The answer as one flag per port; ports beyond its end are not flagged.
std::vector<std::int32_t> query_port_flags(const CodegenKey& chart, const char* property, int portCount) {
    std::vector<std::int32_t> flags = query_numbers(chart, property);
    // Added flags are 0 and surplus ones are dropped: an answer of {1} for three ports becomes {1,
    // 0, 0}.
    flags.resize(static_cast<std::size_t>(portCount));
    return flags;
}

// The functions of an "sfSymbols" answer, then its defines.
std::vector<std::string> symbols_of(const mxArray& answer) {
    std::vector<std::string> symbols;
    // The fixed order lets `write_symbol_mapping` pair the symbols of two answers by index.
    for (const char* field : {"functions", "defines"}) {
        const mxArray* cells = find_field(answer, field);
        if (cells == nullptr || cells->arrayClass != ArrayClass::cell ||
            !std::ranges::all_of(cells->children, is_text)) {
            fail_query();
        }
        std::ranges::transform(cells->children, std::back_inserter(symbols), text_of);
    }
    return symbols;
}

bool is_record_name(std::string_view name) {
    // The parameter is unsigned because `std::isalnum` is undefined for negative values other than
    // EOF.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    // The test for an empty name must come before `front`. A leading digit is refused, so `x1`
    // passes and `1x` does not.
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.front())) == 0 &&
           std::ranges::all_of(name, isWordCharacter);
}

// A value stands between double quotes on one line.
bool is_record_value(std::string_view value) {
    return value.find_first_of("\"\r\n") == std::string_view::npos;
}

}  // namespace

std::vector<std::string>& host::record_file() {
    // Built on first use; callers get a reference to the same list and append to it.
    static std::vector<std::string> lines;
    return lines;
}

int query_chart_inlinable(const CodegenKey& chart) {
    return rtw_optimization_property(chart, "chart_inlinable");
}

int rtw_optimization_property(const CodegenKey& chart, const char* property) {
    const std::vector<std::int32_t> values = query_numbers(chart, property);
    // An empty answer counts as 0, and more than one value is an error.
    if (values.size() > 1) {
        fail_query();
    }
    return values.empty() ? 0 : values.front();
}

void apply_expressionable_inputs(HostBlock& block, const CodegenKey& chart, int inputCount) {
    int port = 0;
    for (const std::int32_t flag : query_port_flags(chart, "expressionable_inputs", inputCount)) {
        // The option is only ever added: a flag of 0 leaves the port's options as they were.
        input_port(block, port++).options |= flag != 0 ? INPUT_OPTION_EXPRESSIONABLE : 0;
    }
}

void apply_reusable_outputs(HostBlock& block, const CodegenKey& chart, int outputCount) {
    // Output ports are counted from 1 here, so the first flag belongs to port 1, while for inputs
    // it belongs to port 0.
    int port = 1;
    for (const std::int32_t flag : query_port_flags(chart, "reusable_outputs", outputCount)) {
        output_port(block, port++).options |= flag != 0 ? OUTPUT_OPTION_REUSABLE : 0;
    }
}

// The answer gives each work record's size in bytes.
void register_dwork_info(HostBlock& block, const CodegenKey& chart) {
    const std::vector<std::int32_t> sizes = query_numbers(chart, "dwork_info");
    // All sizes are checked before the old records are cleared, so a refused answer leaves the
    // block's records in place.
    if (std::ranges::any_of(sizes, [](std::int32_t size) { return size < 0 || size > LARGEST_WORK_RECORD; })) {
        fail_query();
    }
    block.workRecords.clear();
    for (const std::int32_t size : sizes) {
        // A size of 0 still adds a record, which keeps record i matched with size i.
        block.workRecords.emplace_back(static_cast<std::size_t>(size));
    }
}

void free_dwork_buffers(HostBlock& block) {
    block.workRecords.clear();
}

void write_symbol_mapping(HostBlock& block, const CodegenKey& chart) {
    const mxArray answer = query(chart, "sfSymbols");
    // An answer without elements writes nothing, not even the opening line of the mapping.
    if (element_count(answer) == 0) {
        return;
    }
    const std::vector<std::string> names = symbols_of(answer);
    if (names.empty()) {
        return;
    }
    // The host call works on a copy, and the mapped values are read back from it; the names were
    // taken from the untouched answer.
    mxArray copy = answer;
    host_generic_call(block, HOST_CALL_SYMBOL_MAPPING, 0, &copy);
    const std::vector<std::string> values = symbols_of(copy);
    // Names and values are paired by index below, so their counts must agree. The check comes
    // before the first line is written, so a mismatch leaves no half-written mapping.
    if (values.size() != names.size()) {
        fail_query();
    }

    record_file().emplace_back("SymbolMapping {");
    for (std::size_t index = 0; index < names.size(); ++index) {
        ssWriteRTWNameValuePair(block, SSWRITE_VALUE_STR, names[index].c_str(), values[index].c_str());
    }
    record_file().emplace_back("}");
}

// A refused pair adds no line and throws nothing; it sets the error status of the root instead.
// The loop in `write_symbol_mapping` therefore goes on to its closing line, and a later refusal
// replaces the message of an earlier one.
void ssWriteRTWNameValuePair(HostBlock& block, RtwValueKind kind, const char* name, const char* value) {
    if (kind == SSWRITE_VALUE_STR && is_record_name(name) && is_record_value(value)) {
        record_file().push_back(std::string(name) + " \"" + value + '"');
    } else {
        block.root->errorStatus = "Invalid name or value in the record '" + std::string(name) + "'.";
    }
}
