// `simulate`: one block, driven by rows of CSV.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>

#include "host/program/csv.h"
#include "host/program/output.h"
#include "host/program/program.h"
#include "host/runtime/debugger.h"
#include "host/runtime/trace.h"
#include "host/simulation/simulation.h"

namespace host {
namespace {

struct Options {
    std::optional<std::string> chart;
    std::optional<std::string> input;
    std::optional<std::string> output;
    std::optional<std::string> trace;
};

Options parse_options(CommandLine words) {
    Options options;
    // The map points into `options`, so a value found by its name is stored straight in the right
    // member.
    const std::map<std::string, std::optional<std::string>*> known{{"--chart", &options.chart},
                                                                   {"--input", &options.input},
                                                                   {"--output", &options.output},
                                                                   {"--trace", &options.trace}};
    for (; !words.empty(); words = words.subspan(2)) {
        const auto option = known.find(words[0]);
        if (option == known.end()) {
            throw BadUse("unknown option '" + words[0] + "'; try --help");
        }
        // This test also guarantees the two words that `subspan(2)` removes. An option's name is
        // not accepted as a value, so `--input --output x` is refused with "--input needs a
        // value".
        if (words.size() < 2 || known.contains(words[1])) {
            throw BadUse(words[0] + " needs a value");
        }
        if (option->second->has_value()) {
            throw BadUse(words[0] + " is given twice");
        }
        *option->second = words[1];
    }
    return options;
}

std::uint32_t chart_number(MexFunction entry, const std::optional<std::string>& text) {
    if (!text) {
        throw BadUse("simulate needs --chart N; try --help");
    }
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // The whole text must be a number: "17x" leaves the x unread and "-1" does not parse as
    // unsigned, so both are refused. `has_chart` is asked only after a successful parse.
    if (error != std::errc{} || end != text->data() + text->size() || !has_chart(entry, number)) {
        throw BadUse("--chart " + *text + " names no chart");
    }
    return number;
}

std::string at_time(double time) {
    std::string text = "at time ";
    append_number(text, time);
    return text;
}

// Owns the files, the simulation and the trace hook of one run. It can't be copied, because the
// hook captures `this` and `outputs` points at the object's own members.
class Run {
public:
    Run(MexFunction entry, const Options& options, const Console& streams)
        : console(streams),
          inputName(options.input),
          output(options.output ? Output(*options.output) : Output(console.out, console.outPath)),
          simulation(entry),
          block(simulation.add(chart_number(entry, options.chart))) {
        if (options.trace) {
            // The trace is built in place and not replaced later, so the pointer in `outputs`
            // stays valid. Lines traced before `begin_outputs` wait inside the `Output`.
            outputs.push_back(&trace.emplace(*options.trace));
            set_trace([this](std::string_view line) { trace->write_line(line); });
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    // The hook captures `this`, so it has to go before the members do.
    ~Run() { set_trace({}); }

    // Whatever fails, the block is terminated and what was computed is written.
    ExitStatus execute() {
        ExitStatus status = EXIT_OK;
        const auto when = [&] { return at_time(simulation.time) + ": "; };
        // Each stage runs whatever became of the earlier ones, and the worst status is kept: a
        // module failure in the rows (1) and then a failed write (2) give 2.
        const auto stage = [&](const std::function<void()>& work) {
            status = std::max(status, attempt(console, work, when));
        };
        stage([&] { run_rows(); });
        stage([&] { simulation.terminate(); });
        // Last opened, first closed: a file that both have open is removed by the one that created it.
        std::for_each(outputs.rbegin(), outputs.rend(), [&](Output* each) { stage([&] { each->finish(); }); });
        // Comes last, so that reports counted during termination are included.
        print_reports();
        return status;
    }

private:
    void run_rows() {
        simulation.start();  // the ports have no names before
        // The input is opened before the outputs, so an unreadable input leaves the output files
        // untouched.
        CsvReader reader(open_input(), inputName.value_or("standard input"), block.inputs);
        begin_outputs();
        output.write_line(csv_header(block.outputs));
        // A failed write doesn't throw here. It ends the loop before another row is read, and
        // `finish` reports it.
        while (std::ranges::all_of(outputs, &Output::good) && reader.read_row()) {
            // The row carries the time at which its step began, so the time is copied before the
            // step.
            const double time = simulation.time;
            simulation.step();
            output.write_line(csv_row(time, block.outputs));
        }
    }

    std::istream& open_input() {
        if (!inputName) {
            return console.in;
        }
        inputFile.open(*inputName, std::ios::binary);
        if (!inputFile) {
            throw BadUse("cannot open " + *inputName + ": " + std::strerror(errno));
        }
        return inputFile;
    }

    // No file is emptied until all are known to be usable.
    void begin_outputs() {
        // This runs before any output is opened. Without `--input` the comparison is with the path
        // of standard input, which may be a redirected file.
        for (const Output* each : outputs) {
            if (is_same_file(each->path, inputName ? std::filesystem::path(*inputName) : console.inPath)) {
                throw BadUse("will not write to " + each->name + ": it is the input file");
            }
        }
        std::ranges::for_each(outputs, &Output::open);
        // This test has to follow `open`: `is_same_file` says no for a path that doesn't exist, so
        // two options that name the same new file are recognised only once it has been created.
        if (trace && is_same_file(trace->path, output.path)) {
            throw BadUse("will not write the trace to " + trace->name + ": it is the output file");
        }
        std::ranges::for_each(outputs, &Output::begin);
    }

    void print_reports() const {
        for (const Report& report : debugger().reports) {
            if (report.count > 0) {
                complain(console, std::string(report.name) + ": " + std::to_string(report.count) + ", first " +
                                      at_time(report.firstTime));
            }
        }
    }

    const Console& console;
    std::optional<std::string> inputName;
    std::ifstream inputFile;
    Output output;
    std::optional<Output> trace;
    // The main output comes first and a trace second; `execute` relies on this order when it
    // finishes them in reverse.
    std::vector<Output*> outputs{&output};
    Simulation simulation;
    // Declared after `simulation`, because members are initialised in order of declaration and
    // this one comes from `simulation.add`.
    Block& block;
};

}  // namespace

ExitStatus run_simulate(MexFunction entry, CommandLine options, const Console& console) {
    // Refused options or an unknown chart throw before any file has been opened. The temporary
    // `Run` lives until `execute` has returned.
    return Run(entry, parse_options(options), console).execute();
}

}  // namespace host
