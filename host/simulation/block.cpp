#include "host/simulation/block.h"

#include <algorithm>
#include <utility>

#include "host/runtime/debugger.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/trace.h"

namespace host {
namespace {

std::vector<Port> ports_of(const mxArray& info, const char* side) {
    std::vector<Port> ports;
    if (const mxArray* described = find_field(info, side)) {
        for (std::size_t index = 0; index < element_count(*described); ++index) {
            ports.emplace_back(*described, index);
        }
    }
    return ports;
}

Port& named(std::vector<Port>& ports, std::string_view name) {
    const auto port = std::ranges::find(ports, name, &Port::name);
    if (port == ports.end()) {
        throw std::invalid_argument("there is no port named " + std::string(name));
    }
    return *port;
}

std::string registered_name(const void* address) {
    for (const RegisteredChart& chart : debugger().charts) {
        for (const RegisteredInstance& instance : chart.instances) {
            for (std::size_t number = 0; number < chart.data.size(); ++number) {
                if (std::ranges::count(instance.addresses[number], address) > 0) {
                    return chart.data[number].name;
                }
            }
        }
    }
    return "";
}

}  // namespace

Block::Block(MexFunction entry, HostBlock& root, double chartFileNumber)
    : chartNumber(chartFileNumber),
      mexFunction(entry),
      request{.arrayClass = ArrayClass::block_request, .request = {&record}} {
    const mxArray info = call_command(entry, {text("get_autoinheritance_info"), scalar(chartFileNumber)});
    inputs = ports_of(info, "inputs");
    outputs = ports_of(info, "outputs");
    for (Port& port : inputs) {
        inputRecords.push_back({port.buffer()});
    }
    outputRecords.emplace_back();
    for (Port& port : outputs) {
        outputRecords.push_back({port.buffer()});
    }

    static double lastHandle = 0;
    record.handle = ++lastHandle;
    record.path = root.path + "/chart";
    append_number(record.path, chartFileNumber);
    record.root = &root;
    record.simInfo = root.simInfo;
    record.inputPorts = inputRecords;
    record.outputPorts = outputRecords;
    interpreter().blocks[record.handle] = {root.path, chartFileNumber};
}

Block::~Block() {
    interpreter().blocks.erase(record.handle);
}

Port& Block::input(std::string_view name) {
    return named(inputs, name);
}

Port& Block::output(std::string_view name) {
    return named(outputs, name);
}

mxArray Block::save() {
    send(METHOD_GET_SIM_STATE);
    return from_heap(Array(std::exchange(record.simInfo->simStateOut, nullptr)));
}

void Block::learn_port_names() {
    for (std::vector<Port>* ports : {&inputs, &outputs}) {
        for (Port& port : *ports) {
            port.name = registered_name(port.buffer());
        }
    }
}

void Block::throw_error_status() const {
    throw ModelStopped(std::exchange(record.root->errorStatus, {}));
}

}  // namespace host
