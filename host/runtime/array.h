// The host's array. Host code uses it as a plain value; the module sees only pointers into the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/api.h"

struct HostBlock;

namespace host {

enum class ArrayClass : std::uint8_t {
    unset,  // a cell or field that holds nothing
    cell,
    structure,
    block_request,
    logical,
    character,
    float64,
    float32,
    int8,
    uint8,
    int16,
    uint16,
    int32,
    uint32,
    int64,
    uint64,
    fixed_point,
};

// What a call with a negative left-hand count asks for. Numbers can't be passed off as one.
struct BlockRequest {
    HostBlock* block = nullptr;
    int method = 0;
};

}  // namespace host

// Elements stand column by column.
struct mxArray {
    host::ArrayClass arrayClass = host::ArrayClass::unset;
    std::vector<std::size_t> size{0, 0};
    std::vector<double> real{};  // of numbers, logicals and characters alike
    std::vector<double> imaginary{};
    bool sparse = false;
    std::vector<std::string> fields{};
    std::vector<mxArray> children{};  // the cells, or the fields of one struct element after another
    host::BlockRequest request{};
};

namespace host {

PLATFORM_API mxArray numbers(std::vector<std::size_t> size, std::vector<double> real,
                             ArrayClass arrayClass = ArrayClass::float64);
PLATFORM_API mxArray text(std::string_view characters);
PLATFORM_API mxArray cell_column(std::vector<mxArray> cells);
PLATFORM_API mxArray struct_of(const std::vector<std::pair<std::string, mxArray>>& fields);

inline mxArray scalar(double value, ArrayClass arrayClass = ArrayClass::float64) {
    return numbers({1, 1}, {value}, arrayClass);
}

inline mxArray empty_matrix() {
    return numbers({0, 0}, {});
}

PLATFORM_API const char* class_name(const mxArray& array);
PLATFORM_API std::size_t element_count(const mxArray& array);
// Empty unless the array is text.
PLATFORM_API std::string text_of(const mxArray& array);
// Null if the array has no such field or element.
PLATFORM_API const mxArray* find_field(const mxArray& array, std::string_view field, std::size_t index = 0);
// Throws instead.
PLATFORM_API const mxArray& field_of(const mxArray& array, std::string_view field, std::size_t index = 0);

inline bool is_text(const mxArray& array) {
    return array.arrayClass == ArrayClass::character;
}

}  // namespace host
