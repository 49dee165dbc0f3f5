/*
 * Calls a module's entry point and supplies the error and lock functions that a module calls back.
 * An error travels as a thrown `MexError` through `call_command` to its caller, and the call's
 * scope ends on the way.
 */
#include "host/runtime/call.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "platform/error.h"

namespace host {

MexError::MexError(const std::string& message) : std::runtime_error(message) {}
MexError::~MexError() = default;

mxArray call_command(MexFunction mexFunction, const std::vector<mxArray>& arguments, int nlhs) {
    std::vector<const mxArray*> prhs;
    prhs.reserve(arguments.size());
    for (const mxArray& argument : arguments) {
        prhs.push_back(&argument);
    }
    // There is one result slot even if `nlhs` is 0 or negative, because `front` is read below in
    // any case.
    std::vector<mxArray*> plhs(nlhs > 1 ? static_cast<std::size_t>(nlhs) : 1);
    const CallScope scope;
    mexFunction(nlhs, plhs.data(), static_cast<int>(prhs.size()), prhs.data());
    return from_heap(Array(plhs.front()));
}

void empty_call() {}

}  // namespace host

namespace {

int lockCount = 0;

}  // namespace

void raise_error(const char* format, ...) {
    // A longer message is cut to 4095 characters.
    std::array<char, 4096> message{};
    va_list values;
    va_start(values, format);
    std::vsnprintf(message.data(), message.size(), format, values);
    va_end(values);
    throw host::MexError(message.data());
}

void mexErrMsgTxt(const char* text) {
    throw host::MexError(text);
}

bool mexIsLocked() {
    return lockCount > 0;
}

void mexLock() {
    ++lockCount;
}

void mexUnlock() {
    // An unlock without a lock leaves the count at 0.
    if (lockCount > 0) {
        --lockCount;
    }
}
