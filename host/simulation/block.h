#pragma once

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/runtime/call.h"
#include "host/simulation/port.h"
#include "platform/block.h"

namespace host {

// The model's error status, taken from the root after a method that set it.
struct ModelStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One chart block of a model: its record, its ports, and the way to send it a method.
class Block {
public:
    // Asks the module for the chart's ports. A number that names no chart gives a block without any.
    Block(MexFunction entry, HostBlock& root, double chartFileNumber);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block();

    const double chartNumber;
    HostBlock record;
    std::vector<Port> inputs;
    std::vector<Port> outputs;

    // Throw if there is no port of that name.
    Port& input(std::string_view name);
    Port& output(std::string_view name);

    // Throws `ModelStopped` if a trapped method fails, and `MexError` if another does.
    void send(int method, const mxArray* argument = nullptr) {
        request.request.method = method;
        const std::array<const mxArray*, 2> prhs{&request, argument};
        mxArray* result = nullptr;
        {
            const CallScope scope;
            mexFunction(-1, &result, static_cast<int>(prhs.size()), prhs.data());
        }
        if (!record.root->errorStatus.empty()) {
            throw_error_status();
        }
    }

    mxArray save();
    void restore(const mxArray& saved) { send(METHOD_SET_SIM_STATE, &saved); }

    // Names the ports after the data that the debugger knows at their addresses.
    void learn_port_names();

private:
    [[noreturn]] void throw_error_status() const;

    MexFunction mexFunction;
    mxArray request;
    std::vector<HostInputPort> inputRecords;
    std::vector<HostOutputPort> outputRecords;
};

}  // namespace host
