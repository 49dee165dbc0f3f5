#include "host/simulation/port.h"

#include "platform/block.h"
#include "platform/numbers.h"

namespace host {
namespace {

std::size_t elements_of(const mxArray& size) {
    return static_cast<std::size_t>(truncate_to<int>(size.real.at(0) * size.real.at(1)));
}

}  // namespace

Port::Port(const mxArray& ports, std::size_t index) : complex(field_of(ports, "complexity", index).real.at(0) != 0) {
    const std::size_t numbers = elements_of(field_of(ports, "size", index)) * (complex ? 2 : 1);
    if (field_of(field_of(ports, "type", index), "base").real.at(0) == BASE_TYPE_SINGLE) {
        singles.resize(numbers);
    } else {
        doubles.resize(numbers);
    }
}

std::string Port::label(std::size_t index) const {
    const std::size_t parts = complex ? 2 : 1;
    std::string text = name;
    if (width() > parts) {
        text += "[" + std::to_string(index / parts) + "]";
    }
    if (complex) {
        text += index % 2 == 0 ? ".re" : ".im";
    }
    return text;
}

}  // namespace host
