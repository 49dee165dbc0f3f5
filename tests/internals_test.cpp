// What no call of `mexFunction` can reach, tested on a copy of the module's code linked into this program.
#include "charts/common/machine_values.h"
#include "charts/control/functions.h"
#include "host/glue/mex_function.h"
#include "machine/registry.h"
#include "tests/support.h"

namespace tests {
namespace {

using namespace tarnwick::control;

// The dispatcher is called directly on a block that has had no start, with chart number 41, method
// 112 and no data. Both numbers come back in the text: 41 inside the function name, 112 in the
// last line.
TEST(Internals, AChartRefusesAMethodThatIsNotRoutedByNumber) {
    HostBlock block;
    EXPECT_EQ(outcome_of([&] { tarnwick::tarnwick_method_dispatcher(block, 41, 112, nullptr); }),
              "ended: Stateflow Internal Error:\nError calling c41_tarnwick_method_dispatcher.\n"
              "Can't handle method 112.\n");
}

// The hooks show when the event changes during one outputs call. The first hook line still carries
// the caller's 7, the last one carries 255 in the same place, and afterwards the variable holds 7
// again. So the switch falls between the first and the last hook, and the restoring comes after
// the last.
TEST(Internals, AStepRunsWithoutEventAndGivesTheCallersBack) {
    Simulation simulation(mexFunction);
    simulation.add(1);
    simulation.add(5);
    simulation.start();
    // Set after the start and only once for both blocks: the first block has to put 7 back, or the
    // first hook of the second block would already differ.
    tarnwick::currentEvent = 7;
    for (const auto& block : simulation.blocks()) {
        const Lines hooks = starting_with(trace_of([&] { block->send(METHOD_OUTPUTS); }), "debug_hook");
        EXPECT_THAT(hooks.front(), testing::EndsWith(" 7 0 0 0 1"));
        EXPECT_THAT(hooks.back(), testing::EndsWith(" 255 0 0 0 1"));
        EXPECT_EQ(tarnwick::currentEvent, 7);
    }
    // There is no fixture here, so the test itself ends the simulation and resets the interpreter
    // for the tests that follow.
    simulation.terminate();
    reset_interpreter();
}

TEST(Internals, ControlFunctions) {
    // Folds both results into one number so that they fit the table's single result: 11 is found
    // with which = 1, 10 is found with which = 0, and 1 is not found with which = 1.
    const auto decide = [](double a, double b, double c, double d) {
        const auto [found, which] = SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound(a, b, c, d);
        return 10 * found + which;
    };
    // Fills elements 0, 1 and 10 of the eleven and leaves the rest 0, then keeps only the index
    // from the result. The 5 and 3 are the values carried in from before: at counter 10 no case
    // applies and the 3 comes back unchanged.
    const auto search = [](double counter, double first, double second, double last) {
        return FinalTOCalc(counter, {first, second, 0, 0, 0, 0, 0, 0, 0, 0, last}, 5, 3).maxCC_idx;
    };
    // Each story is a piece of the trace, so it may start or stop anywhere inside the call. A
    // number after "switch" names the branch taken, and 0 means that no case matched, which is
    // also where NaN ends up. What that default returns differs by function:
    // SetMUX_DivisionSourceSEQ(11, 0, 7) hands back its last argument, 7, while
    // SetLoad_freqPD_CB(10, 3, 3) gives 0. NaN in a comparison makes it false: search(0, NaN, 1,
    // 0) takes the else branch and yields index 1.
    const struct {
        std::function<double()> call;
        double result;
        std::string story;
    } cases[] = {
        // clang-format off
        {[] { return reset_control(4.7, 6); }, 1, "switch0=3, line 16, if2=1, line 17, line -64"},
        {[] { return reset_control(13, NaN); }, 0, "switch0=10, line 58, if9=0, line 61, line -64"},
        {[] { return reset_control(NaN, 6); }, 0, "switch0=0, line 64, line -64"},
        {[] { return produceCBcontrol(5, 4); }, 0, "call 31, line 3, if0=0, line 6, line -6"},
        {[] { return produceSEQcontrol(5, 0.5, 4); }, 0.5, "call 32, line 2, if0=0, line 5, line -5"},
        {[] { return produceSEQcontrol_ON_OFF(5, 0.5, 5, 5); }, 1, "call 33, line 2, if0=1, line 3, line -7"},
        {[] { return produceSEQcontrol_ON_OFF(5, 0.5, 4, 6); }, 0.5, "if0=0, line 4, if1=0, line 7, line -7"},
        {[] { return SetEnable_Sym1FreqPDaccumSEQ(4, 0, 7); }, 1, "line 3, if0=1, line 4, if1=1, line 5, line -16"},
        {[] { return SetEnable_Sym1FreqPDaccumSEQ(9, 0, 7); }, 7, "line 9, if2=1, line 10, if3=0, line 13, line -16"},
        {[] { return SetEnable_Sym1FreqPDaccumSEQ(4.5, 0, 7); }, 7, "line 9, if2=0, line 16, line -16"},
        {[] { return SetLoad_freqPD_CB(10, 3, 3); }, 0, "switch0=0, line 16, line -16"},
        {[] { return SetMUX_DivisionSourceSEQ(11, 0, 7); }, 7, "switch0=0, line 16, line -16"},
        {[] { return SetMUX_vectoring_cordicSEQ(13, 0, 1, 0); }, 3, "switch0=4, line 22, if3=1, line 23, line -28"},
        {[] { return SetMUX_vectoring_cordicSEQ(11, 5, 7, 5); }, 7, "switch0=0, line 28, line -28"},
        {[] { return SetReset_freqoffset_counter(11, 2, 9); }, 1, "switch0=2, line 10, if1=1, line 11, line -29"},
        {[] { return SetReset_freqoffset_counter(10, 2, 2); }, 0, "switch0=0, line 29, line -29"},
        {[] { return SetMUXparacordic(2.9, 2, 9); }, 8,
         "line 2, line 3, if0=1, line 4, integer \"max_crosscor_idx\" 2.9, switch0=9, line 22, line -31"},
        {[] { return SetMUXparacordic(11, 2, 9); }, 0, "switch0=0, line 28, line -31"},
        {[] { return SetMUXparacordic(3, 1, 9); }, 9, "call 25, line 2, line 3, if0=0, line 31, line -31"},
        {[&] { return search(0, 2, 1, 0); }, 0, "switch0=1, line 4, if0=1, line 5, line 6, line -85"},
        {[&] { return search(0, NaN, 1, 0); }, 1, "switch0=1, line 4, if0=0, line 8, line 9, line -85"},
        {[&] { return search(9, 0, 0, 6); }, 10, "switch0=10, line 76, if9=1, line 77, line 78, line -85"},
        {[&] { return search(10, 9, 9, 9); }, 3, "integer \"counter\" 10, switch0=0, line 84, line 85, line -85"},
        {[&] { return decide(2, 5, 5, 0); }, 11,
         "line 2, condition0=0, condition1=0, condition2=1, chain0=1, if0=1, line 3, "
         "line 8, condition4=0, condition5=0, chain1=0, if1=0, line 11, line -11"},
        {[&] { return decide(2, 5, 3, 2); }, 10, "condition5=1, chain1=1, if1=1, line 9, line -11"},
        {[&] { return decide(2, 0, 3, 0); }, 11, "condition3=1, chain0=1"},
        {[&] { return decide(2, 5, 3, 4); }, 1, "condition3=0, chain0=0, if0=0, line 5"},
        {[] { return SetSym1TOconditions(0.5, 5, 0)[0]; }, 26, "integer \"which\" 0.5, switch0=1, line 4, line 11"},
        {[] { return SetSym1TOconditions(1, 5, 0)[10]; }, 10, "switch0=2, line 6, line 11"},
        {[] { return SetSym1TOconditions(NaN, 5, 0)[1]; }, 88, "switch0=0, line 8, line 11, line 12"},
        // clang-format on
    };
    for (const auto& each : cases) {
        // The result is checked inside the traced lambda, so a single call serves both checks. The
        // story is also the failure message, because the lambdas in the table have no names.
        EXPECT_THAT(story_of([&] { EXPECT_EQ(each.call(), each.result) << each.story; }), HasSubstr(each.story));
    }
}

TEST(Internals, AFrameOrdersItsVariablesByRoleAndNotByNumber) {
    const Lines trace = trace_of([] { FinalTOCalc(0, {}, 0, 0); });
    std::string order;
    for (const std::string& line : starting_with(trace, "debug_push_data_address")) {
        // Cuts the variable's number out of the end of the line: from "... 117 &" the last five
        // characters are "117 &", and the first four of them are "117 ". This works only for
        // numbers of three digits followed by a one-character address.
        order += line.substr(line.size() - 5, 4);
    }
    EXPECT_EQ(order, "117 115 116 114 113 112 ");
    const Lines symbols = starting_with(trace_of([] { SetSym1TOconditions(0, 0, 0); }), "debug_scope_add_symbol");
    // An assertion rather than an expectation, because the lines below index up to 16 and would
    // read past the end of a shorter list.
    ASSERT_EQ(symbols.size(), 17U);
    EXPECT_THAT(symbols[2], HasSubstr("\"offset\""));
    EXPECT_THAT(symbols[3], HasSubstr("\"load_freqPD_CB_CONDITION9\""));
    EXPECT_THAT(symbols[16], HasSubstr("\"which\""));
}

}  // namespace
}  // namespace tests
