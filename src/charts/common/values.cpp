/*
 * Turns values in a chart's memory into arrays that the host can show. Each reader passes its
 * ValueClass's layout to one shared helper, and that class in turn names the reader, so the two
 * must be changed together.
 */
#include "charts/common/values.h"

namespace tarnwick {
namespace {

// The array is named "y" whatever the variable. Releasing it hands the bare pointer to the caller.
mxArray* marshal_out(const ValueClass& valueClass, const void* value) {
    return persistent(mx_from_c_data("y", value, valueClass.layout)).release();
}

}  // namespace

// The instance is unused, but the parameter is part of the signature that the reader field
// expects.
mxArray* cN_tarnwick_marshal_out_double(void* /*instance*/, const void* value) {
    return marshal_out(DOUBLE, value);
}

mxArray* cN_tarnwick_marshal_out_double_complex(void* /*instance*/, const void* value) {
    return marshal_out(DOUBLE_COMPLEX, value);
}

mxArray* cN_tarnwick_marshal_out_double_complex_1x64(void* /*instance*/, const void* value) {
    return marshal_out(DOUBLE_COMPLEX_1X64, value);
}

mxArray* cN_tarnwick_marshal_out_double_2x2(void* /*instance*/, const void* value) {
    return marshal_out(DOUBLE_2X2, value);
}

mxArray* cN_tarnwick_marshal_out_double_2x1(void* /*instance*/, const void* value) {
    return marshal_out(DOUBLE_2X1, value);
}

mxArray* cN_tarnwick_marshal_out_double_11x1(void* /*instance*/, const void* value) {
    return marshal_out(DOUBLE_11X1, value);
}

mxArray* cN_tarnwick_marshal_out_single(void* /*instance*/, const void* value) {
    return marshal_out(SINGLE, value);
}

mxArray* cN_tarnwick_marshal_out_uint8(void* /*instance*/, const void* value) {
    return marshal_out(UINT8, value);
}

}  // namespace tarnwick
