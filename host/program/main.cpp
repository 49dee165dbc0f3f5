#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "host/program/program.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    host::Console console{std::cin, std::cout, std::cerr};
#ifndef _WIN32
    // A closed pipe or a file-size limit is a failed write like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    console.inPath = "/dev/stdin";
    console.outPath = "/dev/stdout";
#endif
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return host::run_program(arguments, console);
}
