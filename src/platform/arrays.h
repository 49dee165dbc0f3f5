// The run-time's operations on arrays. Whatever takes an `Array` consumes it.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/api.h"
#include "platform/mex.h"

struct DestroyArray {
    void operator()(mxArray* array) const noexcept { mxDestroyArray(array); }
};

// Holds an array in flight, so that a stop leaks nothing.
using Array = std::unique_ptr<mxArray, DestroyArray>;

enum MxType : int {
    MX_TYPE_DOUBLE = 0,
    MX_TYPE_SINGLE = 1,
    MX_TYPE_UINT8 = 3,
    MX_TYPE_UINT32 = 7,
    MX_TYPE_TEXT = 15,
};

// How a value lies in C memory: column by column, a real part before its imaginary part.
struct CLayout {
    MxType type = MX_TYPE_DOUBLE;
    bool complex = false;
    std::span<const int> dimensions{};  // none for a scalar, one for a column

    constexpr int rows() const { return dimensions.empty() ? 1 : dimensions[0]; }
    constexpr int columns() const { return dimensions.size() < 2 ? 1 : dimensions[1]; }
};

// Conversions; `name` labels their messages. `mx_to_c_data` demands exactly the layout's size, and
// writes nothing unless the array fits.
PLATFORM_API Array mx_from_c_data(const char* name, const void* data, const CLayout& layout);
PLATFORM_API void mx_to_c_data(const char* name, Array array, void* destination, const CLayout& layout);

PLATFORM_API Array mx_dup_or_null(const mxArray* array);
PLATFORM_API Array mx_dup_or_empty(const mxArray* array);

// A slot keeps a persistent array across calls. Assigning destroys the array that it held.
PLATFORM_API void mx_assign_persistent(mxArray*& slot, Array array);
PLATFORM_API void mx_destroy_slot(mxArray*& slot);

inline Array persistent(Array array) {
    mxArray* slot = nullptr;
    mx_assign_persistent(slot, std::move(array));
    return Array(slot);
}

PLATFORM_API Array mx_cell_column(std::size_t rows);
PLATFORM_API void mx_cell_set(mxArray* cells, std::size_t index, Array value);
// The element stays the cell array's. Null if there is no such cell, or no cell array.
PLATFORM_API const mxArray* mx_cell_get(const mxArray* cells, std::size_t index);

// A column of structs without fields; setting a field for the first time adds it.
PLATFORM_API Array mx_struct_array(std::size_t rows);
PLATFORM_API void mx_struct_set_field(mxArray* array, Array value, const char* field, const char* name,
                                      std::size_t index);

// Decodes a row of `count` structs from texts of `chunkSize` records each.
PLATFORM_API Array mx_decode_struct_array(std::span<const char* const> texts, std::size_t count, std::size_t chunkSize);

// Sets or replaces a variable of the base workspace.
PLATFORM_API void mx_put_workspace_variable(const char* name, Array value);
