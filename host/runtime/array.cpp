/*
 * Builds the host's array values and reads them back. The builders set the class and the size and
 * fill either the numbers or the children; the readers take an array by reference and give a copy,
 * a count or a pointer into it. Structs are stored flat, and `find_field` turns a field name and
 * an element index into a position in that flat list.
 */
#include "host/runtime/array.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace host {

mxArray numbers(std::vector<std::size_t> size, std::vector<double> real, ArrayClass arrayClass) {
    return {.arrayClass = arrayClass, .size = std::move(size), .real = std::move(real)};
}

mxArray text(std::string_view characters) {
    mxArray array = numbers({1, characters.size()}, {}, ArrayClass::character);
    for (const char character : characters) {
        // The cast gives bytes above 127 the codes 128 to 255. As negative numbers they would come
        // back from `text_of` as '?'.
        array.real.push_back(static_cast<unsigned char>(character));
    }
    return array;
}

mxArray cell_column(std::vector<mxArray> cells) {
    const std::size_t rows = cells.size();
    return {.arrayClass = ArrayClass::cell, .size = {rows, 1}, .children = std::move(cells)};
}

mxArray struct_of(const std::vector<std::pair<std::string, mxArray>>& fields) {
    mxArray array{.arrayClass = ArrayClass::structure, .size = {1, 1}};
    for (const auto& [name, value] : fields) {
        array.fields.push_back(name);
        array.children.push_back(value);
    }
    return array;
}

const char* class_name(const mxArray& array) {
    static constexpr std::array NAMES{"unset",  "cell",   "struct", "block request", "logical",    "char",
                                      "double", "single", "int8",   "uint8",         "int16",      "uint16",
                                      "int32",  "uint32", "int64",  "uint64",        "fixed point"};
    // The names are indexed by the enum's value, so they must keep its order; a class added
    // without a name stops the build here.
    static_assert(NAMES.size() == static_cast<std::size_t>(ArrayClass::fixed_point) + 1);
    return NAMES.at(static_cast<std::size_t>(array.arrayClass));
}

// The product starts at 1: a size of 2x3 gives 6, and a zero extent gives 0.
std::size_t element_count(const mxArray& array) {
    return std::accumulate(array.size.begin(), array.size.end(), std::size_t{1}, std::multiplies<>());
}

std::string text_of(const mxArray& array) {
    std::string characters;
    if (is_text(array)) {
        for (const double code : array.real) {
            // NaN fails both comparisons and so becomes '?' too.
            characters += code >= 0 && code < 256 ? static_cast<char>(static_cast<unsigned char>(code)) : '?';
        }
    }
    return characters;
}

const mxArray* find_field(const mxArray& array, std::string_view field, std::size_t index) {
    const auto found = std::find(array.fields.begin(), array.fields.end(), field);
    // With the fields a and b, field b of element 2 is child 2 * 2 + 1 = 5. The pointer returned
    // holds only as long as the array's children are not changed.
    const std::size_t position = index * array.fields.size() + static_cast<std::size_t>(found - array.fields.begin());
    return found != array.fields.end() && position < array.children.size() ? &array.children[position] : nullptr;
}

const mxArray& field_of(const mxArray& array, std::string_view field, std::size_t index) {
    const mxArray* value = find_field(array, field, index);
    if (value == nullptr) {
        throw std::invalid_argument("Reference to a missing field '" + std::string(field) + "'.");
    }
    return *value;
}

}  // namespace host
