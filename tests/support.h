#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "host/runtime/codegen.h"
#include "host/runtime/debugger.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/trace.h"
#include "host/simulation/module.h"
#include "host/simulation/simulation.h"
#include "platform/callback_table.h"

namespace tests {

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Lines = std::vector<std::string>;
using Numbers = std::vector<double>;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INF = std::numeric_limits<double>::infinity();

// Numbers as text, in which -0 differs from 0 and NaN equals NaN.
std::string show(const Numbers& numbers);
// An array as text: "double 1x2 (1 2)", "char 1x1 y", "struct 1x1 {base: double 1x1 (10), ...}".
std::string show(const mxArray& array);

// The lines of a text, without their indentation and without empty ones.
Lines lines_of(const std::string& text);
Lines starting_with(const Lines& lines, const std::string& prefix);

// How `work` ended: "ok", "trapped: " and the error status, or "ended: " and the call's error.
std::string outcome_of(const std::function<void()>& work);

// The trace of `work`.
Lines trace_of(const std::function<void()>& work);

// A trace cut down to its story: hooks as "during 9" or "test T21", notes as "22=1" or "decide 4 11 1 2",
// lines as "line 4". The signal-range notes that open a step, and what frames a function, are left out.
std::string story_of(const std::function<void()>& work);

// A freshly loaded module and an empty model. Every test must leave no array alive and the module unlocked.
class ModuleTest : public testing::Test {
protected:
    void TearDown() override;

    // Adds a block and starts the simulation.
    Block& started(double chart);
    mxArray command(const Arguments& arguments) { return call_command(module.entry(), arguments); }

    // One step of a block whose inputs are given as one row of numbers, in port order. Gives its outputs so.
    static Numbers step(Block& block, const Numbers& inputs);
    static Numbers outputs_of(const Block& block);

    double test_point(std::string_view name) const;

    Module module;
    Simulation simulation{module.entry()};
};

// A saved item of a state that `Block::save` gave.
mxArray& item_of(mxArray& saved, const std::string& name);
mxArray& raw_state_of(mxArray& saved);

// Makes a command of one of the interpreter's functions answer otherwise. The others go on as before.
void override_command(const std::string& function, const std::string& command, Function answer);
mxArray fail(const Arguments& arguments);

// The amplitude of a burst in which both windows have their larger peak at count 5 and a smaller one at 2.
double burst_amplitude(double step);
inline constexpr double BURST_THRESHOLD = 5;

}  // namespace tests
