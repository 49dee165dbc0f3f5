// A hostile caller: any sequence of methods, inputs, commands, damaged states and failing host functions.
// Every call must return or give a clear error, and after terminate nothing may be left behind.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "host/glue/mex_function.h"
#include "host/runtime/codegen.h"
#include "host/runtime/debugger.h"
#include "host/runtime/interpreter.h"
#include "host/runtime/trace.h"
#include "host/simulation/simulation.h"
#include "platform/numbers.h"

namespace {

using namespace host;

// Turns the fuzzer's bytes into a series of actions on a simulation and stops the process when a
// rule is broken. A Caller starts with one block and then picks up to 64 actions, which add
// blocks, send methods, damage saved states, or make the interpreter and the host misbehave. Each
// action runs inside a guard that accepts two kinds of error and checks for leftover temporary
// arrays. At the end the simulation is terminated and the arrays, the lock and the debugger are
// checked. The entry point then resets the state that outlives a Caller.
void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        // Aborts instead of throwing, so that no handler in between can swallow the finding and
        // the fuzzer keeps the input.
        std::abort();
    }
}

class Caller {
public:
    // The first block is added here because any_block needs a list that is not empty.
    Caller(const std::uint8_t* bytes, std::size_t size) : data(bytes, size) { add_block(); }

    void run() {
        // step_block stands in the list twice and so is picked twice as often as the others.
        static constexpr std::array ACTIONS{
            &Caller::add_block,  &Caller::start_block,     &Caller::send_method,   &Caller::step_block,
            &Caller::step_block, &Caller::call_a_command,  &Caller::restore_state, &Caller::break_function,
            &Caller::set_answer, &Caller::change_the_host, &Caller::break_port,    &Caller::visit_with_another_model};
        // Stops when the bytes run out, since further picks would then all be the same.
        for (int count = 0; count < 64 && data.remaining_bytes() > 0; ++count) {
            guarded([&] { (this->*pick(ACTIONS))(); });
        }
        // Terminate may end with an error as well, because earlier actions can have broken the
        // functions it calls.
        guarded([&] { simulation.terminate(); });
        mx_destroy_slot(simulation.simInfo.simStateOut);  // a saved state is the host's own
        require(live_array_count() == 0, "an array is alive after terminate");
        require(!mexIsLocked(), "the module is locked after terminate");
        require(!debugger().on, "debugging is on after terminate");
    }

private:
    // Any exception but these two ends the run as a finding.
    static void guarded(const std::function<void()>& work) {
        const auto check = [](const std::string& message) {
            require(!message.empty(), "an error has no message");
            // This prefix marks calls that the debugger found out of step, which no input may
            // cause.
            require(!message.starts_with("Debugger:"), "the module's calls are not paired");
        };
        try {
            work();
        } catch (const MexError& error) {
            check(error.what());
        } catch (const ModelStopped& error) {
            check(error.what());
        }
        // Holds after an error too: an action that was cut short has to give back its temporary
        // arrays.
        require(temporaryArrayCount == 0, "a temporary array outlived its call");
    }

    // The range includes both ends, so a count of 3 gives 0 to 2. The count must be at least 1,
    // because 0 - 1 wraps round to the largest value; callers test lists that may be empty first.
    std::size_t below(std::size_t count) { return data.ConsumeIntegralInRange<std::size_t>(0, count - 1); }

    // Returns what indexing returns, a reference for these lists, so changing the result changes
    // the element itself.
    template <typename List>
    auto pick(List& list) -> decltype(list[0]) {
        return list[below(list.size())];
    }

    Block& any_block() { return *pick(simulation.blocks()); }

    // Mostly the small counts that the charts compare with, otherwise any bits.
    double number() {
        const auto small = data.ConsumeIntegral<std::uint8_t>();
        // 0 to 99 stand for themselves, and 100 to 199 give -1 to 10: 108 becomes -1 and 119
        // becomes 10. From 200 on, eight further bytes become a double, which may be NaN or
        // infinite.
        return small < 100   ? small
               : small < 200 ? small % 12 - 1
                             : std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    }

    std::string word() {
        static constexpr std::array KNOWN{"sf_get_check_sum",
                                          "sf_mex_unlock",
                                          "sf_debug_api",
                                          "get_autoinheritance_info",
                                          "get_eml_resolved_functions_info",
                                          "tarnwick",
                                          "chart",
                                          "machine",
                                          "exportedFcn",
                                          "functions",
                                          "defines",
                                          "chartChecksum",
                                          "values"};
        return data.ConsumeBool() ? pick(KNOWN) : data.ConsumeRandomLengthString(200);
    }

    // A well-formed array of any class and shape.
    mxArray any_array(int depth = 0) {
        // Two results in three are a plain number or a text; the third goes on to build an array
        // of any class.
        if (const std::size_t shortcut = below(3); shortcut < 2) {
            return shortcut == 0 ? scalar(number()) : text(word());
        }
        mxArray array{.arrayClass =
                          static_cast<ArrayClass>(below(static_cast<std::size_t>(ArrayClass::fixed_point) + 1))};
        array.size.resize(2 + below(2));
        // Maps 0, 1 and 2 to the lengths 1, 2 and 0, so exhausted data, which gives 0, yields
        // length 1 and not an empty array.
        std::ranges::generate(array.size, [&] { return (below(3) + 1) % 3; });
        if (array.arrayClass == ArrayClass::structure) {
            array.fields.resize(below(3));
            std::ranges::generate(array.fields, [&] { return word(); });
        }
        if (array.arrayClass == ArrayClass::cell || array.arrayClass == ArrayClass::structure) {
            // A structure holds one child for each field of each element: a 2x1 array with two
            // fields has four.
            array.children.resize(element_count(array) *
                                  (array.arrayClass == ArrayClass::cell ? 1 : array.fields.size()));
            // Nesting ends at depth 2, whose children are unset arrays, so the recursion is
            // bounded.
            std::ranges::generate(array.children, [&] { return depth < 2 ? any_array(depth + 1) : mxArray{}; });
        } else if (array.arrayClass >= ArrayClass::logical) {
            array.real.resize(element_count(array));
            std::ranges::generate(array.real, [&] { return number(); });
            // A copy of the real part, so both parts have the same length.
            array.imaginary = data.ConsumeBool() ? array.real : std::vector<double>{};
            array.sparse = data.ConsumeBool();
        }
        return array;
    }

    void add_block() {
        if (simulation.blocks().size() < 6) {
            simulation.add(data.ConsumeBool() ? number() : 1);
        }
    }

    // Another model comes and goes in the same module, and its block is freed.
    void visit_with_another_model() {
        // Local to this call, so its block is destroyed on return while the main simulation's
        // blocks live on.
        Simulation other(mexFunction);
        Block& block = other.add(any_block().chartNumber);
        // The model is started either with no input ports or with as many as the block has inputs.
        block.record.inputPorts = block.record.inputPorts.first(data.ConsumeBool() ? 0 : block.inputs.size());
        other.start();
    }

    void start_block() {
        Block& block = any_block();
        // The regular order of a start. An error in one method skips the rest and leaves the block
        // half started.
        for (const int method : {METHOD_SET_WORK_WIDTHS, METHOD_START, METHOD_INITIALIZE}) {
            block.send(method);
        }
    }

    void send_method() {
        static constexpr std::array METHODS{102, 104, 106, 107, 108, 111, 117, 118,
                                            119, 134, 139, 140, 144, 145, 0,   -1};
        // Unlike start_block this keeps no order, so a block may receive a method before it was
        // ever started.
        any_block().send(pick(METHODS));
    }

    void step_block() {
        Block& block = any_block();
        for (std::size_t steps = 1 + below(16); steps > 0; --steps) {
            // Up to three elements change before each of the 1 to 16 steps. The test for empty
            // inputs comes before pick, which needs an element.
            for (std::size_t changes = below(4); changes > 0 && !block.inputs.empty(); --changes) {
                Port& port = pick(block.inputs);
                port.set(number(), below(port.width()));
            }
            block.send(METHOD_OUTPUTS);
        }
    }

    void call_a_command() {
        Arguments arguments(below(5));
        std::ranges::generate(arguments, [&] { return any_array(); });
        // Zero to four arguments, and an output count from -1 to 2.
        call_command(mexFunction, arguments, static_cast<int>(below(4)) - 1);
    }

    // Replaces or adds a part of a saved state, at any depth.
    void damage(mxArray& array) {
        // Goes one level deeper in seven cases out of eight, counting children from the end, so 0
        // takes the last one.
        if (!array.children.empty() && below(8) < 7) {
            damage(array.children[array.children.size() - 1 - below(array.children.size())]);
        } else if (array.arrayClass == ArrayClass::cell && data.ConsumeBool()) {
            // Cuts the cell short or fills it up with copies of one array, to between 0 and 62
            // children. The size is then set to match, so the array stays well formed.
            array.children.resize(below(63), any_array());
            array.size = {array.children.size(), 1};
        } else {
            array = any_array();
        }
    }

    void restore_state() {
        Block& block = any_block();
        // The state may come from another block, and so from another chart, before it is damaged
        // up to four times.
        mxArray saved = (data.ConsumeBool() ? any_block() : block).save();
        for (std::size_t count = below(5); count > 0; --count) {
            damage(saved);
        }
        block.restore(saved);
    }

    // The function fails, or answers with anything, on one of its next calls. Only it never calls a block another
    // chart: the module has to trust that a block's buffers are its chart's size.
    void break_function() {
        static constexpr std::array NAMES{"sf", "sfprivate", "double", "assign"};
        Function& function = interpreter().functions.at(pick(NAMES));
        // The sound function is copied before the assignment replaces it. The countdown is shared,
        // so copies of the function object count together.
        function = [sound = function, countdown = std::make_shared<std::size_t>(below(8)), fails = data.ConsumeBool(),
                    answer = any_array()](const Arguments& arguments) {
            // A countdown of 2 lets two calls through and spoils the third. The decrement then
            // wraps round to a huge number, so later calls are sound again.
            if ((*countdown)-- != 0) {
                return sound(arguments);
            }
            const bool namesChart = text_of(arguments.at(0)) == "get_machine_and_chart_file_number" &&
                                    answer.arrayClass == ArrayClass::cell && answer.children.size() > 1;
            // guarded does not accept a plain runtime_error, so this one has to be turned into one
            // of its two kinds on the way out.
            return fails || namesChart ? throw std::runtime_error("made to fail") : answer;
        };
    }

    void set_answer() {
        static constexpr std::array PROPERTIES{"chart_inlinable",  "RTWCG",      "expressionable_inputs",
                                               "reusable_outputs", "dwork_info", "sfSymbols"};
        // A block may have been added with any double as its number, so the number is converted
        // before it serves as a key.
        const auto chart = static_cast<double>(to_chart_file_number(any_block().chartNumber));
        const char* property = pick(PROPERTIES);
        // Half of the answers have the two fields of a symbol answer, which gets them past a check
        // of the outer shape.
        interpreter().optimizationInfo[{chart, property}] =
            data.ConsumeBool() ? any_array()
                               : struct_of({{"functions", cell_column({any_array()})}, {"defines", any_array()}});
    }

    void change_the_host() {
        // Static, because the block's record keeps pointers to these values after the call has
        // returned.
        static constexpr std::array PERIODS{-1.0, 0.0, 1.0};
        static constexpr std::array<std::uint32_t, 2> PARAMETERS{2, 0};
        HostSimInfo& info = simulation.simInfo;
        info.simMode = static_cast<SimMode>(below(4));
        info.codegenKind = static_cast<int>(below(5));
        info.majorStep = !data.ConsumeBool();
        info.statusFlags = data.ConsumeBool() ? STATUS_FLAG_KEEP_REGISTRATION : 0;
        // Keeps the present function, removes it, or puts in one that raises an error at each
        // call.
        const std::array<decltype(info.host_generic_call), 3> entries{
            info.host_generic_call, nullptr, [](auto&&...) -> int { raise_error("The host refuses."); }};
        info.host_generic_call = pick(entries);
        simulation.time = number();
        HostBlock& record = any_block().record;
        record.samplePeriods = {&pick(PERIODS), 1};
        // At most the number of flags in the array that paramFlags points to.
        record.numParams = static_cast<int>(below(PARAMETERS.size() + 1));
        record.paramFlags = PARAMETERS.data();
        set_trace(data.ConsumeBool() ? [](std::string_view /*line*/) {} : TraceSink());
    }

    void break_port() {
        HostBlock& record = any_block().record;
        const auto spoil = [&](auto& ports) {
            if (!ports.empty() && data.ConsumeBool()) {
                // Either one port loses its signal or the list is cut to a shorter one, possibly
                // to none.
                pick(ports).signal = nullptr;
            } else {
                ports = ports.first(below(ports.size() + 1));
            }
        };
        data.ConsumeBool() ? spoil(record.inputPorts) : spoil(record.outputPorts);
    }

    FuzzedDataProvider data;
    Simulation simulation{mexFunction};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The Caller is a temporary, so its simulation is destroyed before the resets below.
    Caller(bytes, size).run();
    set_trace({});
    // Broken functions and stored answers would otherwise carry over, and a finding could not be
    // repeated from its input alone.
    reset_interpreter();
    record_file().clear();
    return 0;
}
