/*
 * Turns CSV rows into values of input ports, and port values back into rows. The constructor reads
 * the header and pairs each cell with one element of a port; read_row() then relies on that
 * pairing to set the ports from each later line. Both go through read_cells(), whose cells are
 * views into one reused buffer and last only until the next line is read. Bad input ends in a
 * BadUse that names the source.
 */
#include "host/program/csv.h"

#include <algorithm>
#include <istream>
#include <utility>

#include "host/program/parse.h"
#include "host/program/program.h"
#include "host/runtime/trace.h"

namespace host {
namespace {

// Bounds the memory that any input can take. The widest chart's row fits even with every digit written out.
constexpr std::size_t LONGEST_LINE = 150000;

// Keeps a message on one short line, whatever the input held.
std::string excerpt(std::string_view cell) {
    // A cell of 61 characters is shown as its first 60 and three dots. Each byte outside printable
    // ASCII becomes a question mark.
    constexpr std::size_t LONGEST = 60;
    std::string text(cell.substr(0, LONGEST));
    std::ranges::replace_if(
        text, [](char character) { return character < ' ' || character > '~'; }, '?');
    return "'" + text + (cell.size() > LONGEST ? "...'" : "'");
}

std::string columns_taken(const std::vector<Port>& ports) {
    std::string text = "; the chart takes ";
    for (const Port& port : ports) {
        text += (&port == ports.data() ? "" : ", ") + port.label(0);
        if (port.width() > 1) {
            text += (port.width() == 2 ? ", " : " to ") + port.label(port.width() - 1);
        }
    }
    return text;
}

}  // namespace

CsvReader::CsvReader(std::istream& source, std::string sourceName, std::vector<Port>& ports)
    : stream(source), name(std::move(sourceName)), line(LONGEST_LINE + 1) {
    if (!read_cells()) {
        throw BadUse(name + " is empty: it needs a header" + columns_taken(ports));
    }
    match_header(ports);
}

// Each header cell moves its column from unnamed to columns, so the header may list them in any
// order. A cell found only in columns is a repeat, and what is left in unnamed is missing.
void CsvReader::match_header(std::vector<Port>& ports) {
    std::vector<Column> unnamed;
    for (Port& port : ports) {
        for (std::size_t index = 0; index < port.width(); ++index) {
            unnamed.push_back({&port, index, port.label(index)});
        }
    }
    for (const std::string_view cell : cells) {
        const auto column = std::ranges::find(unnamed, cell, &Column::label);
        if (column == unnamed.end()) {
            const bool repeated = std::ranges::count(columns, cell, &Column::label) > 0;
            refuse((repeated ? "repeated column " : "unknown column ") + excerpt(cell) + columns_taken(ports));
        }
        columns.push_back(*column);
        unnamed.erase(column);
    }
    if (!unnamed.empty()) {
        refuse("missing column " + excerpt(unnamed.front().label) + columns_taken(ports));
    }
}

bool CsvReader::read_row() {
    if (!read_cells()) {
        return false;
    }
    if (cells.size() != columns.size()) {
        refuse(std::string(cells.size() < columns.size() ? "short" : "long") + " row: the header has " +
               std::to_string(columns.size()) + " cells, the row " + std::to_string(cells.size()));
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Column& column = columns[index];
        const std::optional<double> value = parse_number(cells[index]);
        if (!value) {
            refuse(excerpt(cells[index]) + " in column " + column.label + " is not a number");
        }
        // Values are set as they are parsed, so the cells before a refused one have already
        // reached their ports.
        column.port->set(*value, column.index);
    }
    return true;
}

bool CsvReader::read_cells() {
    stream.getline(line.data(), static_cast<std::streamsize>(line.size()));
    if (stream.bad()) {
        throw BadUse("cannot read " + name);
    }
    // An empty line still counts its line break, so a count of 0 means the end of the input.
    if (stream.gcount() == 0) {
        return false;
    }
    ++lineNumber;
    // Something was read, so failure here means that the buffer filled before the line ended.
    if (stream.fail()) {
        refuse("the line is longer than " + std::to_string(LONGEST_LINE) + " characters");
    }
    std::string_view rest(line.data(), static_cast<std::size_t>(stream.gcount()));
    rest.remove_suffix(stream.eof() ? 0 : 1);  // the line break is counted too
    rest.remove_suffix(rest.ends_with('\r') ? 1 : 0);
    cells.clear();
    for (std::size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
        cells.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    // What follows the last comma is a cell too, even if empty: "1,,3" gives three cells and "1,"
    // gives two.
    cells.push_back(rest);
    return true;
}

void CsvReader::refuse(const std::string& what) const {
    throw BadUse(name + ", line " + std::to_string(lineNumber) + ": " + what);
}

std::string csv_header(const std::vector<Port>& ports) {
    std::string line = "time";
    for (const Port& port : ports) {
        for (std::size_t index = 0; index < port.width(); ++index) {
            line += "," + port.label(index);
        }
    }
    return line;
}

// The values follow the same order of ports and elements as the names in csv_header().
std::string csv_row(double time, const std::vector<Port>& ports) {
    std::string line;
    append_number(line, time);
    for (const Port& port : ports) {
        for (std::size_t index = 0; index < port.width(); ++index) {
            line += ',';
            append_number(line, port.get(index));
        }
    }
    return line;
}

}  // namespace host
