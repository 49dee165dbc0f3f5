// What the eight kinds of function block compute. Line numbers are those of each block's script in the model.
#pragma once

#include "charts/common/script.h"
#include "charts/common/values.h"
#include "platform/error.h"
#include "platform/numbers.h"

namespace tarnwick::blocks::kernels {

// The matrix is stored column by column, so entry (row, col) sits at row + 2 * col: indexes 0 to 3
// hold cos, sin, -sin, cos. That makes x = cos * xinit - sin * yinit and y = sin * xinit + cos *
// yinit; a theta of pi/2 turns (1, 0) into about (0, 1). rot_matrix and result are parameters
// because the kind's table lists them as temporaries, which the debugger sees by address.
inline void rotation(const Script& script, double xinit, double yinit, double theta, double& x, double& y,
                     Matrix2x2& rot_matrix, Vector2& result) {
    script.line(2);
    rot_matrix[3] = muDoubleScalarCos(theta);
    rot_matrix[1] = muDoubleScalarSin(theta);
    rot_matrix[2] = -muDoubleScalarSin(theta);
    rot_matrix[0] = muDoubleScalarCos(theta);
    script.line(3);
    for (std::size_t row = 0; row < 2; ++row) {
        result[row] = 0.0;  // adding to it turns a sum of -0 into +0
        result[row] += rot_matrix[row] * xinit;
        result[row] += rot_matrix[row + 2] * yinit;
    }
    script.line(4);
    x = result[0];
    script.line(5);
    y = result[1];
}

// Positions count from 1. The debugger checks the bounds only while it is on, so they are checked here too.
inline const Complex& entry_at(const Script& script, const Preamble& preamble, double position) {
    // The position is made whole first, and only the whole number is compared with the bounds.
    const std::int32_t whole = debug_check_integer(script.id, "", position);
    const std::int32_t index = debug_check_index(script.id, "preamble", whole, 1, PREAMBLE_LENGTH, 1, 0);
    // Valid positions 1 to 64 map to indexes 0 to 63. A counter of 64 arrives as position 65 and
    // ends here instead of reading past the array.
    if (index < 1 || index > PREAMBLE_LENGTH) {
        raise_error(OUT_OF_BOUNDS_MESSAGE);
    }
    return preamble[static_cast<std::size_t>(index - 1)];
}

// The counter starts at 0 and is widened to double before 1 is added, so single and double
// counters share the same arithmetic: 0 gives the first entry and 63 the last.
template <typename Counter>
void preamble_lookup(const Script& script, const Preamble& preamble, Counter counter, Complex& y) {
    script.line(2);
    const double position = static_cast<double>(counter) + 1.0;
    // Each part is fetched through entry_at, so the position is checked twice per step. Both reads
    // come before y is written, so an error leaves y as it was.
    const double re = entry_at(script, preamble, position).re;
    const double im = entry_at(script, preamble, position).im;
    y = {re, im};
}

// Gives -1, 0 or 1, and NaN for NaN. Since NaN equals nothing, not even itself, a NaN part cannot
// count as a match in quadrant_match.
inline double sign(double value) {
    if (mxIsNaN(value)) {
        return mxGetNaN();
    }
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

// Zero is a sign of its own here: a signal of 0+1i does not match a preamble entry of 1+1i.
inline void quadrant_match(const Script& script, const Complex& signal, const Complex& preamble, double& y) {
    script.line(2);
    // The && must stay short-circuited: condition 1 is noted only if condition 0 came back true.
    // The chain is then noted, and the if last of all.
    const bool match = script.condition(0, sign(preamble.re) == sign(signal.re)) &&
                       script.condition(1, sign(preamble.im) == sign(signal.im));
    if (script.decide(0, script.chain(0, match))) {
        script.line(3);
        y = 1.0;
    } else {
        script.line(5);
        y = 0.0;
    }
}

// Only an exact 1 gives 0; 0.999, 2 and NaN all give 1.
inline void not_one_flag(const Script& script, double in, double& y) {
    script.line(2);
    if (script.decide(0, in == 1)) {
        script.line(3);
        y = 0.0;
    } else {
        script.line(5);
        y = 1.0;
    }
}

// Negative numbers and NaN pass through unchanged. Minus zero equals 0, so it too becomes 1.
inline void zero_to_one_guard(const Script& script, double in, double& y) {
    script.line(3);
    if (script.decide(0, in == 0)) {
        script.line(4);
        y = 1.0;
    } else {
        script.line(6);
        y = in;
    }
}

// A NaN in sel is not equal to 0, so it gives 0 just as a nonzero sel does.
inline void select_or_zero(const Script& script, double in, double sel, double& y) {
    script.line(3);
    if (script.decide(0, sel == 0)) {
        script.line(4);
        y = in;
    } else {
        script.line(6);
        y = 0.0;
    }
}

// One axis of the slicer: a chain of three ifs, each a line for the test and a line for the level.
inline double slice(const Script& script, double value, int line, int firstIf) {
    struct Level {
        double from;
        double level;
    };
    int index = firstIf;
    // The thresholds must run downwards, as the first one reached wins: 2 gives 3, 1.5 gives 1, -2
    // gives -1. NaN fails each test and falls through to -3.
    for (const auto [from, level] : {Level{2, 3}, Level{0, 1}, Level{-2, -1}}) {
        script.line(line);
        if (script.decide(index++, value >= from)) {
            script.line(line + 1);
            return level;
        }
        line += 2;
    }
    script.line(line + 1);
    return -3.0;
}

inline void four_level_slicer(const Script& script, double xin, double yin, double& xout, double& yout) {
    xout = slice(script, xin, /*line=*/3, /*firstIf=*/0);
    yout = slice(script, yin, /*line=*/13, /*firstIf=*/3);
}

inline void enabled_pass_through(const Script& script, double xin, double yin, double enable, double& xout,
                                 double& yout) {
    // Both outputs take this value together whenever enable is anything but exactly 1.
    constexpr double NO_POINT = -99.0;
    script.line(3);
    if (script.decide(0, enable == 1)) {
        script.line(4);
        xout = xin;
        script.line(5);
        yout = yin;
    } else {
        script.line(7);
        xout = NO_POINT;
        script.line(8);
        yout = NO_POINT;
    }
}

}  // namespace tarnwick::blocks::kernels
