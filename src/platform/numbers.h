#pragma once

#include <cstdint>
#include <limits>

#include "platform/api.h"

PLATFORM_API double muDoubleScalarCos(double angle);
PLATFORM_API double muDoubleScalarSin(double angle);

// Truncates toward zero. NaN and values that do not fit give the type's lowest value.
template <typename Integer>
constexpr Integer truncate_to(double value) {
    constexpr Integer LOWEST = std::numeric_limits<Integer>::min();
    static_assert(LOWEST < 0);
    constexpr double LIMIT = -static_cast<double>(LOWEST);
    return value > -LIMIT && value < LIMIT ? static_cast<Integer>(value) : LOWEST;
}

// A chart number given as a double is the low 32 bits of its truncation; 0 if it has none.
constexpr std::uint32_t to_chart_file_number(double value) {
    return static_cast<std::uint32_t>(truncate_to<std::int64_t>(value));
}
