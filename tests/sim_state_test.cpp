// Saving and restoring.
#include "host/program/counters.h"
#include "tests/support.h"

namespace tests {
namespace {

using SimState = ModuleTest;

mxArray complex_scalar(double re, double im) {
    mxArray array = scalar(re);
    array.imaginary = {im};
    return array;
}

// Records a run of 400 steps, then restarts once for every step, restores the state saved there
// and replays the rest. All replays together make 400 + 399 + ... + 1 = 80200 steps.
TEST_F(SimState, ARestoredRunGoesOnAsIfNeverInterrupted) {
    constexpr std::size_t STEPS = 400;  // into the second data symbol
    Block& chart = started(1);
    Counters counters(chart);
    chart.input("threshold").set(BURST_THRESHOLD);
    chart.input("CCvector").set(1, 6);
    // Outputs and test points are compared together, so a difference in the chart's inner state
    // shows up even while its outputs still agree. The list of points is fetched once and read
    // anew at each call.
    const auto observed = [&, points = simulation.test_points()] {
        Numbers values = outputs_of(chart);
        std::ranges::transform(points, std::back_inserter(values), &TestPoint::value);
        return values;
    };

    std::vector<mxArray> saved;
    std::vector<Numbers> inputs;
    std::vector<Numbers> expected;
    for (std::size_t index = 0; index < STEPS; ++index) {
        chart.input("AutoCorAmp").set(burst_amplitude(simulation.time));
        // The inputs are flattened in port order, the layout that `step` takes, so a replay does
        // not depend on the clock or on the counters.
        inputs.emplace_back();
        for (const Port& port : chart.inputs) {
            for (std::size_t element = 0; element < port.width(); ++element) {
                inputs.back().push_back(port.get(element));
            }
        }
        // Saving comes before the step, so `saved[n]` is the state that step n starts from and
        // `expected[n]` is what it leads to.
        saved.push_back(chart.save());
        simulation.step();
        expected.push_back(observed());
        counters.advance();
    }

    for (std::size_t from = 0; from < STEPS; ++from) {
        simulation.terminate();
        // Each replay begins from a newly started chart, so all it knows of the steps before
        // `from` must come from the restored state.
        simulation.start();
        chart.restore(saved[from]);
        for (std::size_t index = from; index < STEPS; ++index) {
            step(chart, inputs[index]);
            ASSERT_EQ(observed(), expected[index]) << "restored at " << from << ", step " << index;
        }
        ASSERT_EQ(debugger().reports[STATE_INCONSISTENCY].count, 0U) << "restored at " << from;
    }
}

TEST_F(SimState, EveryFunctionBlockKeepsItsOutputsAndItsFlag) {
    simulation.add_all_charts();
    simulation.start();
    // The first block is left out because the control chart has many more items than outputs and
    // one flag.
    for (const auto& block : std::span(simulation.blocks()).subspan(1)) {
        const std::string flag = "is_active_c" + show(Numbers{block->chartNumber}) + "_tarnwick";
        // Negative zero is used because `show` tells it apart from 0. If a block has a single
        // output of one element, the 2.5 set next replaces it.
        block->outputs.back().set(-0.0);
        block->outputs.front().set(2.5, block->outputs.front().width() - 1);
        const std::string outputs = show(outputs_of(*block));
        mxArray saved = block->save();
        EXPECT_EQ(field_of(saved, "chartChecksum").real,
                  command({text("sf_get_check_sum"), text("chart"), scalar(block->chartNumber)}).real);
        EXPECT_EQ(show(item_of(saved, flag)), "uint8 1x1 (0)");
        // `item_of` gives a reference into the saved state, so this edits the flag that the
        // restore below will read.
        item_of(saved, flag) = scalar(1, ArrayClass::uint8);

        // A step in between may overwrite the outputs, so that the restore has something to bring
        // back.
        block->send(METHOD_OUTPUTS);
        EXPECT_THAT(trace_of([&] { block->restore(saved); }), IsEmpty());
        EXPECT_EQ(show(outputs_of(*block)), outputs);
        // The flag becomes 1 once the outputs have run and returns to 0 on initializing, whatever
        // the restore had put there.
        for (const auto& [method, value] : {std::pair{METHOD_OUTPUTS, 1}, {METHOD_INITIALIZE, 0}}) {
            block->send(method);
            saved = block->save();
            EXPECT_THAT(item_of(saved, flag).real, ElementsAre(value));
        }
    }
}

TEST_F(SimState, DescribesItsItemsInEncodedTexts) {
    Lines texts;
    // The earlier `sf` function is captured by value, so the wrapper can note each text and still
    // let the real decoding go on.
    override_command("sf", "mxDecode", [&, sf = interpreter().functions.at("sf")](const Arguments& arguments) {
        texts.push_back(text_of(arguments.at(1)));
        return sf(arguments);
    });
    simulation.add_all_charts();
    simulation.start();

    mxArray saved = simulation.block_of(1).save();
    EXPECT_THAT(raw_state_of(saved).size, ElementsAre(60, 1));
    EXPECT_THAT(field_of(saved, "varInfo").size, ElementsAre(1, 60));
    Numbers srcIds;
    for (std::size_t index = 0; index < 60; ++index) {
        srcIds.push_back(field_of(field_of(saved, "varInfo"), "srcId", index).real.at(0));
    }
    // The ids stand in the order of the saved cells. The two zeros belong to
    // `is_active_c1_tarnwick` and `is_c1_tarnwick`, which have no id of their own.
    EXPECT_EQ(srcIds, (Numbers{409, 431, 539, 521, 463, 290, 291, 323, 410, 408, 523, 524, 537, 525, 533,
                               450, 479, 413, 312, 529, 438, 530, 526, 532, 441, 401, 272, 419, 465, 464,
                               423, 421, 425, 424, 536, 288, 289, 462, 461, 426, 262, 304, 261, 264, 305,
                               263, 266, 306, 265, 268, 307, 267, 269, 437, 445, 442, 0,   0,   182, 206}));
    // Sixty items at ten to a text make six texts. Id 272 is at index 26 in the list above, so its
    // entry is in `texts[2]`.
    ASSERT_EQ(texts.size(), 6U);
    const std::string fields = "'type','srcId','name','auxInfo'";
    EXPECT_THAT(texts[0], StartsWith("100 S1x10" + fields + R"({{M[1],M[409],T"DataStartFFTCB",},{M[1],M[431],T"MSR)"));
    EXPECT_THAT(texts[2], HasSubstr(R"(T"which_from_p2maxFreqPDaccumSEQ",},{M[3],M[272],T"AutoCorAmpOld",})"));
    EXPECT_THAT(texts[5], testing::EndsWith(R"(_COND_ON",},{M[8],M[0],T"is_active_c1_tarnwick",},)"
                                            R"({M[9],M[0],T"is_c1_tarnwick",},{M[9],M[182],T"is_Search_second_peak",},)"
                                            R"({M[9],M[206],T"is_Search_third_peak",}})"));

    simulation.block_of(2).save();
    // A block with few items needs one text, and its header gives the real count, here 1x3.
    EXPECT_EQ(texts.back(),
              "100 S1x3" + fields + R"({{M[1],M[8],T"x",},{M[1],M[5],T"y",},{M[8],M[0],T"is_active_c2_tarnwick",}})");
    // The same kind of description after decoding. Empty `auxInfo` matrices appear here although
    // the encoded text has nothing in their place.
    EXPECT_EQ(show(field_of(simulation.block_of(3).save(), "varInfo")),
              "struct 1x2 {type: double 1x1 (1), srcId: double 1x1 (5), name: char 1x1 y, auxInfo: double 0x0, "
              "type: double 1x1 (8), srcId: double 1x1 (0), name: char 1x21 is_active_c3_tarnwick, "
              "auxInfo: double 0x0}");
}

TEST_F(SimState, ConvertsWhatFits) {
    Block& block = started(3);
    const struct {
        mxArray y;
        mxArray flag;
        std::string restored;
    } cases[] = {
        {complex_scalar(1, 2), scalar(1.5), "(1) + i(2), uint8 1x1 (2)"},
        {scalar(7), scalar(300), "(7) + i(0), uint8 1x1 (255)"},
        {text("A"), scalar(NaN), "(65) + i(0), uint8 1x1 (0)"},
        {scalar(-3, ArrayClass::int16), scalar(1, ArrayClass::logical), "(-3) + i(0), uint8 1x1 (1)"},
        {scalar(0.25, ArrayClass::fixed_point), complex_scalar(-INF, 9), "(0.25) + i(0), uint8 1x1 (0)"},
    };
    for (const auto& each : cases) {
        mxArray saved = block.save();
        // The third cell is more than the block has items for. It is ignored, and the state saved
        // next has two cells again.
        raw_state_of(saved) = cell_column({each.y, each.flag, text("a cell too many")});
        block.restore(saved);
        saved = block.save();
        EXPECT_EQ(show(raw_state_of(saved)), "cell 2x1 {double 1x1 " + each.restored + "}");
    }
}

TEST_F(SimState, ABadCellStopsTheRestoreAndKeepsTheItemsBeforeIt) {
    Block& block = started(37);
    mxArray sparse = scalar(1);
    sparse.sparse = true;
    const std::pair<mxArray, std::string> cases[] = {
        {cell_column({}), "MATLAB expression 'yout' is not numeric.\n"},
        {struct_of({}), "MATLAB expression 'yout' is not numeric.\n"},
        {sparse, "'yout': Sparse matrices are not supported.\n"},
        {empty_matrix(), "Size mismatch for MATLAB expression 'yout'. Expected = 1x1 Actual = 0x0\n"},
        {numbers({1, 1, 2}, {1, 2}), "Size mismatch for MATLAB expression 'yout'. Expected = 1x1 Actual = 1x1x2\n"},
        {scalar(1, ArrayClass::int64), "Unsupported class type int64 for yout"},
        {mxArray{}, "Assertion failed: no array for 'yout'.\n"},
    };
    const ChartCallbackTable& table = *block.record.userData;
    for (const auto& [cell, message] : cases) {
        step(block, {3, 3});
        // The bad cell sits between two good ones, which shows where the restore stops.
        const mxArray state = cell_column({scalar(8), cell, scalar(1)});
        const std::string before = show(state);
        // The raw state goes straight to the table's function, so the chart's own checks are met
        // without the host's conversion in front of them.
        EXPECT_EQ(outcome_of([&] { table.setRawSimStateFcn(nullptr, &state); }), "ended: " + message);
        // The 8 was restored before the error. The 3 is what the step left, because the bad cell
        // never reached its output.
        EXPECT_THAT(outputs_of(block), ElementsAre(8, 3));
        EXPECT_EQ(show(state), before);
        EXPECT_EQ(live_array_count(), 0U);
    }

    const mxArray tooShort = cell_column({scalar(1), scalar(2)});
    const mxArray noCells = scalar(1);
    // Too few cells, an array that is no cell array, and a null pointer all fail an assertion. The
    // cast gives the list a single element type.
    for (const mxArray* state : {&tooShort, &noCells, static_cast<const mxArray*>(nullptr)}) {
        EXPECT_THAT(outcome_of([&] { table.setRawSimStateFcn(nullptr, state); }), HasSubstr("Assertion failed"));
    }
}

TEST_F(SimState, TheHostsSideCanRefuseOrFail) {
    Block& other = simulation.add(7);
    Block& block = started(5);
    const mxArray saved = block.save();
    const auto failure = [](const std::string& what) {
        return "ended: Stateflow Internal Error: \nError calling " + what + ".\n";
    };
    EXPECT_EQ(outcome_of([&] { other.restore(saved); }), failure("'chart_simctx_high2raw'"));
    // The outcome names only the call that failed. The actual reason stays with the interpreter.
    EXPECT_EQ(interpreter().lastError, "The saved state is another chart's.");
    // The method is sent here without a saved state being handed over first, and the conversion
    // refuses that too.
    EXPECT_EQ(outcome_of([&] { block.send(METHOD_SET_SIM_STATE); }), failure("'chart_simctx_high2raw'"));

    // A command that throws and one that returns an unusable array must lead to the same message.
    for (const Function& answer : {Function(fail), Function([](const Arguments&) { return mxArray{}; })}) {
        override_command("sfprivate", "chart_simctx_raw2high", answer);
        EXPECT_EQ(outcome_of([&] { block.save(); }), failure("'chart_simctx_raw2high'"));
    }
    for (const Function& answer : {Function(fail), Function([](const Arguments&) { return scalar(1); })}) {
        override_command("sf", "mxDecode", answer);
        EXPECT_EQ(outcome_of([&] { block.save(); }), failure("'mxDecode' for encoded struct array"));
    }
    EXPECT_EQ(live_array_count(), 0U);

    // Without this flag the block refuses to save before any of the commands overridden above
    // matters.
    block.record.flags &= ~BLOCK_FLAG_SIM_STATE_FIELD;
    EXPECT_THAT(outcome_of([&] { block.save(); }), HasSubstr("is not set up to save"));
}

TEST_F(SimState, TheControlChartReplaysItsStatesAndRebuildsItsFlagsOnTheNextStep) {
    Block& chart = started(1);
    mxArray saved = chart.save();
    item_of(saved, "is_active_c1_tarnwick") = scalar(1);
    item_of(saved, "is_c1_tarnwick") = scalar(5);
    item_of(saved, "is_Search_third_peak") = scalar(2);  // counts although its superstate is not active
    raw_state_of(saved).children.push_back(struct_of({{"note", text("kept")}}));
    // The extent has to be raised together with the added child, or the array would claim 60 cells
    // and hold 61.
    raw_state_of(saved).size = {61, 1};
    // Restoring walks through all the chart's states and reports each as on or off. With these
    // values states 18 and 4 are on.
    EXPECT_EQ(story_of([&] { chart.restore(saved); }),
              "activate chart, off 9, off 7, off 0, off 1, off 15, off 12, off 13, off 11, off 14, off 20, off 17, "
              "on 18, off 16, off 19, off 2, off 6, off 30, off 29, off 8, on 4, off 10, off 3");
    // The restore leaves this flag at 0, and the step that follows works it out from the restored
    // states.
    EXPECT_EQ(test_point("END"), 0);
    simulation.step();
    EXPECT_EQ(test_point("END"), 1);
    EXPECT_EQ(test_point("Found_third_peak_max1ANDmax2"), 1);

    // The replay takes its time from the latest method that set it, and the kept cell is replaced, not added.
    for (const int method : {METHOD_ENABLE, METHOD_DISABLE}) {
        // The method's own number serves as the time, so the two rounds differ and the number can
        // be recognized in the hook line.
        simulation.time = method;
        chart.send(method);
        const Lines replay = trace_of([&] { chart.restore(saved); });
        // One hook for the chart and 22 for its states, framed by two lines before and two after,
        // make 27.
        ASSERT_EQ(replay.size(), 27U);
        EXPECT_THAT((Lines{replay[0], replay[1], replay[2], replay[25], replay[26]}),
                    ElementsAre("debug_animation_on", "debug_set_animation_flag 0",
                                "debug_hook 0 0 0 1 1 2 0 255 0 0 " + std::to_string(method) + " 1",
                                "debug_set_animation_flag 1", "debug_select_active_objects 0 0 0"));
        EXPECT_EQ(live_array_count(), 1U);
    }

    // The items are read before the replay starts, so a bad one must end the restore without a
    // single trace line.
    item_of(saved, "max_CC") = empty_matrix();
    EXPECT_THAT(trace_of([&] { EXPECT_THAT(outcome_of([&] { chart.restore(saved); }), HasSubstr("'max_CC'")); }),
                IsEmpty());
}

}  // namespace
}  // namespace tests
