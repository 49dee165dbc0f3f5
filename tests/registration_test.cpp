// What the charts tell the debugger and the host at start.
#include "tests/support.h"

namespace tests {
namespace {

// Collects what a block tells the debugger when it starts. Calls within one test add to the same
// simulation, so a later block finds the machine, and perhaps its own chart, already registered.
// The order of the calls therefore shows in the numbers and in the lines themselves.
class Registration : public ModuleTest {
protected:
    Lines of_chart(double chart) {
        return trace_of([&] { simulation.add(chart).send(METHOD_START); });
    }
};

// Each passage stands in the trace as consecutive lines, and the passages in their order.
void expect_passages(const Lines& trace, const std::vector<std::string>& passages) {
    auto position = trace.begin();
    for (const std::string& passage : passages) {
        const Lines lines = lines_of(passage);
        // The search goes on from the first line of the last match, not from behind it, so a
        // passage may overlap the one before but not precede it. The indentation of the raw
        // strings does not count, because lines_of drops it.
        position = std::search(position, trace.end(), lines.begin(), lines.end());
        // A failure leaves only this helper; the calling test carries on with its next statement.
        ASSERT_NE(position, trace.end()) << passage;
    }
}

TEST_F(Registration, OfTheMachineAndAFunctionBlock) {
    // The full trace of a small chart, line by line. The "1 1 3" in the chart's registration are
    // its states, transitions and data, and three descriptions and three addresses follow for the
    // data. In the mcdc line the two lists are starts and ends: the decision from 38 to 122 has
    // its conditions at 38 to 78 and 82 to 122.
    EXPECT_EQ(trace_of([&] { started(4); }), lines_of(R"(
        debug_register_machine "tarnwick" "sfun" 0 40 0 0 0
        debug_set_machine_event_thresholds 0 0 0
        debug_set_machine_data_threshold 0 0
        debug_register_chart_instance 0 4 1 1 3 0 0 0 0 0 & & "tarnwick/chart4" &
        debug_set_chart_io_access 0 0 1
        debug_set_chart_event_thresholds 0 0 0 0 0
        debug_describe_data 0 0 0 1 1 0 0 0 none 0 0 0 0 1 0 "signal" 1 &
        debug_describe_data 0 0 1 2 0 1 0 0 none 0 0 0 0 1 0 "y" 0 &
        debug_describe_data 0 0 2 1 1 0 0 0 none 0 0 0 0 1 0 "preamble" 1 none
        debug_describe_state 0 0 0 0 2
        debug_set_chart_substate_count 0 0 0
        debug_set_chart_decomposition 0 0 0
        coverage_register_chart 0 0 0 0 0 0 0
        coverage_register_state 0 0 0 0 0 0 0 0 0 0 0
        coverage_register_transition 0 0 0 0 0 none none 0 none
        coverage_register_eml 0 0 0 0 1 1 0 0 0 2 1
        coverage_register_eml_function 0 0 0 0 0 "eML_blk_kernel" 0 -1 150
        coverage_register_eml_if 0 0 0 0 0 34 123 133 150
        coverage_register_eml_mcdc 0 0 0 0 0 38 122 2 0 [38,82] [78,122] 3 [0,1,-3]
        debug_size_transition_coverage 0 0 0 0 0 0 1 0
        debug_set_transition_statements 0 0 0 0 none none 0 none none 1 none none 0 none none
        debug_push_data_address 0 0 0 0 &
        debug_push_data_address 0 0 0 1 &
        debug_push_data_address 0 0 0 2 &
        debug_reset_instance_animation 0 0 0)"));
}

TEST_F(Registration, WhereBlocksDiffer) {
    // Chart 17 is the first to arrive and so gets chart number 0, the second number in these
    // lines; chart 2 below gets 1. Swapping the two checks would change the expected text. The
    // figure after a name is 1 for the complex preamble and y, and 0 for the real counter.
    expect_passages(of_chart(17), {R"(debug_describe_data 0 0 0 1 1 0 0 2 [1,64] 0 0 0 0 1 0 "preamble" 1 &
                                      debug_describe_data 0 0 1 2 0 1 0 0 none 0 0 0 0 1 0 "y" 1 &
                                      debug_describe_data 0 0 2 1 1 0 1 0 none 0 0 0 0 1 0 "counter" 0 &)"});
    expect_passages(of_chart(2), {R"(debug_describe_data 0 1 0 2 0 1 0 0 none 0 0 0 0 1 0 "x" 0 none
                                     debug_describe_data 0 1 1 1 1 0 0 0 none 0 0 0 0 1 0 "xinit" 0 &)"});
    // One matcher in ElementsAre also demands that each of these charts registers exactly one
    // function. The text holds the end of the line: chart 39 starts at 6 instead of 0, and chart
    // 33 ends at 63 where two of the others end at 64.
    for (const auto& [chart, text] : {std::pair{32, "0 -1 64"}, {33, "0 -1 63"}, {35, "0 -1 64"}, {39, "6 -1 80"}}) {
        EXPECT_THAT(starting_with(of_chart(chart), "coverage_register_eml_function"),
                    ElementsAre(testing::EndsWith(text)));
    }
}

TEST_F(Registration, OfTheControlChart) {
    const Lines trace = of_chart(1);
    // Excerpts instead of the whole trace, checked in this order. The first gives the sizes: 35
    // states, 57 transitions and 129 data, so the last datum is number 128. The switch line lists
    // starts and then ends of its cases, 322 to 331, 77 to 84 and 200 to 207. The last passage
    // shows that addresses are not pushed by number, since 0 comes directly after 128.
    expect_passages(
        trace,
        {R"(debug_register_chart_instance 0 1 35 57 129 0 0 0 0 0 & & "tarnwick/chart1" &)",
         R"(debug_describe_data 0 0 28 2 0 1 0 0 none 0 0 0 0 1 0 "mult_muxSEQ" 0 none
           debug_describe_data 0 0 29 1 1 0 0 1 [11] 0 0 0 0 1 0 "CCvector" 0 none
           debug_describe_data 0 0 30 0 0 0 0 0 none 0 0 0 0 1 0 "DataStartFFTCB_COND" 0 none)",
         R"(debug_describe_data 0 0 66 9 0 0 0 0 none 0 0 0 0 1 0 "" 0 none
           debug_describe_data 0 0 67 8 0 0 0 0 none 0 0 0 0 1 0 "" 0 &)",
         R"(debug_describe_data 0 0 113 8 0 0 0 1 [11] 0 0 0 0 1 0 "" 0 &)",
         R"(debug_describe_state 0 0 30 0 0
           debug_describe_state 0 0 5 0 2
           debug_describe_state 0 0 21 0 2)",
         R"(debug_set_chart_substate 0 0 13 30
           debug_set_state_substate_count 0 0 0 0)",
         R"(debug_set_state_substate 0 0 16 3 20
           debug_set_state_substate_count 0 0 17 0)",
         R"(coverage_register_chart 0 0 0 14 1 0 0)", R"(coverage_register_state 0 0 0 11 4 1 1 0 0 0 0)",
         R"(coverage_register_state 0 0 0 34 0 0 0 0 0 0 0
           coverage_register_transition 0 0 0 21 1 [1] [22] 1 [0]
           coverage_register_transition 0 0 0 0 0 none none 0 none
           coverage_register_transition 0 0 0 16 1 [1] [15] 1 [0])",
         R"(coverage_register_transition 0 0 0 13 1 [1] [17] 1 [0])", R"(coverage_register_eml 0 0 0 28 1 2 0 0 0 6 2)",
         R"(coverage_register_eml_mcdc 0 0 0 28 1 312 372 2 4 [313,345] [339,371] 3 [0,1,-2]
           coverage_register_eml 0 0 0 34 1 10 1 0 0 0 0
           coverage_register_eml_function 0 0 0 34 0 "reset_control" 0 -1 1414)",
         R"(coverage_register_eml_switch 0 0 0 23 0 60 73 355 3 [322,77,200] [331,84,207]
           debug_size_transition_coverage 0 0 0 21 0 1 2 0
           debug_set_transition_statements 0 0 21 0 none none 1 [1] [22] 2 none none 0 none none
           debug_size_transition_coverage 0 0 0 0 0 0 0 0)",
         R"(debug_push_data_address 0 0 0 128 none
           debug_push_data_address 0 0 0 0 &)"});
    // One address for each of the 129 data in the chart's registration, whether it is present or
    // none.
    EXPECT_EQ(starting_with(trace, "debug_push_data_address").size(), 129U);
}

// Descriptions belong to the chart and are given once. What belongs to an instance is repeated for
// the second one, whose number 1 stands third in the line: a size for each of the 57 transitions
// and an address for each of the 129 data.
TEST_F(Registration, AKnownChartGetsAFurtherInstanceWithoutDescription) {
    of_chart(1);
    const Lines second = of_chart(1);
    EXPECT_THAT(starting_with(second, "debug_describe"), IsEmpty());
    EXPECT_THAT(starting_with(second, "debug_set"), IsEmpty());
    EXPECT_EQ(starting_with(second, "debug_size_transition_coverage 0 0 1 ").size(), 57U);
    EXPECT_EQ(starting_with(second, "debug_push_data_address 0 0 1 ").size(), 129U);

    // With this bit set in the shared simulation information, a start skips registration, and the
    // animation reset is the only line left. The number in it is still 1, that of the second
    // block.
    simulation.simInfo.statusFlags = 0x8000;
    EXPECT_THAT(of_chart(1), ElementsAre("debug_reset_instance_animation 0 0 1"));
}

TEST_F(Registration, PublishesTestPoints) {
    Block& chart = started(1);
    const std::vector<TestPoint> points = simulation.test_points();
    // Asserted because the checks below index the list directly. The first 30 points are the
    // chart's locals, the remaining 22 the flags of its states.
    ASSERT_EQ(points.size(), 52U);
    for (const auto& [index, path] :
         std::map<std::size_t, std::string>{{0, "pk2max1_idx"},
                                            {26, "load_freqPD_CB_COND10"},
                                            {29, "enable_freqoffset_counterSEQ_COND"},
                                            {34, "END"},
                                            {41, "Search_second_peak.Found_second_peak_max1"},
                                            {49, "Search_third_peak.No_third_peak"},
                                            {51, "TO_FCOsym1_calc"}}) {
        EXPECT_EQ(points[index].path, "StateflowChart/" + path);
        // The name is the part after the dot, so "Search_third_peak.No_third_peak" gives
        // "No_third_peak". Without a dot, find returns npos, and adding 1 wraps to 0, which keeps
        // the whole path.
        EXPECT_EQ(points[index].name, path.substr(path.find('.') + 1));
        EXPECT_EQ(points[index].isStateFlag, index >= 30);
    }

    // Each local's test point, saved item and debugger address are one and the same value.
    mxArray saved = chart.save();
    for (std::size_t index = 0; index < 30; ++index) {
        // Each local gets its own index as value, so two that were mixed up would show different
        // numbers. The values go in by name through the saved state and are read back through the
        // test points.
        item_of(saved, std::string(points[index].name)) = scalar(static_cast<double>(index));
    }
    chart.restore(saved);
    for (std::size_t index = 0; index < 30; ++index) {
        EXPECT_EQ(points[index].value(), index);
    }
    // The third way to the same value: datum 60 is the local behind test point 29, so the debugger
    // must read the 29 that was restored.
    EXPECT_EQ(show(read_datum({0, 0, 0}, 60)), "double 1x1 (29)");

    const TestPointStaticInfo& info = *simulation.testPointMap->staticInfo;
    EXPECT_STREQ(info.types[1].hostName, "uint8_T");
    EXPECT_EQ(info.types[0].bytes, 8);
    EXPECT_THAT(info.sideTableB->at12, ElementsAre(64, 0, 0, 0));
    EXPECT_STREQ(info.at56, "float");
}

}  // namespace
}  // namespace tests
