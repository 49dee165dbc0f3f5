/*
 * Answers by name the functions that the run-time would ask of an interpreter. `call_function`
 * finds the function in a table, and the built-in ones read their command and operands from the
 * argument list by position. They fail by throwing, also through `at` when an argument, block or
 * function is missing, and `call_function` turns this into an empty result with a message. Blocks,
 * answers and workspace are shared by all calls until `reset_interpreter`.
 */
#include "host/runtime/interpreter.h"

#include <algorithm>
#include <stdexcept>

#include "host/runtime/decode.h"
#include "host/runtime/heap.h"
#include "platform/error.h"

namespace host {
namespace {

mxArray machine_and_chart_file_number(const mxArray& handle) {
    const BlockIdentity& block = interpreter().blocks.at(handle.real.at(0));
    return cell_column({text(block.machineName), scalar(block.chartFileNumber)});
}

// The host's saved form of a chart's state: its description, with the raw state as a further field.
mxArray raw_to_saved(const mxArray& raw, const mxArray& info) {
    // The checksum is stored beside the raw values so that `saved_to_raw` can tell whose state it
    // is given.
    return struct_of(
        {{"chartChecksum", field_of(info, "chartChecksum")}, {"varInfo", field_of(info, "varInfo")}, {"values", raw}});
}

// Undoes `raw_to_saved`, but only for a chart with the same checksum.
mxArray saved_to_raw(const mxArray& saved, const mxArray& info) {
    if (field_of(saved, "chartChecksum").real != field_of(info, "chartChecksum").real) {
        throw std::invalid_argument("The saved state is another chart's.");
    }
    return field_of(saved, "values");
}

// The first argument selects the command. Both state conversions take their operands from
// positions 2 and 3 and do not look at position 1.
mxArray sfprivate(const Arguments& arguments) {
    const std::string command = text_of(arguments.at(0));
    if (command == "get_machine_and_chart_file_number") {
        return machine_and_chart_file_number(arguments.at(1));
    }
    if (command == "chart_simctx_raw2high") {
        return raw_to_saved(arguments.at(2), arguments.at(3));
    }
    if (command == "chart_simctx_high2raw") {
        return saved_to_raw(arguments.at(2), arguments.at(3));
    }
    throw std::invalid_argument("Unknown command '" + command + "'.");
}

mxArray sf(const Arguments& arguments) {
    const std::string command = text_of(arguments.at(0));
    if (command == "mxDecode") {
        return decode_struct_row(text_of(arguments.at(1)));
    }
    if (command == "Private" && text_of(arguments.at(1)) == "rtw_optimization_info") {
        const auto& answers = interpreter().optimizationInfo;
        // The key is the chart number at position 4 and the property at position 5. A query
        // without an answer is no failure and gives an empty matrix.
        const auto answer = answers.find({arguments.at(4).real.at(0), text_of(arguments.at(5))});
        return answer == answers.end() ? empty_matrix() : answer->second;
    }
    throw std::invalid_argument("Unknown command '" + command + "'.");
}

mxArray to_double(const Arguments& arguments) {
    mxArray value = arguments.at(0);
    // Only the class changes, because `real` holds doubles already.
    value.arrayClass = ArrayClass::float64;
    return value;
}

mxArray assign(const Arguments& arguments) {
    auto& workspace = interpreter().workspace;
    const std::string name = text_of(arguments.at(0));
    const auto variable = std::ranges::find_if(workspace, [&](const auto& held) { return held.first == name; });
    if (variable == workspace.end()) {
        workspace.emplace_back(name, arguments.at(1));
    } else {
        // Replaced where it stands, which keeps the workspace in order of first assignment.
        variable->second = arguments.at(1);
    }
    return {};
}

Interpreter fresh_interpreter() {
    Interpreter fresh;
    fresh.functions = {{"sfprivate", sfprivate}, {"sf", sf}, {"double", to_double}, {"assign", assign}};
    return fresh;
}

}  // namespace

Interpreter& interpreter() {
    static Interpreter instance = fresh_interpreter();
    return instance;
}

void reset_interpreter() {
    // Assigns into the same object, so references to the interpreter stay good, but those to its
    // tables' contents do not.
    interpreter() = fresh_interpreter();
}

std::optional<mxArray> call_function(const std::string& name, const Arguments& arguments) {
    try {
        // An unknown name throws here too and so counts as a failed call. Success does not clear
        // `lastError`.
        return interpreter().functions.at(name)(arguments);
    } catch (const std::exception& error) {
        interpreter().lastError = error.what();
        return std::nullopt;
    }
}

}  // namespace host

void mx_put_workspace_variable(const char* name, Array value) {
    // Tests for failure only: `assign` returns an unset array, which is still a result.
    if (!host::call_function("assign", {host::text(name), host::from_heap(std::move(value))})) {
        raise_error("Cannot write the workspace variable '%s'.", name);
    }
}
