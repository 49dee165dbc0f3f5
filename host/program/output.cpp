/*
 * Carries lines to a file or to the console's stream in stages: `open` proves that the file can be
 * written, `begin` empties it and releases the held lines, and `finish` flushes and reports a
 * failed write.
 */
#include "host/program/output.h"

#include <cerrno>
#include <cstring>

#include "host/program/program.h"

namespace host {

namespace fs = std::filesystem;

void Output::open() {
    if (stream != &file) {
        return;
    }
    std::error_code unreachable;  // then opening fails, and says why
    const bool existed = fs::exists(fs::symlink_status(path, unreachable));
    // Append mode creates a missing file but keeps what an existing one holds.
    file.open(path, std::ios::binary | std::ios::app);
    if (!file) {
        throw BadUse("cannot open " + name + " for writing: " + std::strerror(errno));
    }
    created = !existed;
}

void Output::begin() {
    // A device or a pipe has nothing to empty and stays open as it is.
    if (stream == &file && fs::is_regular_file(path)) {
        file.close();
        file.open(path, std::ios::binary | std::ios::trunc);
    }
    begun = true;
    *stream << heldBack;
}

void Output::write_line(std::string_view line) {
    if (begun) {
        *stream << line << '\n';
    } else {
        heldBack.append(line) += '\n';
    }
}

void Output::finish() {
    stream->flush();
    if (file.is_open()) {
        file.close();
    }
    if (begun && !good()) {
        throw BadUse("cannot write to " + name);
    }
    if (!begun && created) {
        fs::remove(path);
    }
}

bool is_same_file(const fs::path& one, const fs::path& other) {
    std::error_code unreachable;  // then it is not the same
    return fs::is_regular_file(one, unreachable) && fs::equivalent(one, other, unreachable);
}

}  // namespace host
