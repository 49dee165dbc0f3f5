/*
 * Picks one of the program's uses from the first word of the command line and turns what it throws
 * into an exit status. `run_program` calls `dispatch` inside `attempt`, which maps an exception to
 * a message and a status. It then takes the worse of the two results and flushes standard output,
 * so that output lost at the end also counts.
 */
#include "host/program/program.h"

#include <algorithm>
#include <ostream>

#include "host/simulation/block.h"
#include "host/simulation/module.h"

namespace host {
namespace {

constexpr char HELP[] = R"(Runs the tarnwick module on a stand-in for its host.

usage: tarnwick-host
         The example: all 40 blocks on a built-in burst.

       tarnwick-host simulate --chart N [--input FILE] [--output FILE] [--trace FILE]
         Runs one block (1 to 39, or 41) for one step per row of CSV; row r runs at time r.
         The header names every input once, in any order: threshold, CCvector[0],
         signal.re, preamble[63].im. Values are numbers, nan, inf or -inf.
         --input   the rows to run (default: standard input)
         --output  CSV of the time and the outputs (default: standard output)
         --trace   every call that the module makes to the debugger, one to a line

       tarnwick-host call [ARGUMENT...]
         Makes one command-line call and prints its result as JSON, for example
           call sf_get_check_sum chart 17
           call get_autoinheritance_info 3
           call get_eml_resolved_functions_info tarnwick 2

exit status: 0 all went well, 1 the module stopped or refused,
             2 bad usage, bad input, or a failed read or write
)";

// The count is tested first, so `front` is reached only when there is at least one word.
bool asks_for_help(CommandLine arguments) {
    // After "call" every word is the module's.
    return std::ranges::count(arguments, "--help") > 0 && arguments.front() != "call";
}

ExitStatus dispatch(CommandLine arguments, const Console& console) {
    if (asks_for_help(arguments)) {
        console.out << HELP;
        return EXIT_OK;
    }
    const Module module;
    if (arguments.empty()) {
        run_example(module.entry(), console);
    } else if (arguments.front() == "call") {
        run_call(module.entry(), arguments.subspan(1), console);
    } else if (arguments.front() == "simulate") {
        return run_simulate(module.entry(), arguments.subspan(1), console);
    } else {
        throw BadUse("unknown command '" + arguments.front() + "'; try --help");
    }
    return EXIT_OK;
}

}  // namespace

void complain(const Console& console, const std::string& message) {
    // Messages from `raise_error` may already end in a newline, and then no second one is added.
    console.err << "tarnwick-host: " << message << (message.ends_with('\n') ? "" : "\n");
}

ExitStatus attempt(const Console& console, const std::function<void()>& work,
                   const std::function<std::string()>& context) {
    const auto moduleFailed = [&](const std::exception& error) {
        complain(console, (context ? context() : "") + error.what());
        return EXIT_MODULE_FAILED;
    };
    // The module's two exceptions need handlers ahead of the general one, which would otherwise
    // report them as bad use. `context` is called only after the throw, so it describes the state
    // at the failure.
    try {
        work();
        return EXIT_OK;
    } catch (const MexError& error) {
        return moduleFailed(error);
    } catch (const ModelStopped& error) {
        return moduleFailed(error);
    } catch (const std::exception& error) {
        complain(console, error.what());
        return EXIT_BAD_USE;
    }
}

ExitStatus run_program(CommandLine arguments, const Console& console) {
    ExitStatus status = EXIT_OK;
    // If `dispatch` throws, the assignment doesn't happen and `status` stays 0, so the larger
    // value is right either way: a returned 1 gives max(1, 0) = 1, a thrown `BadUse` gives max(0,
    // 2) = 2.
    const ExitStatus thrown = attempt(console, [&] { status = dispatch(arguments, console); });
    status = std::max(status, thrown);
    // The flush happens in any case, but after bad use no second message is printed. A module
    // failure (1) becomes 2 if the output is lost as well.
    if (!console.out.flush() && status != EXIT_BAD_USE) {
        complain(console, "cannot write to standard output");
        return EXIT_BAD_USE;
    }
    return status;
}

}  // namespace host
