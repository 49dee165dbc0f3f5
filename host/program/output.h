#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace host {

// Lines on their way to a file or to standard output. Until `begin` they are held back, so that a run which
// is refused touches no file. Failures are thrown as `BadUse`, but never by `write_line`, which also serves
// the trace in the middle of a step.
class Output {
public:
    explicit Output(const std::string& fileName) : name(fileName), path(fileName) {}
    Output(std::ostream& standardOutput, std::filesystem::path itsPath)
        : name("standard output"), path(std::move(itsPath)), stream(&standardOutput) {}

    const std::string name;
    const std::filesystem::path path;

    void open();   // makes sure that the file can be written, and leaves what it holds
    void begin();  // empties the file
    void write_line(std::string_view line);
    bool good() const { return static_cast<bool>(*stream); }
    void finish();  // throws if any write has failed; before `begin`, takes back what `open` created

private:
    std::ofstream file;
    std::ostream* stream = &file;
    bool created = false;
    bool begun = false;
    std::string heldBack;
};

// Whether writing to one would overwrite the other. A terminal or a pipe can be shared.
bool is_same_file(const std::filesystem::path& one, const std::filesystem::path& other);

}  // namespace host
