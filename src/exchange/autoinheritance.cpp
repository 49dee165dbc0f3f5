/*
 * Answers a command-line call with a struct that describes a chart's input and output ports. The
 * entry point at the bottom checks the command, looks up the chart and has the struct built from
 * nested arrays. Each nested `Array` gives up its pointer with `release()` as it goes into a
 * field, because `mxSetField` makes the parent struct the owner.
 */
#include "exchange/autoinheritance.h"

#include <array>

#include "exchange/checksums.h"
#include "exchange/command.h"

namespace tarnwick {
namespace {

Array port_size(const CLayout& layout) {
    Array size(mxCreateDoubleMatrix(1, 2));
    mxGetPr(size.get())[0] = layout.rows();
    mxGetPr(size.get())[1] = layout.columns();
    return size;
}

Array port_type(const CLayout& layout) {
    Array type(mxCreateStructMatrix(1, 1, std::array{"base", "fixpt"}));
    // Whatever is not single is reported as double.
    const double base = layout.type == MX_TYPE_SINGLE ? BASE_TYPE_SINGLE : BASE_TYPE_DOUBLE;
    mxSetField(type.get(), 0, "base", mxCreateDoubleScalar(base));
    mxSetField(type.get(), 0, "fixpt", mxCreateDoubleMatrix(0, 0));
    return type;
}

// A row of `AutoinheritancePort`, in port order.
Array ports(const Chart& chart, Scope scope) {
    // This count must equal the number of data that pass the test in the loop, since `index` picks
    // the element to write and the row doesn't grow. A chart with two inputs gets a 1-by-2 row;
    // one with none gets an empty row.
    const auto count = static_cast<std::size_t>(count_of(chart.kind.data, scope));
    Array row(mxCreateStructMatrix(1, count, std::array{"size", "type", "complexity"}));
    std::size_t index = 0;
    for (const Datum& datum : chart.kind.data) {
        if (datum.scope == scope) {
            const CLayout& layout = datum.valueClass->layout;
            mxSetField(row.get(), index, "size", port_size(layout).release());
            mxSetField(row.get(), index, "type", port_type(layout).release());
            mxSetField(row.get(), index, "complexity", mxCreateDoubleScalar(layout.complex ? 1 : 0));
            ++index;
        }
    }
    return row;
}

// The chart's `AutoinheritanceInfo`.
Array cN_tarnwick_get_autoinheritance_info(const Chart& chart) {
    Array info(mxCreateStructMatrix(1, 1, std::array{"checksum", "inputs", "parameters", "outputs"}));
    mxSetField(info.get(), 0, "checksum", checksum_column(autoinheritance_checksum(chart)).release());
    mxSetField(info.get(), 0, "inputs", ports(chart, Scope::input).release());
    mxSetField(info.get(), 0, "parameters", mxCreateDoubleMatrix(0, 0));
    mxSetField(info.get(), 0, "outputs", ports(chart, Scope::output).release());
    return info;
}

}  // namespace

int tarnwick_get_autoinheritance_info(const MexCall& call) {
    // The size test guards `chart_argument`, which reads its argument without a bounds check.
    if (call.prhs.size() < 2 || !argument_is(call, 0, "get_autoinheritance_info")) {
        return 0;
    }
    const Chart* chart = chart_argument(call, 1);
    // An unknown chart number still counts as an answered call, with an empty matrix as its
    // result.
    call.plhs[0] =
        chart != nullptr ? cN_tarnwick_get_autoinheritance_info(*chart).release() : mxCreateDoubleMatrix(0, 0);
    return 1;
}

}  // namespace tarnwick
