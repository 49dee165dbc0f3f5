/*
 * In a code-generation call, writes the chart's symbol mapping first, then a record that tells
 * control charts from the others.
 */
#include "exchange/symbol_mapping.h"

namespace tarnwick {

void cN_tarnwick_write_rtw(const Chart& chart, HostBlock& block) {
    if (is_codegen_call(block)) {
        write_symbol_mapping(block, codegen_key(chart));
        const char* type = is_control_chart(chart) ? "Stateflow" : "Embedded MATLAB";
        ssWriteRTWNameValuePair(block, SSWRITE_VALUE_STR, "StateflowChartType", type);
    }
}

}  // namespace tarnwick
