// The host's interpreter: the functions that the run-time calls by name, and what they know.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/runtime/array.h"

namespace host {

using Arguments = std::vector<mxArray>;

// Fails by throwing; an unset array is no result.
using Function = std::function<mxArray(const Arguments&)>;

// The chart that a block of the model stands for.
struct BlockIdentity {
    std::string machineName;
    double chartFileNumber;
};

struct Interpreter {
    std::map<std::string, Function> functions;
    std::map<double, BlockIdentity> blocks;  // by handle
    // Answers by chart number and property. Any other query is answered with an empty matrix.
    std::map<std::pair<double, std::string>, mxArray> optimizationInfo;
    std::vector<std::pair<std::string, mxArray>> workspace;  // in order of first assignment
    std::string lastError;
};

PLATFORM_API Interpreter& interpreter();
// Back to the built-in functions, with nothing known.
PLATFORM_API void reset_interpreter();

// Nothing if the function failed, and then `lastError` says why.
PLATFORM_API std::optional<mxArray> call_function(const std::string& name, const Arguments& arguments);

}  // namespace host
