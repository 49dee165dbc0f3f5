#pragma once

#include <cstddef>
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

    std::size_t width() const { return singles.size() + doubles.size(); }
    void* buffer() { return singles.empty() ? static_cast<void*>(doubles.data()) : singles.data(); }

    double get(std::size_t index = 0) const { return singles.empty() ? doubles[index] : singles[index]; }

    void set(double value, std::size_t index = 0) {
        if (singles.empty()) {
            doubles[index] = value;
        } else {
            singles[index] = static_cast<float>(value);
        }
    }

    // What one of the numbers is called: "threshold", "CCvector[3]", "signal.re", "preamble[63].im".
    std::string label(std::size_t index) const;

private:
    bool complex;
    std::vector<float> singles;  // one of the two is empty
    std::vector<double> doubles;
};

}  // namespace host
