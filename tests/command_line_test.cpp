// The commands and their reports.
#include <set>

#include "tests/support.h"

namespace tests {
namespace {

// Sends commands to the module as an interpreter would and checks the replies and the refusals.
// The helpers wrap the commands that take a chart number and hand back either the bare numbers or
// the whole array, which the tests then compare as text through show. The commands share one way
// of reading a chart number, so a single test puts the same odd values through them. Checksums are
// also compared with what a block's record holds once its work widths are set.
class CommandLine : public ModuleTest {
protected:
    // Takes an array, not a double, so that a test can pass a chart number of an unusual class or
    // shape.
    Numbers chart_checksum(const mxArray& number) {
        return command({text("sf_get_check_sum"), text("chart"), number}).real;
    }
    mxArray ports(double chart) { return command({text("get_autoinheritance_info"), scalar(chart)}); }
    mxArray resolved(double chart) {
        return command({text("get_eml_resolved_functions_info"), text("tarnwick"), scalar(chart)});
    }
};

TEST_F(CommandLine, RefusesWhatNoHandlerTakes) {
    const mxArray resolvedCommand = text("get_eml_resolved_functions_info");
    // Names must match in full: a trailing space, another case or a longer text is refused, and so
    // is a wrong number of arguments. The checksum of a chart, for example, needs exactly three.
    for (const Arguments& call : std::vector<Arguments>{{},
                                                        {scalar(1)},
                                                        {text("sf_mex_unlock ")},
                                                        {text("SF_MEX_UNLOCK")},
                                                        {text("sf_mex_unlock" + std::string(200, 'x'))},
                                                        {text("sf_debug_api")},
                                                        {text("sf_get_check_sum"), text("Machine")},
                                                        {text("sf_get_check_sum"), text("chart")},
                                                        {text("sf_get_check_sum"), text("chart"), scalar(3), scalar(1)},
                                                        {text("get_autoinheritance_info")},
                                                        {resolvedCommand, text("tarnwick")},
                                                        {resolvedCommand, text("tarnwick "), scalar(3)},
                                                        {resolvedCommand, scalar(3), scalar(3)}}) {
        EXPECT_EQ(outcome_of([&] { command(call); }), "ended: Unsuccessful command.") << show(cell_column(call));
        EXPECT_EQ(live_array_count(), 0U);
    }
    // With a second argument the command is accepted and gives its own error instead of the
    // general refusal.
    EXPECT_THAT(outcome_of([&] { command({text("sf_debug_api"), text("go")}); }), HasSubstr("no interactive debugger"));
}

TEST_F(CommandLine, UnlockReleasesEveryLockAndGivesNoResult) {
    // Two locks, because releasing just one would leave the module locked and go unnoticed with a
    // single lock.
    mexLock();
    mexLock();
    EXPECT_EQ(command({text("sf_mex_unlock"), scalar(1)}).arrayClass, ArrayClass::unset);
    EXPECT_FALSE(mexIsLocked());
}

TEST_F(CommandLine, MachineWideChecksums) {
    const mxArray name = text("sf_get_check_sum");
    // A reply is expected even though the caller asks for no outputs.
    const mxArray model = call_command(module.entry(), {name}, /*nlhs=*/0);
    EXPECT_THAT(show(model), StartsWith("double 1x4 "));
    // A second argument that is not text selects nothing, so the checksum of the whole model comes
    // back.
    EXPECT_EQ(command({name, scalar(5)}).real, model.real);
    EXPECT_EQ(show(command({name, text("exportedFcn")})), "double 1x4 (0 0 0 0)");
    // Starting with the model's digest and the zeros makes an insertion fail when a subject
    // repeats either of them or an earlier subject.
    std::set<Numbers> digests{model.real, {0, 0, 0, 0}};
    for (const char* subject : {"machine", "makefile", "target"}) {
        EXPECT_TRUE(digests.insert(command({name, text(subject), scalar(5)}).real).second) << subject;
    }
}

TEST_F(CommandLine, OnlyCopiesOfOneOriginalShareChecksums) {
    // The lists are in ascending order because they are compared with the order in which the
    // blocks are visited.
    const std::set<std::vector<double>> copies{
        {2, 36}, {4, 6, 9, 12, 15, 18, 21, 24, 25, 26, 27}, {5, 7, 10, 13, 16, 19, 22, 28, 29, 30, 31}};
    simulation.add_all_charts();
    // The block checksums are filled in by this method, so it has to run before they are read.
    simulation.send_to_all(METHOD_SET_WORK_WIDTHS);
    std::map<Numbers, std::vector<double>> holders;
    for (const auto& block : simulation.blocks()) {
        const Checksum& words = block->record.blockChecksum;
        for (const Numbers& digest : {chart_checksum(scalar(block->chartNumber)), Numbers(words.begin(), words.end()),
                                      field_of(ports(block->chartNumber), "checksum").real}) {
            holders[digest].push_back(block->chartNumber);
        }
    }
    // The three groups hold 24 of the 40 charts. The other 16 plus one digest for each group make
    // 19; the 40 stands for a checksum that no two charts share.
    EXPECT_EQ(holders.size(), 40U + 19U + 19U);
    for (const auto& [digest, charts] : holders) {
        // A digest that two kinds of checksum had in common would list its chart twice, such as
        // {5, 5}, and fail here too.
        EXPECT_TRUE(charts.size() == 1 || copies.contains(charts)) << show(charts);
    }
}

TEST_F(CommandLine, AChartNumberIsTheLow32BitsOfItsTruncation) {
    const Numbers third = chart_checksum(scalar(3));
    // 3.9 is cut to 3, and adding or taking away 2^32 leaves the low 32 bits at 3. A character
    // counts by its code, and of several elements the first is used.
    for (const mxArray& same : {scalar(3.9), scalar(0x1p32 + 3), scalar(3 - 0x1p32), scalar(3, ArrayClass::int32),
                                text("\3"), numbers({1, 2}, {3, 4})}) {
        EXPECT_EQ(chart_checksum(same), third) << show(same);
    }
    // Chart 40 does not exist although 41 does, and -0.5 is cut to 0. An unknown chart is no
    // error: the reply is four zeros or an empty matrix.
    for (const mxArray& none :
         {scalar(0), scalar(40), scalar(42), scalar(-1), scalar(-0.5), scalar(NaN), scalar(INF), scalar(0x1p63),
          scalar(-1e300), empty_matrix(), cell_column({scalar(3)}), struct_of({{"a", scalar(3)}})}) {
        SCOPED_TRACE(show(none));
        EXPECT_THAT(chart_checksum(none), ElementsAre(0, 0, 0, 0));
        EXPECT_EQ(show(command({text("get_autoinheritance_info"), none})), "double 0x0");
        EXPECT_EQ(show(command({text("get_eml_resolved_functions_info"), text("tarnwick"), none})), "double 0x0");
    }
}

TEST_F(CommandLine, DescribesPorts) {
    const mxArray info = ports(17);
    EXPECT_THAT(info.fields, ElementsAre("checksum", "inputs", "parameters", "outputs"));
    // A column here, while the model's checksum is a 1x4 row.
    EXPECT_THAT(field_of(info, "checksum").size, ElementsAre(4, 1));
    EXPECT_EQ(show(field_of(info, "parameters")), "double 0x0");
    EXPECT_EQ(show(field_of(info, "inputs")),
              "struct 1x2 {size: double 1x2 (1 64), type: struct 1x1 {base: double 1x1 (10), fixpt: double 0x0}, "
              "complexity: double 1x1 (1), "
              "size: double 1x2 (1 1), type: struct 1x1 {base: double 1x1 (9), fixpt: double 0x0}, "
              "complexity: double 1x1 (0)}");

    const mxArray control = ports(1);
    EXPECT_THAT(field_of(control, "inputs").size, ElementsAre(1, 7));
    EXPECT_THAT(field_of(control, "outputs").size, ElementsAre(1, 26));
    // Index 4 is the fifth input, the one wide port of 11 elements looked at here.
    EXPECT_THAT(field_of(field_of(control, "inputs"), "size", 4).real, ElementsAre(11, 1));
}

TEST_F(CommandLine, ListsResolvedFunctions) {
    EXPECT_EQ(show(resolved(17)),
              "struct 1x1 {context: char 1x0 , name: char 1x4 plus, dominantType: char 1x6 single, "
              "resolved: char 1x7 [B]plus, fileLength: uint32 1x1 (0), fileTime1: uint32 1x1 (0), "
              "fileTime2: uint32 1x1 (0)}");

    const std::string library = "[I]$matlabroot$/toolbox/eml/lib/matlab/";
    // Each case gives the length of a chart's list, the zero-based index of one entry, and that
    // entry's fields joined by bars.
    const struct {
        double chart;
        std::size_t count;
        std::size_t index;
        std::string record;
    } cases[] = {
        {1, 4, 3, "|gt|double|[B]gt|0|0|0|"},
        {35, 1, 0, "|plus|double|[B]plus|0|0|0|"},
        {5, 1, 0, "|eq|double|[B]eq|0|0|0|"},
        {39, 1, 0, "|eq|double|[B]eq|0|0|0|"},
        {41, 1, 0, "|eq|double|[B]eq|0|0|0|"},
        {37, 2, 0, "|ge|double|[B]ge|0|0|0|"},
        {38, 2, 1, "|uminus|double|[B]uminus|0|0|0|"},
        {27, 26, 2, library + "elfun/sign.m|nargin||[B]nargin|0|0|0|"},
        {4, 26, 18, library + "elmat/nan.m|cast|double|" + library + "datatypes/cast.m|889|1226011042|0|"},
        {36, 49, 23, library + "ops/mtimes.m|cast|double|" + library + "datatypes/cast.m|889|1226011042|0|"},
        {2, 49, 6, "|sin|double|" + library + "elfun/sin.m|324|1203469642|0|"},
        {2, 49, 35, library + "eml/blas/external/eml_blas_xgemm.m|lt|int32|[B]lt|0|0|0|"},
    };
    for (const auto& each : cases) {
        const mxArray list = resolved(each.chart);
        EXPECT_THAT(list.size, ElementsAre(each.count, 1));
        std::string record;
        for (const std::string& field : list.fields) {
            // An empty context leaves nothing before its bar, which is why several records begin
            // with one.
            const mxArray& value = field_of(list, field, each.index);
            record += (is_text(value) ? text_of(value) : show(value.real)) + "|";
        }
        EXPECT_EQ(record, each.record);
    }
}

}  // namespace
}  // namespace tests
