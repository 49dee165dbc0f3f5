/*
 * Passes angles in radians straight to the standard library's functions.
 */
#include <cmath>

#include "platform/numbers.h"

double muDoubleScalarCos(double angle) {
    return std::cos(angle);
}

double muDoubleScalarSin(double angle) {
    return std::sin(angle);
}
