// tarnwick-host: runs the module without its real host.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>

#include "host/runtime/call.h"

namespace host {

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Where the first two can be found in the file system, if anywhere. They may be redirected files.
    std::filesystem::path inPath{};
    std::filesystem::path outPath{};
};

enum ExitStatus : int {
    EXIT_OK = 0,
    EXIT_MODULE_FAILED = 1,  // it stopped or refused
    EXIT_BAD_USE = 2,        // bad usage, bad input, or a failed read or write
};

// Ends the program with `EXIT_BAD_USE`.
struct BadUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using CommandLine = std::span<const std::string>;

// `arguments` are those after the program's name.
ExitStatus run_program(CommandLine arguments, const Console& console);

// The three uses. They throw if they fail, but `run_simulate` goes on to finish its files and says how it went.
void run_example(MexFunction entry, const Console& console);
ExitStatus run_simulate(MexFunction entry, CommandLine options, const Console& console);
void run_call(MexFunction entry, CommandLine arguments, const Console& console);

// Writes one line to standard error.
void complain(const Console& console, const std::string& message);

// Runs `work`. If it throws, says why, after `context` if it was the module that failed.
ExitStatus attempt(const Console& console, const std::function<void()>& work,
                   const std::function<std::string()>& context = {});

}  // namespace host
