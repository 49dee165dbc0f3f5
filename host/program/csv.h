// A block's ports as columns of CSV.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "host/simulation/port.h"

namespace host {

// Reads a row at a time into input ports. Throws `BadUse`, saying where and what, for bad input.
class CsvReader {
public:
    // Reads and checks the header.
    CsvReader(std::istream& source, std::string sourceName, std::vector<Port>& ports);

    // False at the end of the input.
    bool read_row();

private:
    struct Column {
        Port* port;
        std::size_t index;
        std::string label;
    };

    bool read_cells();
    void match_header(std::vector<Port>& ports);
    [[noreturn]] void refuse(const std::string& what) const;

    std::istream& stream;
    std::string name;
    std::vector<Column> columns;
    std::uint64_t lineNumber = 0;
    std::vector<char> line;
    std::vector<std::string_view> cells;
};

// Lines of output, without their line break.
std::string csv_header(const std::vector<Port>& ports);
std::string csv_row(double time, const std::vector<Port>& ports);

}  // namespace host
