// tarnwick-host, run in this process. What needs a process of its own is in process_test.sh.
#include "host/program/program.h"

#include <fstream>
#include <random>
#include <sstream>

#include "tests/support.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Runs the program inside the test process, with string streams in place of the standard ones and
// a directory of its own for files. The directory is made before each test and removed with
// everything in it afterwards, so tests can write files without cleaning up.
class Program : public ModuleTest {
protected:
    Program() { fs::create_directory(folder); }
    ~Program() override { fs::remove_all(folder); }

    // Replaces out and err on each call, so they always describe the latest run. The tests below
    // expect status 0 for success, 1 when a simulation or a module command ends with an error, and
    // 2 when the arguments or the input are refused.
    int run(const Lines& arguments, const std::string& input = "") {
        std::istringstream inStream(input);
        std::ostringstream outStream;
        std::ostringstream errStream;
        const int status = run_program(arguments, {inStream, outStream, errStream});
        out = outStream.str();
        err = errStream.str();
        return status;
    }

    std::string file(const char* name, const std::string& content) const {
        // Binary mode keeps the line ends as given. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before the path is handed to a run.
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    }

    static std::string content_of(const std::string& path) {
        std::ostringstream content;
        // A file that cannot be opened reads as an empty string, just like an empty one; a test
        // that must tell them apart has to ask the file system.
        content << std::ifstream(path, std::ios::binary).rdbuf();
        return content.str();
    }

    // Initialised before the constructor's body runs, which creates the directory under this name.
    // The random number keeps test processes running at the same time apart.
    const fs::path folder = fs::temp_directory_path() / ("tarnwick-test-" + std::to_string(std::random_device()()));
    std::string out;
    std::string err;
};

// Rows for a lookup block whose table entries are all 1 + 2i.
std::string lookup_csv(const Lines& counters) {
    std::string header = "counter";
    std::string table;
    for (int index = 0; index < 64; ++index) {
        // The imaginary column stands before the real one, so ",2,1" means 1 + 2i. The values come
        // out right only if columns are matched by name, not by position.
        header += ",preamble[" + std::to_string(index) + "].im,preamble[" + std::to_string(index) + "].re";
        table += ",2,1";
    }
    for (const std::string& counter : counters) {
        header.append("\n").append(counter).append(table);
    }
    return header;
}

TEST_F(Program, TheExampleFindsWhatItPlanted) {
    EXPECT_EQ(run({}), 0);
    EXPECT_THAT(out, testing::AllOf(HasSubstr("  141 - 151  Final_TO_FCOcalc\n"), HasSubstr("planted 7, found 7"),
                                    HasSubstr("preambleFound = 1")));
    EXPECT_EQ(err, "");
}

TEST_F(Program, SimulateTakesColumnsInAnyOrderAndKeepsEveryValue) {
    // The columns are in another order than the chart's, the first two lines end in CR LF, and the
    // last has no line end at all. The values sit at the edges of double: the sign of -0 is kept,
    // 5e-324 does not become 0, and 1e999 overflows to inf. The last row sets enable to 0, and
    // both outputs are -99 instead of the 2 and 1 given.
    EXPECT_EQ(run({"simulate", "--chart", "38"}, "enable,yin,xin\r\n1,-0,0.1\r\n1,-inf,nan\n+1,5e-324,1e999\n0,1,2"),
              0);
    EXPECT_EQ(out, "time,xout,yout\n0,0.1,-0\n1,nan,-inf\n2,inf,5e-324\n3,-99,-99\n");
    EXPECT_EQ(err, "");
}

TEST_F(Program, AStopKeepsTheEarlierRowsAndFinishesTheTrace) {
    // Longer than the new output, so its tail would show in the comparison below if the file were
    // overwritten without being cut.
    const std::string output = file("out.csv", "something older and longer than what replaces it");
    const std::string trace = file("trace.txt", "older");
    // Four rows, two of them answered. The counter 1.5 is reported but still gives a value, and
    // being the only fraction it accounts for both non-integer reports. The counter 64 becomes
    // index 65, outside 1 to 64, and stops the run at time 2, so the fourth row is not reached.
    // The trace still ends with debug_terminate.
    EXPECT_EQ(run({"simulate", "--chart", "17", "--input", file("in.csv", lookup_csv({"0", "1.5", "64", "0"})),
                   "--output", output, "--trace", trace}),
              1);
    EXPECT_EQ(content_of(output), "time,y.re,y.im\n0,1,2\n1,1,2\n");
    EXPECT_EQ(err,
              "tarnwick-host: at time 2: Simulation stopped due to out of bounds error.\n"
              "tarnwick-host: array_bounds_error: 1, first at time 2\n"
              "tarnwick-host: non_integer_error: 2, first at time 1\n");
    EXPECT_THAT(content_of(trace), StartsWith("debug_register_machine"));
    EXPECT_THAT(content_of(trace), testing::EndsWith("\"preamble\" 65 1 64 1 0\ndebug_terminate\n"));

    EXPECT_EQ(run({"simulate", "--chart", "3"}, lookup_csv({"0.5"})), 0) << "a report alone fails nothing";
}

TEST_F(Program, ABadRowIsNamedAndEndsTheRun) {
    for (const auto& [row, message] : std::map<std::string, std::string>{{"1", "short row"},
                                                                         {"", "short row"},
                                                                         {"1,2,", "long row"},
                                                                         {"1,2x", "'2x' in column sel is not a number"},
                                                                         {" 1,2", "' 1' in column in is not"},
                                                                         {",2", "'' in column in is not"},
                                                                         {"+-1,2", "'+-1' in column"}}) {
        EXPECT_EQ(run({"simulate", "--chart", "41"}, "in,sel\n5,0\n" + row + "\n6,0\n"), 2);
        EXPECT_EQ(out, "time,y\n0,5\n");
        EXPECT_THAT(lines_of(err), ElementsAre(StartsWith("tarnwick-host: standard input, line 3: " + message)));
    }
}

TEST_F(Program, ARefusedRunTouchesNoFile) {
    const std::string kept = file("kept.csv", "in\n1\n");
    // The same file spelled differently: a comparison of the path strings alone would not notice
    // that input or trace and output coincide.
    const std::string alias = (folder / "." / "kept.csv").string();
    // Each case runs with --output pointing at an existing file, so the refusal has to come before
    // that file is opened for writing. 4294967301 is 2^32 + 5 and would pass for chart 5 if it
    // were cut to 32 bits. In "--chart --trace t" the second option must not be swallowed as the
    // value of the first.
    const struct {
        Lines options;
        std::string input;
        std::string message;
    } cases[] = {
        {{"--chart", "5"}, "", "standard input is empty"},
        {{"--chart", "41"}, "in\n", "line 1: missing column 'sel'; the chart takes in, sel"},
        {{"--chart", "41"}, "in,sel,in\n", "line 1: repeated column 'in'"},
        {{"--chart", "3"}, "y\n", "unknown column 'y'; the chart takes preamble[0].re to preamble[63].im, counter"},
        {{"--chart", "5"}, std::string(200000, ','), "line 1: the line is longer than"},
        {{"--chart", "40"}, "in\n", "--chart 40 names no chart"},
        {{"--chart", "5.5"}, "in\n", "names no chart"},
        {{"--chart", "4294967301"}, "in\n", "names no chart"},
        {{}, "in\n", "needs --chart"},
        {{"--chart", "--trace", "t"}, "in\n", "--chart needs a value"},
        {{"--chart"}, "in\n", "--chart needs a value"},
        {{"--chart", "5", "--chart", "7"}, "in\n", "given twice"},
        {{"--chart", "5", "--verbose"}, "in\n", "unknown option '--verbose'"},
        {{"--chart", "5", "--input", (folder / "absent").string()}, "", "cannot open"},
        {{"--chart", "5", "--input", alias}, "", "it is the input file"},
        {{"--chart", "5", "--trace", alias}, "in\n", "it is the output file"},
        {{"--chart", "5", "--trace", (folder / "absent" / "trace").string()}, "in\n", "cannot open"},
    };
    for (const auto& each : cases) {
        Lines arguments{"simulate", "--output", kept};
        arguments.insert(arguments.end(), each.options.begin(), each.options.end());
        EXPECT_EQ(run(arguments, each.input), 2);
        EXPECT_THAT(lines_of(err), ElementsAre(HasSubstr(each.message)));
        EXPECT_EQ(content_of(kept), "in\n1\n") << each.message;
    }

    // Here output and trace name one file that does not exist yet, so the clash has to be noticed
    // without an existing file to compare, and without creating it.
    const std::string fresh = (folder / "fresh").string();
    EXPECT_EQ(run({"simulate", "--chart", "5", "--output", fresh, "--trace", fresh}, "in\n"), 2);
    EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(Program, CallPrintsJson) {
    // A chart number that is NaN is no error for this command: the answer is four zeros.
    EXPECT_EQ(run({"call", "sf_get_check_sum", "chart", "nan"}), 0);
    EXPECT_EQ(out, "{\"class\": \"double\", \"size\": [1, 4], \"data\": [0, 0, 0, 0]}\n");
    EXPECT_EQ(run({"call", "get_eml_resolved_functions_info", "tarnwick", "37"}), 0);
    EXPECT_THAT(out, StartsWith(R"({"class": "struct", "size": [2, 1], "data": [{
  "context": {"class": "char", "size": [1, 0], "data": ""},
  "name": {"class": "char", "size": [1, 2], "data": "ge"},)"));
    EXPECT_THAT(out, HasSubstr(R"("fileTime2": {"class": "uint32", "size": [1, 1], "data": [0]}
}, {
  "context")"));

    // A command without a result prints nothing, not even an empty JSON value. After it come two
    // kinds of unknown word: one that the module rejects gives status 1 and the module's message,
    // one that the program itself does not know gives status 2.
    EXPECT_EQ(run({"call", "sf_mex_unlock"}), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(run({"call", "nonsense"}), 1);
    EXPECT_EQ(err, "tarnwick-host: Unsuccessful command.\n");
    EXPECT_EQ(run({"nonsense"}), 2);
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(out, HasSubstr("usage:"));
}

}  // namespace
}  // namespace tests
