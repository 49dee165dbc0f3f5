// Between arrays and values in C memory.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "host/runtime/heap.h"
#include "host/runtime/interpreter.h"
#include "platform/error.h"

using namespace host;

namespace {

// Calls `convert` with a value of the type's C element and with its array class.
template <typename Convert>
auto with_element_of(MxType type, Convert convert) {
    // Turns a type code known only at run time into a C++ type. `convert` is instantiated for each
    // case, and since the return type is deduced, it must return the same type in all of them.
    switch (type) {
    case MX_TYPE_DOUBLE:
        return convert(double{}, ArrayClass::float64);
    case MX_TYPE_SINGLE:
        return convert(float{}, ArrayClass::float32);
    case MX_TYPE_UINT8:
        return convert(std::uint8_t{}, ArrayClass::uint8);
    case MX_TYPE_UINT32:
        return convert(std::uint32_t{}, ArrayClass::uint32);
    case MX_TYPE_TEXT:
        return convert(std::uint8_t{}, ArrayClass::character);
    }
    // Reached for a code that matches no case; `raise_error` throws, so there is no value to
    // return.
    raise_error("Unknown type code %d.", type);
}

// To an integer a value is rounded and saturated, with NaN as 0.
template <typename Element>
Element narrow(double value) {
    if constexpr (std::is_floating_point_v<Element>) {
        return static_cast<Element>(value);
    } else {
        const double highest = std::numeric_limits<Element>::max();
        // For `std::uint8_t`, 2.5 becomes 3, 300 becomes 255 and -4 becomes 0. The lower bound of
        // 0 fits because the integer elements used here are unsigned. NaN is tested first, since
        // `std::clamp` would not remove it and converting it to an integer is undefined.
        return std::isnan(value) ? Element{} : static_cast<Element>(std::clamp(std::round(value), 0.0, highest));
    }
}

std::vector<std::size_t> size_of(const CLayout& layout) {
    return {static_cast<std::size_t>(layout.rows()), static_cast<std::size_t>(layout.columns())};
}

std::string size_text(const std::vector<std::size_t>& size) {
    std::string joined;
    for (const std::size_t extent : size) {
        // The separator is left out before the first extent, so {2, 3} gives "2x3".
        joined += (joined.empty() ? "" : "x") + std::to_string(extent);
    }
    return joined;
}

// Trailing dimensions of 1 make no difference to a size.
bool has_size(const mxArray& array, std::vector<std::size_t> size) {
    // `size` is a copy and can be padded: a 3x1 layout compared with an array of size {3, 1, 1}
    // becomes {3, 1, 1} and matches.
    size.resize(std::max(size.size(), array.size.size()), 1);
    return array.size == size;
}

void check_fit(const char* name, const mxArray& array, const CLayout& layout) {
    // Relies on the order of `ArrayClass`: the classes from `logical` to `uint64` stand together,
    // with cells, structs and block requests before them and `fixed_point` after.
    if (array.arrayClass < ArrayClass::logical || array.arrayClass > ArrayClass::uint64) {
        raise_error("MATLAB expression '%s' is not numeric.\n", name);
    }
    if (array.sparse) {
        raise_error("'%s': Sparse matrices are not supported.\n", name);
    }
    if (!has_size(array, size_of(layout))) {
        raise_error("Size mismatch for MATLAB expression '%s'. Expected = %s Actual = %s\n", name,
                    size_text(size_of(layout)).c_str(), size_text(array.size).c_str());
    }
    // The 64-bit classes lie inside the range accepted above, so they need a refusal of their own.
    // It comes last, so a wrong size is reported first.
    if (array.arrayClass == ArrayClass::int64 || array.arrayClass == ArrayClass::uint64) {
        raise_error("Unsupported class type %s for %s", class_name(array), name);
    }
}

}  // namespace

Array mx_from_c_data(const char* name, const void* data, const CLayout& layout) {
    if (data == nullptr) {
        raise_error("Assertion failed: no data for '%s'.\n", name);
    }
    return with_element_of(layout.type, [&](auto element, ArrayClass arrayClass) {
        const auto* next = static_cast<const std::byte*>(data);
        // `element` arrives as a value of the right type and serves as the buffer. Copying bytes
        // into it means that `data` need not be aligned for that type.
        const auto take = [&] {
            std::memcpy(&element, next, sizeof element);
            next += sizeof element;
            return static_cast<double>(element);
        };
        mxArray array = numbers(size_of(layout), {}, arrayClass);
        for (std::size_t left = element_count(array); left > 0; --left) {
            // Complex elements lie in C memory as real, imaginary, real, imaginary. Two complex
            // doubles take 32 bytes and are split into two vectors of two numbers.
            array.real.push_back(take());
            if (layout.complex) {
                array.imaginary.push_back(take());
            }
        }
        return to_heap(std::move(array));
    });
}

// Takes over `array`. `destination` must have room for rows times columns elements, or twice that
// if the layout is complex. It is not written to until `check_fit` has passed.
void mx_to_c_data(const char* name, Array array, void* destination, const CLayout& layout) {
    if (!array) {
        raise_error("Assertion failed: no array for '%s'.\n", name);
    }
    mxArray value = from_heap(std::move(array));
    if (value.arrayClass == ArrayClass::fixed_point) {
        // If the conversion gives no result, the value becomes an unset array, which `check_fit`
        // then refuses as not numeric.
        value = call_function("double", {value}).value_or(mxArray{});
    }
    check_fit(name, value, layout);
    with_element_of(layout.type, [&](auto element, ArrayClass /*arrayClass*/) {
        auto* next = static_cast<std::byte*>(destination);
        const auto put = [&](const std::vector<double>& parts, std::size_t index) {
            // A part that is missing or too short reads as 0, so a real array can fill a complex
            // layout: 5 is written as 5 and then 0.
            element = narrow<decltype(element)>(index < parts.size() ? parts[index] : 0.0);
            std::memcpy(next, &element, sizeof element);
            next += sizeof element;
        };
        for (std::size_t index = 0; index < element_count(value); ++index) {
            put(value.real, index);
            if (layout.complex) {
                put(value.imaginary, index);
            }
        }
    });
}
