// Chart 1. States, data and functions appear in the stories by their debugger numbers.
#include "host/program/counters.h"
#include "tests/support.h"

namespace tests {
namespace {

// Drives chart 1 through its states and compares active states, outputs, test points and debugger
// traces with fixed expectations. Tests either set the counter and the amplitude by hand, or run a
// closed loop in which the counters follow the chart's outputs. The usual pattern is to run the
// burst up to a named state and then take over by hand. States that a burst does not lead to are
// reached by saving the chart, changing items and restoring it. The simulation, the debugger and
// the chart's inputs are shared by the helpers, so an input keeps its value until something sets
// it again.
class Control : public ModuleTest {
protected:
    Control() { chart.input("threshold").set(BURST_THRESHOLD); }

    // The counters are not advanced here, so the other counter inputs keep what they last had.
    void step_with(double counter, double amplitude) {
        chart.input("ctrl_counter").set(counter);
        chart.input("AutoCorAmp").set(amplitude);
        simulation.step();
    }

    std::string story_with(double counter, double amplitude) {
        return story_of([&] { step_with(counter, amplitude); });
    }

    // Runs the burst in a closed loop.
    void burst_step() {
        // The amplitude belongs to the time before the step. The counters move after it, so the
        // chart meets their new values one step later.
        chart.input("AutoCorAmp").set(burst_amplitude(simulation.time));
        simulation.step();
        counters.advance();
    }

    void run_to(std::string_view state) {
        // Matching by prefix lets "Search_third_peak" stop at its substate
        // "Search_third_peak.No_third_peak". No step is taken if the chart is already there.
        while (!simulation.active_state().starts_with(state)) {
            // Bounds the loop if the state is never reached. The assertion leaves this helper
            // only; the calling test goes on.
            ASSERT_LT(simulation.time, 1000);
            burst_step();
        }
    }

    void restore_with(const std::map<std::string, double>& items) {
        // Starts from the chart's present state, so the items that are not named keep their
        // current values.
        mxArray saved = chart.save();
        for (const auto& [name, value] : items) {
            item_of(saved, name) = scalar(value);
        }
        chart.restore(saved);
    }

    // Has to be declared before the counters, which are built from it.
    Block& chart = started(1);
    Counters counters{chart};
};

// The first symbol has count 0 at step 40, final timing at 134, initialization at 145, the pilot at 220, four
// data symbols at 300, 380, 460 and 540, and the next pilot at 620. The larger peak at count 5 moves the
// trigger counts by 2, and the largest correlation is at index 7.
TEST_F(Control, CarriesABurstThroughEveryPhase) {
    // Each entry lists the steps at which a value changed, as step:value, counted from an initial
    // 0. "15:1 50:0" means 1 from step 15 through step 49 and 0 from step 50 on.
    const std::map<std::string, std::string> expected{
        {"state",
         "0:No_first_peak 2:Found_first_peak 9:Align_to_pk2search_range 14:Search_second_peak.No_second_peak "
         "17:Search_second_peak.Found_second_peak_max1ANDmax2 18:Search_second_peak.No_second_peak "
         "20:Search_second_peak.Found_second_peak_max1ANDmax2 21:Align_to_pk3search_range "
         "30:Search_third_peak.No_third_peak 33:Search_third_peak.Found_third_peak_max1ANDmax2 "
         "34:Search_third_peak.No_third_peak 36:Search_third_peak.Found_third_peak_max1ANDmax2 "
         "37:Check_preamble_found 38:Sym1TO_conditions 39:TO_FCOsym1_calc 133:Final_TO_FCOcalc "
         "144:Initialization_final_decoding 219:Pilot_final_decoding 299:Data_final_decoding 619:Pilot_final_decoding"},
        {"clear_pk2max1CB", "0:1 10:0 17:1 18:0 20:1"},
        {"clear_pk2max2CB", "0:1 10:0 17:1 18:0 20:1"},
        {"reset",
         "0:1 3:0 9:1 10:0 14:1 15:0 21:1 22:0 30:1 31:0 37:1 40:0 133:1 134:0 144:1 145:0 219:1 220:0 299:1 300:0 "
         "379:1 380:0 459:1 460:0 539:1 540:0 619:1 620:0"},
        {"enable_Sym1FreqPDaccumSEQ", "15:1 50:0"},
        {"enable_crosscorrSEQ", "61:1 125:0"},
        {"DataStartFFTCB", "67:1 68:0"},
        {"enable_Sym2FreqPDaccumSEQ", "93:1 125:0"},
        {"MSR_reset", "0:1 2:0"},
        {"reset_freqoffset_counterCB",
         "64:1 65:0 147:1 148:0 227:1 228:0 307:1 308:0 387:1 388:0 467:1 468:0 547:1 548:0"},
        {"start_crosscor_from_freqcompensatedSEQ", "66:1 130:0"},
        {"load_freqPD_CB", "55:1 56:0 147:1 148:0"},
        {"MUX_vectoring_cordicSEQ", "52:1 144:2 220:3"},
        {"max_CC_idx", "134:1 135:2 140:7"},
        {"MUX_paracordicSEQ", "147:3"},
        {"enable_data_counterCB", "300:1 301:0 380:1 381:0 460:1 461:0 540:1 541:0"},
        {"enable_decoder_outputSEQ", "308:1 372:0 388:1 452:0 468:1 532:0 548:1 612:0"},
        {"enable_pilot_counterCB", "220:1 221:0 620:1 621:0"},
        {"reset_pilot_counterCB", "145:1 220:0"},
        {"reset_data_counterCB", "220:1 300:0 620:1"},
        {"reset_pilotFFT_idxCB", "224:1 225:0 304:1 305:0 384:1 385:0 464:1 465:0 544:1 545:0"},
        {"start_FFTCB", "150:1 151:0 230:1 231:0 310:1 311:0 390:1 391:0 470:1 471:0 550:1 551:0"},
        {"enable_update_channelSEQ", "226:1 290:0"},
        {"enable_freqoffset_counterSEQ", "64:1"},
        {"MUX_DivisionSourceSEQ", "300:1 620:0"},
    };
    // The index moves to 2 for the first 3 and to 7 for the first 4. The equal values at 3 and 8
    // do not move it on, and neither does the NaN at 5.
    for (std::size_t index = 0; const double value : {1.0, 1.0, 3.0, 3.0, 2.0, NaN, 0.0, 4.0, 4.0, 0.0, 0.0}) {
        chart.input("CCvector").set(value, index++);
    }

    std::map<std::string, std::string> changes;
    std::map<std::string, std::string> latest;
    // The last expected change is at step 621, so 623 steps go just past it.
    for (int done = 0; done < 623; ++done) {
        burst_step();
        const auto note = [&](const std::string& name, const std::string& value) {
            // A name seen for the first time starts at "0", and exchange stores the new value
            // while it returns the old one. An output that is 0 at first therefore adds nothing
            // until it changes.
            if (value != std::exchange(latest.try_emplace(name, "0").first->second, value)) {
                changes[name] += (changes[name].empty() ? "" : " ") + std::to_string(done) + ":" + value;
            }
        };
        note("state", std::string(simulation.active_state()));
        for (const Port& output : chart.outputs) {
            note(output.name, show(Numbers{output.get()}));
        }
    }
    // An output that never leaves 0 has no entry, so an unexpected change shows up as an extra
    // key.
    EXPECT_THAT(changes, testing::ContainerEq(expected));
    EXPECT_EQ(test_point("max_CC"), 4);
    EXPECT_THAT(debugger().reports, testing::Each(testing::Field(&Report::count, 0)));

    simulation.terminate();
    std::string exported;
    for (const auto& [name, value] : interpreter().workspace) {
        exported += name + "=" + show(value.real) + " ";
    }
    // The four globidx values 20, 17, 36 and 33 are the steps at which the state list above enters
    // the Found substates.
    EXPECT_EQ(exported,
              "pk2max1_idx=5 pk2max1=8 pk2max2_idx=2 pk2max2=6 pk3max1_idx=5 pk3max1=7 pk3max2_idx=2 pk3max2=5.5 "
              "preambleFound=1 AutoCorAmpOld=9 threshold=5 found_second_peak=1 found_third_peak=1 clear_pk2max1CB=1 "
              "clear_pk2max2CB=1 pk2max1_globidx=20 pk2max2_globidx=17 pk3max1_globidx=36 pk3max2_globidx=33 reset=0 "
              "enable_Sym1FreqPDaccumSEQ=0 ");
}

TEST_F(Control, TheFirstStepEntersTheDefaultState) {
    // The first step only enters the default state: an amplitude of 9 does not yet bring a test of
    // T21.
    EXPECT_EQ(story_with(0, 9),
              "step, activate chart, return, test T0, taken T0, on 9, 36=1, 22=1, 15=1, 16=1, 10=0, 13=0, 1=0, 2=0, "
              "3=0, 4=0, 14=0, 5=0, 6=0, 7=0, 8=0, 9=0, 23=0, 39=0, 24=0, 27=0, 25=0, 28=0, 49=0, 52=0, 59=0, 62=0, "
              "48=0, 45=0, return");
    // An amplitude equal to the threshold is enough for T21.
    EXPECT_EQ(story_with(0, BURST_THRESHOLD),
              "step, decide 1 0 0 9, during 9, test T21, guard T21=1, scan, taken T21, 10=5, 36=0, "
              "exit 9, off 9, return 9, on 7, return 9, return");
}

TEST_F(Control, AStepOpensWithEveryDatumsRange) {
    // The last of the 11 elements is set, so the check below shows that the whole vector
    // contributes to the range.
    chart.input("CCvector").set(4, 10);
    chart.output("MUX_DivisionSourceSEQ").set(6);
    const Lines trace = trace_of([&] { step_with(3, 1); });
    EXPECT_EQ(trace.at(0), "debug_hook 0 0 0 1 1 0 0 255 0 0 0 1");
    EXPECT_EQ(trace.at(1), "coverage_note_data_value 0 0 0 0 3");
    EXPECT_EQ(trace.at(40), "coverage_note_data_value 0 0 0 29 4");
    EXPECT_EQ(trace.at(73), "coverage_note_data_value 0 0 0 62 6");
    EXPECT_EQ(trace.back(), "debug_check_state_consistency 0 0 0");
}

TEST_F(Control, ASelfLoopLeavesAndEntersInFull) {
    run_to("Align_to_pk3search_range");
    // The time appears in the hook lines. A fixed 2 keeps the expected text independent of how
    // many steps the run took.
    simulation.time = 2;
    const Lines trace = trace_of([&] { step_with(7, 1); });
    // Skips the opening hook and the 73 range lines that the test before this one checks.
    EXPECT_EQ(Lines(trace.begin() + 74, trace.end()), lines_of(R"(
        debug_hook 0 0 0 1 1 3 0 255 0 0 2 1
        coverage_note_decision 0 0 0 1 0 0 2
        debug_hook 0 0 0 1 4 4 1 255 0 0 2 1
        debug_hook 0 0 0 1 5 0 3 255 0 0 2 1
        debug_hook 0 0 0 1 5 12 3 255 0 0 2 1
        coverage_note_decision 0 0 0 5 3 0 1
        debug_transition_conflict_check_on
        debug_suppress_hooks
        debug_release_hooks
        debug_hook 0 0 0 1 5 9 3 255 0 0 2 1
        debug_hook 0 0 0 1 4 8 1 255 0 0 2 1
        debug_push_data_address 0 0 0 124 &
        debug_push_data_address 0 0 0 123 &
        debug_push_data_address 0 0 0 122 &
        debug_scope_enter 5 0
        debug_scope_add_symbol "nargout" & &
        debug_scope_add_symbol "nargin" & &
        debug_scope_add_symbol "resetvalue" & &
        debug_scope_add_symbol "counter" & &
        debug_scope_add_symbol "state" & &
        coverage_note_eml 0 0 0 0 34 0 0
        debug_eml_line 0 0 0 34 255 2 2 0
        debug_check_integer 0 0 0 "state" 5
        coverage_note_eml 0 0 0 6 34 0 4
        debug_eml_line 0 0 0 34 255 22 2 0
        coverage_note_eml 0 0 0 1 34 3 0
        debug_eml_line 0 0 0 34 255 25 2 0
        debug_eml_line 0 0 0 34 255 -64 2 0
        debug_scope_leave
        debug_pop_data_address 0 0 0 124
        debug_pop_data_address 0 0 0 123
        debug_pop_data_address 0 0 0 122
        coverage_note_data_value 0 0 0 22 0
        debug_hook 0 0 0 1 4 16 1 255 0 0 2 1
        debug_hook 0 0 0 1 4 999 1 255 0 0 2 1
        debug_hook 0 0 0 1 4 15 1 255 0 0 2 1
        debug_hook 0 0 0 1 4 999 1 255 0 0 2 1
        debug_hook 0 0 0 1 1 999 0 255 0 0 2 1
        debug_check_state_consistency 0 0 0)"));
}

TEST_F(Control, BacktracksFromJunctionsThatLeadNowhere) {
    run_to("Data_final_decoding");
    chart.input("data_counter").set(5);
    // T8 is taken as far as its junction, but T9 and T10 both fail from there. The chart stays in
    // state 3 and nothing is exited.
    EXPECT_EQ(story_with(79, 1),
              "step, decide 1 0 0 4, during 3, test T6, taken T6, test T7, guard T7=0, test T8, guard T8=1, scan, "
              "taken T8, test T9, guard T9=0, test T10, guard T10=0, return 3, return");
}

TEST_F(Control, ACounterPastItsEndRunsTheInnerTransition) {
    run_to("Search_third_peak");
    // A value that no burst step would give here, so it can be recognised in the story as 20=99.
    chart.input("global_counter").set(99);
    // The amplitude 6 arrives in datum 6, the counter 7 in datum 5 and the global counter in datum
    // 20. Datum 8 takes over the earlier maximum, 0.
    EXPECT_EQ(story_with(7, 6),
              "step, decide 1 0 0 12, during 16, test T40, guard T40=0, test T41, guard T41=0, test T44, taken T44, "
              "test T45, guard T45=1, scan, taken T45, test T46, guard T46=1, scan, taken T46, test T47, guard T47=0, "
              "test T48, guard T48=1, scan, taken T48, decide 4 16 1 4, exit 20, off 20, return 20, "
              "on 18, 14=1, 8=0, 6=6, 7=0, 5=7, 21=0, 20=99, return 16, return");
    // Comparisons with NaN are false, so the guards fail one after another and the substate stays
    // as it was.
    EXPECT_THAT(story_with(7, NaN), testing::EndsWith("guard T52=0, decide 4 16 0 2, return 16, return"));
}

TEST_F(Control, ANaNAmplitudeLeavesAWindowWithoutSubstate) {
    run_to("Align_to_pk2search_range");
    // State 11 is entered, but T31 and T38 both fail for NaN, so none of its substates becomes
    // active.
    EXPECT_THAT(story_with(4, NaN), testing::EndsWith("on 11, test T39, taken T39, test T31, guard T31=0, "
                                                      "test T38, guard T38=0, return 0, return"));
    // The 0 at the end of "decide 4 11 1 0" is the missing substate. The window can still be left
    // through T29.
    EXPECT_THAT(story_with(0, 1), HasSubstr("taken T29, decide 4 11 1 0, off 12, exit 11, call 21"));
    EXPECT_EQ(debugger().reports[STATE_INCONSISTENCY].count, 1U);
    // The target state is first seen after step 9, so the step with NaN runs at time 10. The step
    // after it adds no second report.
    EXPECT_EQ(debugger().reports[STATE_INCONSISTENCY].firstTime, 10);
}

TEST_F(Control, AWindowKeepsItsTwoLargestAmplitudes) {
    // An amplitude at or above the first maximum pushes that one down: 8 after {8, 6} gives {8,
    // 8}. One that reaches only the second replaces it alone, and 7 after {9, 8} changes nothing.
    const struct {
        double amplitude;
        std::string substate;
        Numbers maxima;
        Numbers clears;  // of the second window only
    } samples[] = {{5, "max1ANDmax2", {5, 0}, {1, 1}},
                   {8, "max1ANDmax2", {8, 5}, {1, 1}},
                   {6, "max2", {8, 6}, {0, 1}},
                   {8, "max1ANDmax2", {8, 8}, {1, 1}},
                   {9, "max1ANDmax2", {9, 8}, {1, 1}},
                   {8, "max2", {9, 8}, {0, 1}},
                   {7, "", {9, 8}, {0, 0}}};
    run_to("Search_second_peak");
    for (const auto& [peak, record] :
         {std::pair<std::string, std::string>{"second_peak", "pk2"}, {"third_peak", "pk3"}}) {
        for (const auto& sample : samples) {
            step_with(1, sample.amplitude);
            // An empty substate in the table stands for the No_ state of the window.
            EXPECT_EQ(test_point(sample.substate.empty() ? "No_" + peak : "Found_" + peak + "_" + sample.substate), 1);
            EXPECT_EQ((Numbers{test_point(record + "max1"), test_point(record + "max2")}), sample.maxima);
            // The clear outputs belong to the second window, so both have to stay 0 while the
            // third one runs.
            EXPECT_EQ((Numbers{chart.output("clear_pk2max1CB").get(), chart.output("clear_pk2max2CB").get()}),
                      record == "pk2" ? sample.clears : Numbers(2));
        }
        step_with(6, 1);  // on to the next window
        step_with(8, 1);
    }
}

TEST_F(Control, FallsBackWhenAPeakDoesNotHoldOrAWindowIsEmpty) {
    run_to("Found_first_peak");
    // Saved so that both rounds of the loop start from the same state.
    const mxArray beforeWindows = chart.save();
    step_with(0, 9);
    EXPECT_EQ(simulation.active_state(), "No_first_peak");
    // The amplitude 1 leaves the window empty and the chart falls back; 6 lets it go on. The 6 has
    // to come last, because the steps after the loop continue from Align_to_pk3search_range.
    for (const double secondWindow : {1, 6}) {
        chart.restore(beforeWindows);
        step_with(6, 1);
        step_with(4, secondWindow);
        step_with(6, 9);
        EXPECT_EQ(simulation.active_state(), secondWindow == 1 ? "No_first_peak" : "Align_to_pk3search_range");
    }
    step_with(8, 1);
    step_with(6, 9);
    EXPECT_EQ(simulation.active_state(), "No_first_peak");
    // Falling back also resets the maximum that the second window had found.
    EXPECT_EQ(test_point("pk2max1"), 0);
}

// The guards exclude each other, so a conflict needs a value that changes during the scan.
TEST_F(Control, AConflictIsReportedButDoesNotChangeTheChoice) {
    run_to("Align_to_pk2search_range");
    std::string reported;
    set_trace([&](std::string_view line) {
        // This line is traced after the first guard has passed and before the scan of the others.
        // Changing the counter at this point makes a second guard true.
        if (line == "debug_suppress_hooks") {
            chart.input("ctrl_counter").set(4);
        }
        reported += line.starts_with("debug_report") ? line : "";
    });
    step_with(0, 1);
    // Transitions 1 and 2 both hold, yet the chart follows the first and loops back into its own
    // state.
    EXPECT_EQ(reported, "debug_report_transition_conflict 0 0 0 [1,2] 2");
    EXPECT_EQ(debugger().reports[TRANSITION_CONFLICT].count, 1U);
    EXPECT_EQ(simulation.active_state(), "Align_to_pk2search_range");

    debugger().conflictCheckOn = false;
    // With the check off, "taken" follows the guard directly, without the scan between them.
    EXPECT_THAT(story_with(0, 1), HasSubstr("guard T1=1, taken T1"));
}

TEST_F(Control, InitializeStartsAfreshButLeavesReusableBuffers) {
    run_to("Search_third_peak");
    // Gives initialize a freshly restored state to discard; the array count below has to be 0
    // afterwards.
    chart.restore(chart.save());
    for (Port& output : chart.outputs) {
        // A value other than 0, so that each output shows whether it was cleared.
        output.set(7);
    }
    // Record port 1 is the first output. Options 1 and 2 keep its value, while 4, like 0, lets it
    // be cleared, so two outputs stay at 7.
    chart.record.outputPorts[1].options = 1;
    chart.record.outputPorts[2].options = 2;
    chart.record.outputPorts[3].options = 4;
    chart.send(METHOD_INITIALIZE);

    Numbers expected(26);
    expected[0] = expected[1] = 7;
    EXPECT_EQ(outputs_of(chart), expected);
    EXPECT_THAT(simulation.test_points(), testing::Each(testing::Property(&TestPoint::value, 0)));
    EXPECT_EQ(live_array_count(), 0U);
    // The chart counts as inactive again, so the next step enters it from the start.
    EXPECT_THAT(story_with(0, 1), StartsWith("step, activate chart"));
    EXPECT_EQ(debugger().reports[STATE_INCONSISTENCY].count, 0U);
}

TEST_F(Control, StatesThatOnlyARestoreReaches) {
    // A case names the items to change, the inputs of one step and a part of the story. An unknown
    // state number such as 15 or 0 is switched off, and 5 makes the step do nothing. With pk2max2
    // at 7 and pk2max1 still 0, an amplitude of 6 lies between the two, so T33 writes one maximum
    // and leaves the other alone.
    const struct {
        std::map<std::string, double> items;
        double counter;
        double amplitude;
        std::string story;
    } cases[] = {
        {{{"is_c1_tarnwick", 5}}, 0, 9, "step, decide 1 0 0 5, return"},
        {{{"is_c1_tarnwick", 0}}, 0, 9, "step, decide 1 0 0 0, off 0, return"},
        {{{"is_c1_tarnwick", 15}}, 0, 9, "step, decide 1 0 0 0, off 0, return"},
        {{{"is_c1_tarnwick", 12}, {"is_Search_third_peak", 255}}, 7, NaN, "decide 4 16 0 0, off 17, return 16"},
        {{{"is_c1_tarnwick", 11}, {"is_Search_second_peak", 5}}, 7, 1, "taken T38, decide 4 11 1 0, off 12, on 15"},
        {{{"is_c1_tarnwick", 11}, {"found_second_peak", 2}}, 6, 1, "guard T28=0, test T29, guard T29=0, test T30"},
        {{{"is_c1_tarnwick", 12}, {"found_third_peak", NaN}}, 6, 1, "guard T43=0, test T44"},
        {{{"is_c1_tarnwick", 11}, {"pk2max2", 7}}, 3, 6, "taken T33, on 12, 15=1, 16=0, 13=1, 2=6, 1=3, 18=0, return"},
        {{{"is_c1_tarnwick", 12}, {"pk3max2", 7}}, 3, 6, "taken T47, on 17, 14=1, 6=6, 5=3, 20=0, return"},
        {{{"is_c1_tarnwick", 11}, {"pk2max2", NaN}}, 3, 6, "guard T34=0, test T35, guard T35=0, test T38, guard T38=0"},
    };
    step_with(0, 1);
    const mxArray active = chart.save();
    for (const auto& each : cases) {
        // Puts the common start back first. restore_with edits the chart's present state, so the
        // changes of one case would otherwise carry over into the next.
        chart.restore(active);
        restore_with(each.items);
        EXPECT_THAT(story_with(each.counter, each.amplitude), HasSubstr(each.story));
    }
}

}  // namespace
}  // namespace tests
