// The 39 function blocks: what they compute and what they report.
#include <cmath>
#include <cstring>

#include "platform/numbers.h"
#include "tests/support.h"

namespace tests {
namespace {

using Blocks = ModuleTest;

// Entry k of the table, from 1, is k - ki.
Numbers lookup_inputs(double counter) {
    // Each pair is a real and an imaginary part, so 64 entries give 128 numbers and the counter is
    // the 129th. Entry counter + 1 is looked up: 62.7 becomes 63.7, is truncated to 63 and yields
    // 63 - 63i.
    Numbers inputs;
    for (int entry = 1; entry <= 64; ++entry) {
        inputs.insert(inputs.end(), {1.0 * entry, -1.0 * entry});
    }
    inputs.push_back(counter);
    return inputs;
}

// Results are compared as text, because NaN equals nothing and 0.0 == -0.0 would hide a wrong
// sign. An example for charts 2 and 36: with inputs -inf, 1 and angle 0 the first output is -inf *
// 1 - 1 * 0 = -inf, the second -inf * 0 + 1 * 1 = nan.
TEST_F(Blocks, EveryInstanceComputesItsKindsFunction) {
    // The next double after 1, 1 + 2^-52, shows that the comparison with 1 is exact: it has to
    // count as different from 1, which gives 1 from chart 5 and -99 from chart 38.
    const double aboveOne = std::nextafter(1.0, 2.0);
    const struct {
        std::vector<int> charts;
        std::vector<std::pair<Numbers, std::string>> cases;
    } kinds[] = {
        {{2, 36},
         {{{3, 4, 0}, "3 4"},
          {{-0.0, 0, 0}, "0 0"},
          {{-0.0, -0.0, 0}, "0 0"},
          {{-INF, 1, 0}, "-inf nan"},
          {{1, 1, INF}, "nan nan"},
          {{1, 1, NaN}, "nan nan"}}},
        {{3, 8, 11, 14, 17, 20, 23, 32, 33, 34, 35},
         {{lookup_inputs(0), "1 -1"}, {lookup_inputs(62.7), "63 -63"}, {lookup_inputs(63.5), "64 -64"}}},
        {{4, 6, 9, 12, 15, 18, 21, 24, 25, 26, 27},
         {{{1, -2, INF, -0.1}, "1"},
          {{1, 2, 1, -2}, "0"},
          {{-1, 2, 1, 2}, "0"},
          {{0, 0, -0.0, -0.0}, "1"},
          {{0, 1, 5e-324, 1}, "0"},
          {{NaN, 1, NaN, 1}, "0"},
          {{1, NaN, 1, 0}, "0"}}},
        {{5, 7, 10, 13, 16, 19, 22, 28, 29, 30, 31}, {{{1}, "0"}, {{0}, "1"}, {{aboveOne}, "1"}, {{NaN}, "1"}}},
        {{37}, {{{2, 1.999}, "3 1"}, {{-0.0, -0.5}, "1 -1"}, {{-2, -2.0000001}, "-1 -3"}, {{NaN, INF}, "-3 3"}}},
        {{38}, {{{-0.0, NaN, 1}, "-0 nan"}, {{1, 2, aboveOne}, "-99 -99"}, {{1, 2, NaN}, "-99 -99"}}},
        {{39}, {{{0}, "1"}, {{-0.0}, "1"}, {{NaN}, "nan"}, {{-7}, "-7"}}},
        {{41}, {{{-0.0, -0.0}, "-0"}, {{NaN, 0}, "nan"}, {{-5, 1}, "0"}, {{5, NaN}, "0"}}},
    };
    simulation.add_all_charts();
    simulation.start();
    for (const auto& kind : kinds) {
        for (const int chart : kind.charts) {
            for (const auto& [inputs, expected] : kind.cases) {
                EXPECT_EQ(show(step(simulation.block_of(chart), inputs)), expected) << chart << ": " << show(inputs);
            }
        }
    }
}

// A trip through an x87 register would set the quiet bit.
TEST_F(Blocks, AValueThatIsPassedThroughKeepsEveryBit) {
    // Sign and exponent bits are set, the quiet bit is clear and the rest is not 0. Quieting it
    // would turn the leading FFF0 into FFF8.
    constexpr std::uint64_t SIGNALLING_NAN = 0xFFF0000000000123;
    for (const int chart : {3, 38, 39, 41}) {
        Block& block = started(chart);
        // The last input decides what is passed through: chart 38 needs 1, chart 41 needs 0, and
        // for chart 3 a counter of 0 picks the first entry. Chart 39 has a single input, so this
        // must come before the copy, or it would overwrite the NaN.
        block.inputs.back().set(chart == 38 ? 1 : 0);
        std::memcpy(block.inputs.front().buffer(), &SIGNALLING_NAN, sizeof SIGNALLING_NAN);
        block.send(METHOD_OUTPUTS);
        EXPECT_EQ(std::memcmp(block.outputs.front().buffer(), &SIGNALLING_NAN, sizeof SIGNALLING_NAN), 0) << chart;
    }
}

// Math libraries differ in their last bits, so the expected values start from the platform's own.
TEST_F(Blocks, RotationRoundsEachProductBeforeAddingIt) {
    Block& block = started(2);
    for (const double theta : {0.1, -2.5, 1e6, 1e300}) {
        // Exactly these two products cancel when rounded; a fused or wider sum would leave a remainder.
        const double cosine = muDoubleScalarCos(theta);
        const double sine = muDoubleScalarSin(theta);
        EXPECT_EQ(step(block, {sine, cosine, theta})[0], 0.0) << theta;
        EXPECT_THAT(step(block, {2, 0, theta}), ElementsAre(2 * cosine, 2 * sine));
    }
    // The sine of 0.5 is written out here, so that a wrong platform function cannot merely agree
    // with itself.
    EXPECT_NEAR(step(block, {0, 1, 0.5})[0], -0.479425538604203, 1e-15);
}

TEST_F(Blocks, Chart17RoundsItsCounterToSingleButAddsInDouble) {
    Block& block = started(17);
    // Singles between 4 and 8 lie about 4.8e-7 apart, so 4.99999999 becomes 5, and 5 + 1 picks
    // entry 6.
    EXPECT_THAT(step(block, lookup_inputs(4.99999999)), ElementsAre(6, -6));
    // 1 - 2^-24 fits a single exactly. In double the sum stays just below 2 and truncates to 1; in
    // single it would round to 2.
    EXPECT_THAT(step(block, lookup_inputs(1 - 0x1p-24)), ElementsAre(1, -1));
}

TEST_F(Blocks, AStepMakesItsCallsInOrder) {
    debug_register_machine("another", "sfun", false, 0, {});  // so that the three numbers differ
    simulation.add(5);
    simulation.add(7);
    Block& block = started(41);
    // Leaves 7 in the output, which the traced step notes as its second data value before it
    // computes a new one.
    step(block, {7, 0});
    simulation.time = 0.25;
    EXPECT_EQ(trace_of([&] {
                  step(block, {-3, 1});
              }),
              lines_of(R"(
        debug_hook 1 2 0 1 1 0 39 255 0 0 0.25 1
        coverage_note_data_value 1 2 0 0 -3
        coverage_note_data_value 1 2 0 1 7
        coverage_note_data_value 1 2 0 2 1
        debug_hook 1 2 0 1 1 3 39 255 0 0 0.25 1
        debug_scope_enter 5 0
        debug_scope_add_symbol "nargout" & &
        debug_scope_add_symbol "nargin" & &
        debug_scope_add_symbol "y" & &
        debug_scope_add_symbol "sel" & &
        debug_scope_add_symbol "in" & &
        coverage_note_eml 1 2 0 0 0 0 0
        debug_eml_line 1 2 0 0 255 3 0.25 0
        coverage_note_eml 1 2 0 1 0 0 0
        debug_eml_line 1 2 0 0 255 6 0.25 0
        debug_eml_line 1 2 0 0 255 -6 0.25 0
        debug_scope_leave
        debug_hook 1 2 0 1 1 999 39 255 0 0 0.25 1
        debug_check_state_consistency 1 2 0)"));
}

TEST_F(Blocks, KernelsReportTheirLinesAndDecisions) {
    const struct {
        int chart;
        Numbers inputs;
        std::string story;
    } cases[] = {
        {2, {1, 2, 3}, "line 2, line 3, line 4, line 5, line -5"},
        {3, lookup_inputs(1.5), "line 2, integer \"\" 2.5, integer \"\" 2.5, line -2"},
        {4, {1, 1, 1, 1}, "line 2, condition0=1, condition1=1, chain0=1, if0=1, line 3, line -5"},
        {4, {1, 1, 1, 0}, "line 2, condition0=1, condition1=0, chain0=0, if0=0, line 5, line -5"},
        {4, {NaN, 1, 1, 1}, "line 2, condition0=0, chain0=0, if0=0, line 5, line -5"},
        {5, {1}, "line 2, if0=1, line 3, line -5"},
        {5, {2}, "line 2, if0=0, line 5, line -5"},
        {37, {2, -3}, "line 3, if0=1, line 4, line 13, if3=0, line 15, if4=0, line 17, if5=0, line 20, line -20"},
        {37,
         {-1, 1},
         "line 3, if0=0, line 5, if1=0, line 7, if2=1, line 8, line 13, if3=0, line 15, if4=1, line 16, line -20"},
        {38, {1, 2, 1}, "line 3, if0=1, line 4, line 5, line -8"},
        {38, {1, 2, 0}, "line 3, if0=0, line 7, line 8, line -8"},
        {39, {0}, "line 3, if0=1, line 4, line -6"},
        {39, {1}, "line 3, if0=0, line 6, line -6"},
    };
    simulation.add_all_charts();
    simulation.start();
    for (const auto& each : cases) {
        // A condition that is skipped leaves no trace: with NaN as its first input chart 4 reports
        // no condition1. A negative line is the last one before the return.
        EXPECT_EQ(story_of([&] { step(simulation.block_of(each.chart), each.inputs); }),
                  "step, call 0, " + each.story + ", return");
    }
    EXPECT_EQ(debugger().reports[NON_INTEGER].count, 2U);
}

TEST_F(Blocks, ALookupOutOfBoundsStopsTheStepWhereItIs) {
    const std::string stop = "trapped: Simulation stopped due to out of bounds error.";
    Block& other = simulation.add(5);
    Block& block = started(3);
    for (const bool debugging : {true, false}) {
        // Leaves 9 and -9 in the outputs, which the trapped steps below must not touch.
        step(block, lookup_inputs(8));
        // 64 asks for entry 65 and -1 for entry 0, while -0.5 gives 0.5, which truncates to 0.
        // 2^32 + 1 must not wrap to 32 bits, where it would be the valid entry 1.
        for (const double counter : {64.0, -1.0, -0.5, NaN, INF, 0x1p32}) {
            const Lines trace =
                trace_of([&] { EXPECT_EQ(outcome_of([&] { step(block, lookup_inputs(counter)); }), stop); });
            EXPECT_THAT(trace.back(), testing::MatchesRegex("debug_check_index 0 1 0 \"preamble\" .* 1 64 1 0"));
            EXPECT_THAT(outputs_of(block), ElementsAre(9, -9));
        }
        // The index check is the last call of a trapped step, so the step's scope is not left: six
        // counters leave six scopes behind while debugging is on.
        EXPECT_EQ(debugger().outerScopes.size(), debugging ? 6U : 0U);
        EXPECT_EQ(debugger().reports[ARRAY_BOUNDS].count, 6U);
        other.send(METHOD_TERMINATE);  // turns debugging off
    }

    // A new start must compute again and find none of the abandoned scopes.
    simulation.terminate();
    simulation.start();
    EXPECT_THAT(step(block, lookup_inputs(1)), ElementsAre(2, -2));
    EXPECT_THAT(debugger().outerScopes, IsEmpty());
}

TEST_F(Blocks, TheDebuggerSeesLocalsAsTheyAreInTheMiddleOfAStep) {
    simulation.add_all_charts();
    simulation.start();
    const auto seen = [&](int chart, const Numbers& inputs, int line, const auto& look) {
        std::string value;
        set_trace([&](std::string_view call) {
            // The time stands after the line number in the call's text, so this match works only
            // while the simulation time is 0. If the line never comes, the result is an empty
            // string.
            if (call.starts_with("debug_eml_line") && call.ends_with(" 255 " + std::to_string(line) + " 0 0")) {
                value = show(look());
            }
        });
        step(simulation.block_of(chart), inputs);
        // The callback refers to local variables of this lambda and must be gone before they are.
        set_trace({});
        return value;
    };
    const auto symbol = [](const char* name) { return [name] { return read_symbol(name); }; };
    EXPECT_EQ(seen(2, {3, 4, 0}, 2, symbol("result")), "double 2x1 (0 0)");
    EXPECT_EQ(seen(2, {3, 4, 0}, 3, symbol("rot_matrix")), "double 2x2 (1 0 -0 1)");
    EXPECT_EQ(seen(2, {3, 4, 0}, 5, symbol("x")), "double 1x1 (3)");
    EXPECT_EQ(seen(2, {3, 4, 0}, 5, symbol("y")), "double 1x1 (0)");
    EXPECT_EQ(seen(2, {3, 4, 0}, 2, symbol("nargin")), "double 1x1 (3)");
    EXPECT_EQ(seen(2, {3, 4, 0}, 2, symbol("nargout")), "double 1x1 (2)");
    EXPECT_EQ(seen(17, lookup_inputs(2.5), 2, symbol("counter")), "single 1x1 (2.5)");
    EXPECT_EQ(seen(17, lookup_inputs(2), -2, symbol("y")), "double 1x1 (3) + i(-3)");
    EXPECT_THAT(seen(17, lookup_inputs(2), 2, symbol("preamble")),
                testing::AllOf(StartsWith("double 1x64 (1 2 3 "), HasSubstr(" 64) + i(-1 -2 ")));
    // The port itself changes only after the scope is left.
    EXPECT_EQ(seen(2, {8, 9, 0}, -5, [] { return read_datum({0, 1, 0}, 0); }), "double 1x1 (3)");
}

}  // namespace
}  // namespace tests
