// Reading the arguments of a command-line call.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "charts/charts.h"
#include "platform/mex.h"
#include "platform/numbers.h"

namespace tarnwick {

// Whether the call has this argument, and it is exactly this text. The buffer is longer than any command,
// so a text that is cut matches none.
inline bool argument_is(const MexCall& call, std::size_t index, std::string_view text) {
    if (index >= call.prhs.size() || !mxIsChar(call.prhs[index])) {
        return false;
    }
    std::array<char, 64> buffer{};
    mxGetString(call.prhs[index], buffer.data(), buffer.size());
    return text == buffer.data();
}

// Null if the argument, of whatever class, names no chart.
inline const Chart* chart_argument(const MexCall& call, std::size_t index) {
    return find_chart(to_chart_file_number(mxGetScalar(call.prhs[index])));
}

}  // namespace tarnwick
