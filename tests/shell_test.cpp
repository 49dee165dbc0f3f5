// Loading, starting, driving and terminating blocks.
#include "tests/support.h"

namespace tests {
namespace {

using Shell = ModuleTest;

// Both runs must leave the same trace, line for line, so whatever the first run changed in the
// loaded module has to be undone by terminating. The clock is set to 0 for each run, and the
// second run is compared with `firstRun`.
TEST_F(Shell, RunsAllFortyBlocksTwiceInOneLoadedModule) {
    simulation.add_all_charts();
    ASSERT_EQ(simulation.blocks().size(), 40U);
    Lines firstRun;
    for (int run = 0; run < 2; ++run) {
        simulation.time = 0;
        const Lines trace = trace_of([&] {
            simulation.start();
            EXPECT_TRUE(mexIsLocked());
            for (const int method : {METHOD_ENABLE, METHOD_DERIVATIVES, METHOD_108, METHOD_EXTERNAL_MODE,
                                     METHOD_PROCESS_PARAMETERS, METHOD_WRITE_RTW, METHOD_DISABLE}) {
                simulation.send_to_all(method);
            }
            simulation.terminate();
        });
        // The forty blocks share one machine, so a run registers it once and terminates the
        // debugger once, while the chart instances are registered block by block.
        EXPECT_EQ(starting_with(trace, "debug_register_machine").size(), 1U);
        EXPECT_EQ(starting_with(trace, "debug_register_chart_instance").size(), 40U);
        EXPECT_EQ(starting_with(trace, "debug_terminate").size(), 1U);
        EXPECT_FALSE(mexIsLocked());
        EXPECT_THAT(record_file(), IsEmpty());
        EXPECT_TRUE(run == 0 || trace == firstRun);
        firstRun = trace;
    }
}

TEST_F(Shell, StartFillsTheTableAndTerminateTakesItBack) {
    for (const auto& [chart, isFunctionBlock] : {std::pair{1, 0}, {41, 1}}) {
        Block& block = simulation.add(chart);
        block.send(METHOD_START);
        ChartCallbackTable& table = *block.record.userData;
        EXPECT_EQ(table.isEmbeddedMatlab, isFunctionBlock);
        block.send(METHOD_INITIALIZE);
        EXPECT_EQ(table.initialized, 1);
        table.lastStepTime = 7;
        block.send(METHOD_TERMINATE);
        // Terminating clears only the block's pointer. The table itself lives on, so the reference
        // taken above can still be used below.
        EXPECT_EQ(block.record.userData, nullptr);

        // Starting through the table itself puts the same table back into the block. It leaves
        // `initialized` at 0 but does not touch `lastStepTime`, which keeps the 7 written before
        // terminating.
        table.startFcn(block.record);
        EXPECT_EQ(block.record.userData, &table);
        EXPECT_EQ(table.initialized, 0);
        EXPECT_EQ(table.lastStepTime, 7);
    }
}

TEST_F(Shell, SetWorkWidthsInASimulationAsksNothingAndSetsOneFlag) {
    // Both ways of asking are rigged: the `Private` command throws, and the host call below
    // records a test failure before it returns 0. The method must therefore work from the block
    // record alone.
    override_command("sf", "Private", fail);
    simulation.simInfo.host_generic_call = [](auto&&...) { return ADD_FAILURE(), 0; };
    Block& block = simulation.add(2);
    block.record.flags = 0x4101;
    block.send(METHOD_SET_WORK_WIDTHS);
    // The bits that were set beforehand survive. 0x4101 gains 0x400 and bits 19 and 20, which
    // gives 0x184501.
    EXPECT_EQ(block.record.flags, 0x4101U | 0x400U | 3U << 19);
    EXPECT_EQ(block.record.options, 0U);
    EXPECT_EQ(block.record.derivativesMethod, nullptr);
    EXPECT_NE(block.record.blockChecksum, Checksum{});
}

TEST_F(Shell, ProcessParametersForwardsTheChangedOnes) {
    std::vector<std::pair<int, int>> requests;
    simulation.simInfo.host_generic_call = [&](HostBlock&, HostCall code, int integer, void*) {
        requests.emplace_back(code, integer);
        return 0;
    };
    // Entries 0 and 2 hold 2 and 7, which both contain bit value 2, so they are forwarded. Entry 1
    // holds 1 and is not. The fourth entry would qualify, but `numParams` is 3, so it must not be
    // read as a parameter.
    const std::array<std::uint32_t, 4> flags{2, 1, 7, 2};
    Block& block = simulation.add(5);
    block.record.numParams = 3;
    block.record.paramFlags = flags.data();
    block.send(METHOD_PROCESS_PARAMETERS);
    EXPECT_THAT(requests, ElementsAre(std::pair{33, 0}, std::pair{33, 2}));
    // Without a host call there is nobody to forward to, and the method must return quietly
    // instead of calling an empty function.
    simulation.simInfo.host_generic_call = nullptr;
    block.send(METHOD_PROCESS_PARAMETERS);
}

TEST_F(Shell, WhichOutputCallsRunTheGateway) {
    Block& control = simulation.add(1);
    // This starts the whole simulation, so the block added just before is started as well.
    Block& function = started(5);
    const struct {
        double period;
        bool major;
        bool controlRuns;
        bool functionRuns;
    } cases[] = {{-1, true, true, true}, {-1, false, false, true}, {0, true, true, true},
                 {0, false, true, true}, {0.5, true, true, true},  {0.5, false, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "period " << each.period << ", major " << each.major);
        simulation.simInfo.majorStep = each.major;
        const auto runs = [&](Block& block) {
            block.record.samplePeriods = {&each.period, 1};
            // A gateway that runs leaves trace lines, so an empty trace means that the output call
            // was skipped.
            return !trace_of([&] { block.send(METHOD_OUTPUTS); }).empty();
        };
        EXPECT_EQ(runs(control), each.controlRuns);
        EXPECT_EQ(runs(function), each.functionRuns);
    }
}

TEST_F(Shell, ABlockOfNoChartIsNamedInTheMessage) {
    const auto message = [](const std::string& name) {
        return "The chart name " + name + " is not present in the compiled state machine. Cannot continue simulation.";
    };
    // The numbers 0 and 42 lie just outside the range of charts. NaN and 1e300 have no integer
    // value that could be looked up, and must end in the same message.
    for (const double number : {0.0, 42.0, -1.0, NaN, 1e300}) {
        EXPECT_THAT(outcome_of([&] { simulation.add(number).send(METHOD_START); }), HasSubstr("is not present"));
    }
    Block& block = simulation.add(40);
    const std::string tail(899, 'x');
    // The name is the path after its first slash, or nothing if there is no slash. 899 characters
    // are shown whole. From 900 on the name gets a leading "..." and keeps its last 900
    // characters, so "a" plus the tail still fits, while "ab" plus the tail loses its "a".
    for (const auto& [path, name] : std::map<std::string, std::string>{{"model/sub/block", "sub/block"},
                                                                       {"model", ""},
                                                                       {"m/" + tail, tail},
                                                                       {"m/a" + tail, "...a" + tail},
                                                                       {"m/ab" + tail, "...b" + tail}}) {
        block.record.path = path;
        EXPECT_EQ(outcome_of([&] { block.send(METHOD_START); }), "trapped: " + message(name));
        // The same message arrives by two routes: starting reports it through the error status,
        // and setting work widths ends the call with it.
        EXPECT_EQ(outcome_of([&] { block.send(METHOD_SET_WORK_WIDTHS); }), "ended: " + message(name));
    }

    Block& foreign = simulation.add(3);
    // The chart number 3 is valid here, but the machine's name is not the expected one, and that
    // alone makes the block foreign.
    interpreter().blocks.at(foreign.record.handle).machineName = "Tarnwick";
    EXPECT_EQ(outcome_of([&] { foreign.send(METHOD_PROCESS_PARAMETERS); }), "ended: " + message("chart3"));
    interpreter().functions["sfprivate"] = fail;
    EXPECT_THAT(outcome_of([&] { foreign.send(METHOD_START); }), HasSubstr("get_machine_and_chart_file_number"));
}

TEST_F(Shell, ABlockWithoutATableRefusesTableMethodsButTerminates) {
    Block& running = started(5);
    Block& block = simulation.add(7);
    // The methods fall into two groups by how they refuse: the first sets the error status, the
    // second ends the call.
    const auto expectRefusals = [&] {
        for (const int method : {102, 104, 106, 108, 134, 139, 140}) {
            EXPECT_THAT(outcome_of([&] { block.send(method); }), StartsWith("trapped: Block 'tarnwick/chart7' is not"));
        }
        for (const int method : {119, 144, 145}) {
            EXPECT_THAT(outcome_of([&] { block.send(method); }), StartsWith("ended: Block 'tarnwick/chart7' is not"));
        }
    };
    expectRefusals();

    block.record.inputPorts[0].signal = nullptr;
    EXPECT_EQ(outcome_of([&] { block.send(METHOD_START); }),
              "trapped: Block 'tarnwick/chart7' has no buffer on input port 0.");
    // The failed start must not have left a table behind, so the refusals are the same as before
    // it.
    expectRefusals();

    block.send(METHOD_TERMINATE);
    EXPECT_FALSE(mexIsLocked());
    EXPECT_FALSE(debugger().on);
    // Terminating the block without a table unlocked the module and turned the debugger off, yet
    // the block that was started properly can still step.
    EXPECT_THAT(step(running, {3}), ElementsAre(1));
    EXPECT_EQ(outcome_of([&] { running.send(112); }), "ended: There is no block method 112.");
    EXPECT_EQ(outcome_of([&] {
                  call_command(module.entry(), {scalar(1), scalar(104)}, -1);
              }),
              "ended: A block method needs a block.");
}

TEST_F(Shell, AChartNeverWorksOnABlockThatIsGone) {
    Block& first = started(5);
    for (const bool startFails : {true, false}) {
        {
            // The inner scope destroys the second simulation and its block before `first` steps
            // again. Both blocks use chart 5 of the same loaded module.
            Simulation other(module.entry());
            Block& second = other.add(5);
            // With no input ports left the second start fails, and the chart stays with `first`.
            // With one port it succeeds and the chart moves to `second`, so the later step of
            // `first` is trapped.
            second.record.inputPorts = second.record.inputPorts.first(startFails ? 0 : 1);
            EXPECT_EQ(outcome_of([&] { second.send(METHOD_START); }) != "ok", startFails);
        }
        EXPECT_THAT(outcome_of([&] { step(first, {3}); }), StartsWith(startFails ? "ok" : "trapped: Block"));
    }
    // This output comes from the first round's step. The trapped step in the second round left it
    // alone.
    EXPECT_THAT(outputs_of(first), ElementsAre(1));
}

TEST_F(Shell, AFailingHostCallIsTrappedLikeAnyOtherError) {
    simulation.simInfo.host_generic_call = [](auto&&...) -> int { throw std::runtime_error("refused"); };
    Block& block = simulation.add(1);
    EXPECT_EQ(outcome_of([&] { block.send(METHOD_START); }), "trapped: refused");
    EXPECT_EQ(block.record.userData, nullptr);
}

TEST_F(Shell, AMissingPortStopsAStepBeforeItReportsAnything) {
    simulation.add(1);
    started(37);
    for (const auto& block : simulation.blocks()) {
        const auto failure = [&] {
            std::string outcome;
            // The trace has to be empty although the step was attempted, which shows that the
            // ports are checked before the first report goes out.
            EXPECT_THAT(trace_of([&] { outcome = outcome_of([&] { block->send(METHOD_OUTPUTS); }); }), IsEmpty());
            return outcome;
        };
        void* const buffer = std::exchange(block->record.outputPorts[2].signal, nullptr);
        EXPECT_THAT(failure(), HasSubstr("has no buffer on output port 2."));
        // The buffer goes back first, so that the next failure can only come from the shortened
        // input ports.
        block->record.outputPorts[2].signal = buffer;
        block->record.inputPorts = block->record.inputPorts.first(1);
        EXPECT_THAT(failure(), HasSubstr("has no input port 1."));
    }
}

TEST_F(Shell, AFailingTerminateStillEndsTheSimulation) {
    Block& block = started(1);
    block.restore(block.save());  // the chart now holds an array
    // A null output buffer makes the terminate method fail, but the workspace, the table pointer,
    // the lock and the held array must be cleaned up all the same.
    block.record.outputPorts[4].signal = nullptr;
    EXPECT_THAT(outcome_of([&] { block.send(METHOD_TERMINATE); }), StartsWith("ended: Block"));
    EXPECT_THAT(interpreter().workspace, IsEmpty());
    EXPECT_EQ(block.record.userData, nullptr);
    EXPECT_FALSE(mexIsLocked());
    EXPECT_EQ(live_array_count(), 0U);
}

}  // namespace
}  // namespace tests
