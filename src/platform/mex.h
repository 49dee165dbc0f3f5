// The host's calling interface and its array library.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "platform/api.h"

struct mxArray;

// The arguments of a command-line call. `plhs` has a first slot even when `nlhs` is 0.
struct MexCall {
    int nlhs;
    mxArray** plhs;
    std::span<const mxArray* const> prhs;
};

// Ends the call with the text.
[[noreturn]] PLATFORM_API void mexErrMsgTxt(const char* text);

// A locked module stays loaded. Locks are counted.
PLATFORM_API bool mexIsLocked();
PLATFORM_API void mexLock();
PLATFORM_API void mexUnlock();

// A new array lives until it is destroyed, stored in another or returned. Failing that, and unless it
// was made persistent, the host frees it when the call ends.
PLATFORM_API mxArray* mxCreateDoubleMatrix(std::size_t rows, std::size_t columns);
PLATFORM_API mxArray* mxCreateDoubleScalar(double value);
PLATFORM_API mxArray* mxCreateStructMatrix(std::size_t rows, std::size_t columns, std::span<const char* const> fields);
PLATFORM_API mxArray* mxDuplicateArray(const mxArray* array);
PLATFORM_API void mxDestroyArray(mxArray* array) noexcept;

// The struct takes the value over.
PLATFORM_API void mxSetField(mxArray* array, std::size_t index, const char* field, mxArray* value);

PLATFORM_API double* mxGetPr(mxArray* array);
// The real part of the first element; 0 for an array that holds no number.
PLATFORM_API double mxGetScalar(const mxArray* array);
PLATFORM_API bool mxIsChar(const mxArray* array);
// Copies at most `size` - 1 characters and a terminating 0. Non-zero if the text was cut or is none.
PLATFORM_API int mxGetString(const mxArray* array, char* buffer, std::size_t size);

constexpr double mxGetNaN() {
    return std::numeric_limits<double>::quiet_NaN();
}

inline bool mxIsNaN(double value) {
    return std::isnan(value);
}

// The chart debugger's own command, "sf_debug_api". Returns 0 for any other call.
PLATFORM_API int handle_debug_api_command(const MexCall& call);
