// Code-generation runs.
#include "tests/support.h"

namespace tests {
namespace {

// Runs charts while the simulation info says that code is being generated, and checks what they
// ask and what they write. The fixture sets that mode first, then routes both the host requests
// and the "sf" queries into one dialogue string, so that their order can be compared. A test
// stores answers in the interpreter, sends a method, and then reads the dialogue, the block's
// record or the record file. The text below is the outcome expected when a query fails.
const std::string FAILED_QUERY =
    "ended: Stateflow Internal Error: \nError calling rtw_optimization info.\n"
    "Please regenerate RTW code to fix this problem.\n";

class Codegen : public ModuleTest {
protected:
    Codegen() {
        simulation.simInfo.simMode = SIM_MODE_CODEGEN;
        simulation.simInfo.codegenKind = 1;
        // Code 31 with integer 0 is noted as "31:0 ", which keeps a request apart from a query,
        // noted by its property name.
        simulation.simInfo.host_generic_call = [this](HostBlock&, HostCall code, int integer, void*) {
            dialogue += std::to_string(code) + ":" + std::to_string(integer) + " ";
            return 0;
        };
        // The capture copies the present function before the override replaces it, so the wrapper
        // passes the call on instead of calling itself.
        override_command("sf", "Private", [this, sf = interpreter().functions.at("sf")](const Arguments& arguments) {
            EXPECT_EQ(text_of(arguments.at(2)) + text_of(arguments.at(3)), "tarnwicktarnwick");
            dialogue += text_of(arguments.at(5)) + " ";
            return sf(arguments);
        });
    }

    // A later answer for the same chart and property replaces the earlier one.
    static void answer(double chart, const char* property, mxArray value) {
        interpreter().optimizationInfo[{chart, property}] = std::move(value);
    }

    static mxArray symbols(Arguments functions, Arguments defines) {
        return struct_of(
            {{"functions", cell_column(std::move(functions))}, {"defines", cell_column(std::move(defines))}});
    }

    std::string dialogue;  // the queries and the requests, in order
};

TEST_F(Codegen, AWholePassRegistersNothingAndFreesItsBuffers) {
    simulation.add_all_charts();
    for (const auto& block : simulation.blocks()) {
        // Two numbers give two work records, the count expected below until terminate frees them.
        answer(block->chartNumber, "dwork_info", numbers({1, 2}, {8, 1}));
    }
    const Lines trace = trace_of([&] {
        for (const int method : {METHOD_SET_WORK_WIDTHS, METHOD_START, METHOD_WRITE_RTW, METHOD_TERMINATE}) {
            simulation.send_to_all(method);
            for (const auto& block : simulation.blocks()) {
                EXPECT_EQ(block->record.workRecords.size(), method == METHOD_TERMINATE ? 0U : 2U);
            }
        }
    });
    EXPECT_THAT(trace, ElementsAre("debug_terminate"));
    EXPECT_THAT(dialogue, Not(HasSubstr("64:")));
    Lines expected(40, R"(StateflowChartType "Embedded MATLAB")");
    expected[0] = R"(StateflowChartType "Stateflow")";
    EXPECT_EQ(record_file(), expected);
    // Chart 1 exports 21 variables on terminate, so the other 39 charts add no names of their own.
    EXPECT_EQ(interpreter().workspace.size(), 21U);
}

TEST_F(Codegen, SetWorkWidthsFollowsTheAnswers) {
    Block& block = simulation.add(38);
    const auto run = [&] {
        dialogue.clear();
        block.send(METHOD_SET_WORK_WIDTHS);
        return block.record.flags & ~BLOCK_FLAG_SIM_STATE_FIELD;
    };
    block.record.inputPorts[2].options = 0x15;
    answer(38, "RTWCG", scalar(3));
    answer(38, "gatewayCannotBeInlinedMultipleTimes", scalar(1));
    EXPECT_EQ(run(), 0x4500U);
    // The number pairs follow the query that led to them: RTWCG at 3 gives 92 and 93, and the
    // unanswered chart_inlinable gives 31.
    EXPECT_EQ(dialogue, "chart_inlinable 31:0 RTWCG 92:1 93:1 gatewayCannotBeInlinedMultipleTimes 98:1 dwork_info ");
    EXPECT_EQ(block.record.options, 0x20000000U);
    EXPECT_EQ(block.record.inputPorts[2].options, 0x15U);

    answer(38, "chart_inlinable", scalar(1));
    answer(38, "RTWCG", scalar(2));
    answer(38, "reusable_outputs", numbers({1, 2}, {0, 1}));
    // Without a host function the numbered requests drop out of the dialogue, but the queries
    // still run to the end.
    simulation.simInfo.host_generic_call = nullptr;
    EXPECT_EQ(run(), 0x400U);
    EXPECT_EQ(dialogue, "chart_inlinable RTWCG expressionable_inputs reusable_outputs dwork_info ");
    // From 0x15 to 0x13 the bit 4 is cleared and the bit 2 set, while 0x10 and 1 stay.
    EXPECT_EQ(block.record.inputPorts[2].options, 0x13U);
    EXPECT_EQ(block.record.outputPorts[1].options, 0U);
    // The answer {0, 1} starts at port 1, so its second value belongs to port 2.
    EXPECT_EQ(block.record.outputPorts[2].options, 1U);
}

TEST_F(Codegen, AFailedQueryEndsSetWorkWidthsBeforeTheChecksum) {
    Block& block = simulation.add(5);
    answer(5, "RTWCG", scalar(1));
    answer(5, "dwork_info", text("no numbers"));
    EXPECT_EQ(outcome_of([&] { block.send(METHOD_SET_WORK_WIDTHS); }), FAILED_QUERY);
    // Flag 0x100 was set before dwork_info failed; 0x400, which both complete runs above end with,
    // is not there yet.
    EXPECT_EQ(block.record.flags & ~BLOCK_FLAG_SIM_STATE_FIELD, 0x100U);
    EXPECT_EQ(block.record.blockChecksum, Checksum{});
}

TEST_F(Codegen, WhichRunsCountAsCodeGeneration) {
    Block& block = simulation.add(5);
    answer(5, "dwork_info", scalar(8));
    const struct {
        SimMode mode;
        int kind;
        bool prepares;
        bool writes;
    } cases[] = {{SIM_MODE_CODEGEN, 3, true, true},
                 {SIM_MODE_CODEGEN, 4, true, true},
                 {SIM_MODE_CODEGEN, 2, false, false},
                 {SIM_MODE_3, 1, true, false},
                 {SIM_MODE_NORMAL, 1, false, false}};
    for (const auto& each : cases) {
        simulation.simInfo.simMode = each.mode;
        simulation.simInfo.codegenKind = each.kind;
        record_file().clear();
        simulation.start();
        block.send(METHOD_WRITE_RTW);
        EXPECT_EQ(!block.record.workRecords.empty(), each.prepares);
        EXPECT_EQ(!record_file().empty(), each.writes);
        // A run that writes records registers no chart with the debugger. SIM_MODE_3 prepares
        // buffers but writes nothing, so it does register.
        EXPECT_EQ(debugger().charts.empty(), each.writes);
        simulation.terminate();
        EXPECT_THAT(block.record.workRecords, IsEmpty());
    }
}

TEST_F(Codegen, WritesTheSymbolMappingAsTheHostChangedIt) {
    Block& block = started(41);
    simulation.simInfo.host_generic_call = [](HostBlock&, HostCall code, int, void* copy) {
        EXPECT_EQ(code, 83);
        // Changing the array in place is enough: the file then shows "renamed" beside f, while g
        // and D keep their own names.
        static_cast<mxArray*>(copy)->children[0].children[0] = text("renamed");
        return 0;
    };
    const auto write = [&](mxArray symbolsAnswer) {
        record_file().clear();
        answer(41, "sfSymbols", std::move(symbolsAnswer));
        return outcome_of([&] { block.send(METHOD_WRITE_RTW); });
    };
    const std::string type = R"(StateflowChartType "Embedded MATLAB")";

    EXPECT_EQ(write(symbols({text("f"), text("g")}, {text("D")})), "ok");
    EXPECT_THAT(record_file(), ElementsAre("SymbolMapping {", R"(f "renamed")", R"(g "g")", R"(D "D")", "}", type));

    // The bad name costs only its own entry: the mapping still closes and the type line follows.
    EXPECT_THAT(write(symbols({text("no name")}, {text("D")})), StartsWith("trapped: Invalid name"));
    EXPECT_THAT(record_file(), ElementsAre("SymbolMapping {", R"(D "D")", "}", type));

    for (const mxArray& nothing : {mxArray{}, empty_matrix(), symbols({}, {})}) {
        EXPECT_EQ(write(nothing), "ok");
        EXPECT_THAT(record_file(), ElementsAre(type));
    }
    // A number for the struct, a number for a name and a struct without defines each fail before
    // anything is written.
    for (const mxArray& wrong : {scalar(1), symbols({scalar(1)}, {}), struct_of({{"functions", cell_column({})}})}) {
        EXPECT_EQ(write(wrong), FAILED_QUERY);
        EXPECT_THAT(record_file(), IsEmpty());
    }
    // The empty matrix was accepted above, so this failure comes from the call itself.
    override_command("sf", "Private", fail);
    EXPECT_EQ(write(empty_matrix()), FAILED_QUERY);
}

}  // namespace
}  // namespace tests
