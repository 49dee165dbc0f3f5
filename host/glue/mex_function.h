#pragma once

struct mxArray;

#ifdef _WIN32
#define MODULE_EXPORT __declspec(dllexport)
#else
#define MODULE_EXPORT __attribute__((visibility("default")))
#endif

// The module's only export. A call with `nlhs` >= 0 comes from the command line. Any other is a block method:
// its first argument is a `BlockRequest`, and for a restore the saved state follows.
extern "C" MODULE_EXPORT void mexFunction(int nlhs, mxArray** plhs, int nrhs, const mxArray* const* prhs);
