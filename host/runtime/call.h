// One call of a module's entry point, as the host makes it.
#pragma once

#include <stdexcept>

#include "host/runtime/heap.h"

namespace host {

// What `raise_error` and `mexErrMsgTxt` throw.
class PLATFORM_API MexError : public std::runtime_error {
public:
    explicit MexError(const std::string& message);
    ~MexError() override;
};

using MexFunction = void (*)(int nlhs, mxArray** plhs, int nrhs, const mxArray* const* prhs);

// Stands for the length of a call, and frees its temporary arrays however it ends.
struct CallScope {
    CallScope() = default;
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope() {
        if (temporaryArrayCount != 0) {
            free_temporary_arrays();
        }
    }
};

// A command-line call. The result is unset if the module gave none.
PLATFORM_API mxArray call_command(MexFunction mexFunction, const std::vector<mxArray>& arguments, int nlhs = 1);

// Does nothing: the least that a call into this library can cost.
PLATFORM_API void empty_call();

}  // namespace host
