// The classes of value that charts hold, and the readers through which the host sees them.
#pragma once

#include <array>
#include <cstddef>

#include "platform/arrays.h"
#include "platform/debugger.h"

namespace tarnwick {

// The parts lie side by side, so an array of these alternates re and im.
struct Complex {
    double re;
    double im;
};

// Both the bounds check in entry_at and the extent of DOUBLE_COMPLEX_1X64 follow this number.
inline constexpr int PREAMBLE_LENGTH = 64;
// Sizes both the Correlations array and the shape of DOUBLE_11X1.
inline constexpr int CORRELATION_COUNT = 11;

using Preamble = std::array<Complex, PREAMBLE_LENGTH>;
using Correlations = std::array<double, CORRELATION_COUNT>;
using Matrix2x2 = std::array<double, 4>;  // column by column
using Vector2 = std::array<double, 2>;

// The readers are declared ahead of the classes because the constants below store their addresses.
mxArray* cN_tarnwick_marshal_out_double(void* instance, const void* value);
mxArray* cN_tarnwick_marshal_out_double_complex(void* instance, const void* value);
mxArray* cN_tarnwick_marshal_out_double_complex_1x64(void* instance, const void* value);
mxArray* cN_tarnwick_marshal_out_double_2x2(void* instance, const void* value);
mxArray* cN_tarnwick_marshal_out_double_2x1(void* instance, const void* value);
mxArray* cN_tarnwick_marshal_out_double_11x1(void* instance, const void* value);
mxArray* cN_tarnwick_marshal_out_single(void* instance, const void* value);
mxArray* cN_tarnwick_marshal_out_uint8(void* instance, const void* value);

// The layout describes the value to the host, and the reader is registered with each symbol. The
// byte count is compared at compile time with the size of the C++ variable.
struct ValueClass {
    CLayout layout;
    std::size_t bytes;
    ValueReader reader;
};

// A variable template, so the extents have static storage and last as long as the layouts built
// from them.
template <int... extents>
inline constexpr std::array<int, sizeof...(extents)> SHAPE{extents...};

// clang-format off
inline constexpr ValueClass DOUBLE
    {{MX_TYPE_DOUBLE, false},                            sizeof(double),       cN_tarnwick_marshal_out_double};
// Takes 16 bytes, the same as DOUBLE_2X1. The size check cannot tell those two apart, so the table
// must name the right one.
inline constexpr ValueClass DOUBLE_COMPLEX
    {{MX_TYPE_DOUBLE, true},                             sizeof(Complex),      cN_tarnwick_marshal_out_double_complex};
// One row of 64 complex values, 64 * 16 = 1024 bytes.
inline constexpr ValueClass DOUBLE_COMPLEX_1X64
    {{MX_TYPE_DOUBLE, true,  SHAPE<1, PREAMBLE_LENGTH>}, sizeof(Preamble), cN_tarnwick_marshal_out_double_complex_1x64};
// Four doubles, with the first column in entries 0 and 1.
inline constexpr ValueClass DOUBLE_2X2
    {{MX_TYPE_DOUBLE, false, SHAPE<2, 2>},               sizeof(Matrix2x2),    cN_tarnwick_marshal_out_double_2x2};
inline constexpr ValueClass DOUBLE_2X1
    {{MX_TYPE_DOUBLE, false, SHAPE<2>},                  sizeof(Vector2),      cN_tarnwick_marshal_out_double_2x1};
inline constexpr ValueClass DOUBLE_11X1
    {{MX_TYPE_DOUBLE, false, SHAPE<CORRELATION_COUNT>},  sizeof(Correlations), cN_tarnwick_marshal_out_double_11x1};
// Used for the counter of the single-precision lookup.
inline constexpr ValueClass SINGLE
    {{MX_TYPE_SINGLE, false},                            sizeof(float),        cN_tarnwick_marshal_out_single};
inline constexpr ValueClass UINT8
    {{MX_TYPE_UINT8,  false},                            sizeof(std::uint8_t), cN_tarnwick_marshal_out_uint8};
// clang-format on

}  // namespace tarnwick
