#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "host/program/program.h"

#ifndef _WIN32
#include <fcntl.h>

namespace {

// A file opened later must not take the place of a closed standard stream. Each placeholder is opened the wrong
// way round, so that using it still fails.
void occupy_closed_streams() {
    for (int stream = 0; stream <= 2; ++stream) {
        if (fcntl(stream, F_GETFD) < 0) {
            open("/dev/null", stream == 0 ? O_WRONLY : O_RDONLY);
        }
    }
}

}  // namespace
#endif

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    host::Console console{std::cin, std::cout, std::cerr};
#ifndef _WIN32
    occupy_closed_streams();
    // A closed pipe or a file-size limit is a failed write like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    console.inPath = "/dev/stdin";
    console.outPath = "/dev/stdout";
#endif
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return host::run_program(arguments, console);
}
