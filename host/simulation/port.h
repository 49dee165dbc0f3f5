#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "host/runtime/array.h"

namespace host {

// A port's buffer, which starts as zeros. It is a row of real numbers; a complex element takes two.
class Port {
public:
    // Shaped like one element of the `inputs` or `outputs` of a "get_autoinheritance_info" answer.
    Port(const mxArray& ports, std::size_t index);

    std::string name;  // known once the block has registered with the debugger

    std::size_t width() const { return storage.size(); }
    void* buffer() { return storage.data(); }

    double get(std::size_t index = 0) const {
        if (!single) {
            return storage[index];
        }
        float value = 0;
        std::memcpy(&value, reinterpret_cast<const std::byte*>(storage.data()) + index * sizeof value, sizeof value);
        return value;
    }

    void set(double value, std::size_t index = 0) {
        if (!single) {
            storage[index] = value;
            return;
        }
        const auto narrowed = static_cast<float>(value);
        std::memcpy(reinterpret_cast<std::byte*>(storage.data()) + index * sizeof narrowed, &narrowed, sizeof narrowed);
    }

    // What one of the numbers is called: "threshold", "CCvector[3]", "signal.re", "preamble[63].im".
    std::string label(std::size_t index) const;

private:
    bool single;
    bool complex;
    std::vector<double> storage;
};

}  // namespace host
