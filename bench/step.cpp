// The cost of a step, against its floor: as many calls of an empty function in the run-time library as the
// step makes to the debugger.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/allocations.h"
#include "host/program/counters.h"
#include "host/runtime/debugger.h"
#include "host/runtime/trace.h"
#include "host/simulation/module.h"
#include "host/simulation/simulation.h"

namespace {

using namespace host;

constexpr int STEPS_TO_DATA_PHASE = 400;
constexpr int STEPS_PER_ROUND = 400;  // a pilot symbol and four data symbols

// All 40 blocks, with chart 1 in its pilot and data phases.
class Model {
public:
    Model() : simulation(module.entry()), counters(started_control_chart()) {
        Port& amplitude = control().input("AutoCorAmp");
        for (int done = 0; done < STEPS_TO_DATA_PHASE; ++done) {
            // Every value exceeds the threshold of 1: steps 0 and 1 get 3, later ones 2.
            amplitude.set(done <= 1 ? 3 : 2);
            step();
        }
        // The timings are meant for the data phase, so a model in another state must not be
        // measured.
        if (simulation.active_state() != "Data_final_decoding") {
            throw std::runtime_error("chart 1 has not reached its data phase");
        }
    }

    Block& control() { return simulation.block_of(1); }

    void step() {
        simulation.step();
        counters.advance();
    }

    // The order of these members matters: the simulation needs the module's entry, and the
    // counters bind to ports of a chart that exists only once started_control_chart() has added
    // and started the charts.
    Module module;
    Simulation simulation;
    Counters counters;

private:
    // The function blocks get inputs that differ, so that they take different branches.
    Block& started_control_chart() {
        simulation.add_all_charts();
        simulation.start();
        // The default seed makes the inputs the same on each run of the program.
        std::minstd_rand random;
        for (const auto& block : simulation.blocks()) {
            for (Port& port : block->inputs) {
                // Chart 1 is left out, since its inputs are set below, by the constructor and by
                // the counters.
                for (std::size_t index = 0; index < port.width() && block.get() != &control(); ++index) {
                    // A remainder of 0 to 3 goes to a counter as it is; other ports get -1 to 2.
                    port.set(static_cast<double>(random() % 4) - (port.name == "counter" ? 0 : 1), index);
                }
            }
        }
        control().input("threshold").set(1);
        return control();
    }
};

// Counts the trace lines of a whole round and divides by its steps. The division drops the
// remainder: 4790 lines over 400 steps give 11.
int calls_per_step(Model& model) {
    int calls = 0;
    set_trace([&](std::string_view /*line*/) { ++calls; });
    for (int done = 0; done < STEPS_PER_ROUND; ++done) {
        model.step();
    }
    // The callback refers to a local variable, so it must be removed before the return. Left in
    // place, it would also run during the timings.
    set_trace({});
    return calls / STEPS_PER_ROUND;
}

// Set by any measured run that allocated, and turned into the exit code by main.
bool anyAllocated = false;

template <typename Work>
void measure(const char* name, Work work) {
    const auto run = [=](benchmark::State& state) {
        const std::size_t before = allocation_count();
        for ([[maybe_unused]] auto iteration : state) {
            work();
        }
        const std::size_t allocations = allocation_count() - before;
        anyAllocated = anyAllocated || allocations > 0;
        state.counters["allocations"] = static_cast<double>(allocations);
    };
    benchmark::RegisterBenchmark(name, run)->MinTime(0.08)->Repetitions(15);
}

// Shows only the medians, and remembers them.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (Run run : runs) {
            if (run.aggregate_name == "median") {
                // The bare function name is the key, so that main can look up "step" and "floor".
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
                // The run is a copy, so its name can be shortened for printing without touching
                // the library's own record.
                run.run_name.min_time = run.run_name.repetitions = "";
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) try {
    // Interleaved, so that a change in the machine's load falls on step and floor alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(interleave.data());
    int argumentCount = argc + 1;
    benchmark::Initialize(&argumentCount, arguments.data());

    Model model;
    // Counted before anything is timed, since the floor needs the number of calls.
    const int calls = calls_per_step(model);
    measure("step", [&] { model.step(); });
    measure("floor", [calls] {
        for (int call = 0; call < calls; ++call) {
            empty_call();
        }
    });
    // The counters advance here too, so that chart 1 keeps getting fresh counts as in a full step.
    measure("control_chart", [&model, &block = model.control()] {
        block.send(METHOD_OUTPUTS);
        model.counters.advance();
    });
    for (const auto& [kind, chart] : {std::pair{"rotation", 2},
                                      {"preamble_lookup", 3},
                                      {"quadrant_match", 4},
                                      {"not_one_flag", 5},
                                      {"four_level_slicer", 37},
                                      {"enabled_pass_through", 38},
                                      {"zero_to_one_guard", 39},
                                      {"select_or_zero", 41}}) {
        // Only the outputs method is sent, and no input is set between iterations.
        measure(kind, [&block = model.simulation.block_of(chart)] { block.send(METHOD_OUTPUTS); });
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("debugger calls per step: %d\n", calls);
    std::printf("step/floor: %.2f\n", reporter.medians["step"] / reporter.medians["floor"]);
    return anyAllocated ? 1 : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
