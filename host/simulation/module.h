#pragma once

#include "host/runtime/call.h"

namespace host {

// The module that lies beside the running program, loaded dynamically. Throws if it can't be loaded.
class Module {
public:
    Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();  // a locked module stays loaded

    MexFunction entry() const { return mexFunction; }

private:
    void* library;
    MexFunction mexFunction;
};

}  // namespace host
