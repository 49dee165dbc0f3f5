/*
 * Carries out the block methods for a chart: the dispatcher picks one by its number and raises an
 * error for a number it does not know. In runs that prepare code, setting the work widths first
 * queries the chart's code generation properties and leaves the answers in the block's flags and
 * options. Start links both ways, the chart's record to the block and the block's user data to the
 * callback table in that record, and undoes both if registration throws. The callbacks that run
 * later rely on these links.
 */
#include "shell/methods.h"

#include <utility>

#include "exchange/checksums.h"
#include "exchange/registration.h"
#include "exchange/symbol_mapping.h"
#include "exchange/test_points.h"
#include "platform/codegen.h"

namespace tarnwick {
namespace {

void cN_tarnwick_start_hook(const Chart& /*chart*/) {}

// `value` is not masked, so it must lie within `field`. In binary, word 1011, field 0011 and value
// 0010 give 1010; a stray bit in `value` would spill into its neighbours.
void set_field(std::uint32_t& word, std::uint32_t field, std::uint32_t value) {
    word = (word & ~field) | value;
}

void set_flag(std::uint32_t& word, std::uint32_t flag, bool on) {
    set_field(word, flag, on ? flag : 0);
}

void allow_inlining(const Chart& chart, HostBlock& block) {
    const int inputCount = count_of(chart.kind.data, Scope::input);
    for (int port = 0; port < inputCount; ++port) {
        set_field(input_port(block, port).options, INPUT_OPTION_REUSE_FIELD, INPUT_OPTION_REUSABLE);
    }
    apply_expressionable_inputs(block, codegen_key(chart), inputCount);
    apply_reusable_outputs(block, codegen_key(chart), count_of(chart.kind.data, Scope::output));
}

void prepare_code_generation(const Chart& chart, HostBlock& block) {
    const CodegenKey key = codegen_key(chart);
    const int inlinable = query_chart_inlinable(key);
    host_generic_call(block, HOST_CALL_CHART_INLINABLE, inlinable);
    // Only the lowest bit of the property counts: 3 sets the flag, 2 clears it.
    set_flag(block.flags, BLOCK_FLAG_RTWCG, (rtw_optimization_property(key, "RTWCG") & 1) != 0);
    host_generic_call(block, HOST_CALL_OPTION_92, 1);
    host_generic_call(block, HOST_CALL_OPTION_93, 1);
    if (has_host_call(block)) {
        host_generic_call(block, HOST_CALL_GATEWAY_SINGLE_INLINE,
                          rtw_optimization_property(key, "gatewayCannotBeInlinedMultipleTimes"));
    }
    if (inlinable != 0) {
        allow_inlining(chart, block);
    }
    register_dwork_info(block, key);
    set_flag(block.flags, BLOCK_FLAG_NOT_INLINABLE, inlinable == 0);
    block.options |= BLOCK_OPTION_CODEGEN_PREPARED;
}

void announce(const Chart& chart, HostBlock& block) {
    // Only a code generation call skips the test points. A mode 3 call still registers them,
    // although `prepares_code` treats the two alike.
    if (!is_codegen_call(block)) {
        if (is_control_chart(chart)) {
            c1_tarnwick_register_test_point_map(block);
        }
        cN_tarnwick_start_hook(chart);
    }
    cN_tarnwick_register_with_debugger(chart, block, /*full=*/true);
}

}  // namespace

void cN_tarnwick_method_dispatcher(const Chart& chart, const ChartCallbackTable& callbacks, HostBlock& block,
                                   int method) {
    switch (method) {
    case METHOD_SET_WORK_WIDTHS:
        return cN_tarnwick_set_work_widths(chart, block);
    case METHOD_START:
        return cN_tarnwick_start(chart, callbacks, block);
    case METHOD_PROCESS_PARAMETERS:
        return cN_tarnwick_process_parameters(chart, block);
    default:
        raise_error(
            "Stateflow Internal Error:\nError calling c%u_tarnwick_method_dispatcher.\nCan't handle method %d.\n",
            chart.chartFileNumber, method);
    }
}

void cN_tarnwick_set_work_widths(const Chart& chart, HostBlock& block) {
    if (prepares_code(block)) {
        prepare_code_generation(chart, block);
    }
    block.blockChecksum = block_checksum(chart);
    block.derivativesMethod = nullptr;
    block.flags |= BLOCK_FLAG_WORK_WIDTHS_SET;
}

void cN_tarnwick_start(const Chart& chart, const ChartCallbackTable& callbacks, HostBlock& block) {
    // A full copy, because the assignment below overwrites the whole table. The last step time is
    // carried over from it, and a failed start restores the record from it.
    const ChartData before = chart.record;
    ChartCallbackTable& table = chart.record.callbacks;
    table = callbacks;
    table.isEmbeddedMatlab = is_control_chart(chart) ? 0 : 1;
    table.lastStepTime = before.callbacks.lastStepTime;
    table.servedBlock = &block;
    chart.record.block = &block;
    ChartCallbackTable* const userDataBefore = std::exchange(block.userData, &table);
    try {
        announce(chart, block);
    } catch (...) {
        // A start that fails hands over no table, and does not take the chart from a block that is running.
        chart.record = before;
        block.userData = userDataBefore;
        throw;
    }
}

void cN_tarnwick_process_parameters(const Chart& chart, HostBlock& block) {
    for (int index = 0; index < block.numParams; ++index) {
        if ((block.paramFlags[index] & PARAM_FLAG_CHANGED) != 0) {
            host_generic_call(block, HOST_CALL_PROCESS_PARAMETER, index);
        }
    }
    // Until the machine's startup has run the hook is skipped here; the initialize callback calls
    // it in any case.
    if (machine_global_startup_has_run()) {
        cN_tarnwick_parameter_hook(chart);
    }
}

}  // namespace tarnwick
