/*
 * Turns what blocks do into plain text that tests can compare, and puts shared state back after
 * each test. `trace_of` collects raw lines, and `story_of` passes each through `story_of_line` and
 * drops what opens a step. `step` and `outputs_of` drive a block directly, with its ports
 * flattened into one row of numbers. The trace receiver, debugger, interpreter and record file
 * outlive a single test, so `ModuleTest::TearDown` resets them, which also removes command
 * overrides.
 */
#include "tests/support.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace tests {
namespace {

Lines words_of(const std::string& line) {
    std::istringstream stream(line);
    // The empty second iterator marks the end of the stream. Runs of blanks separate words without
    // producing empty ones.
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string hook_story(const Lines& words) {
    static const std::map<std::string, std::string> NAMES{
        {"1 0", "gateway"},   {"1 2", "activate chart"}, {"1 3", "step"},    {"1 999", "return"},
        {"4 4", "during "},   {"4 8", "exit "},          {"4 15", "on "},    {"4 16", "off "},
        {"4 999", "return "}, {"5 0", "test T"},         {"5 9", "taken T"}, {"5 12", "guard T"}};
    // Words 5 and 6 choose the name and word 7 is the number behind it, so "4 15 18" reads "on
    // 18". An unlisted pair throws, so a new kind of hook cannot slip by unnoticed.
    const std::string& name = NAMES.at(words[5] + " " + words[6]);
    return name + (words[5] == "1" ? "" : words[7]) + (name == "guard T" ? "=" + words[12] : "");
}

std::string story_of_line(const std::string& line) {
    const Lines words = words_of(line);
    const std::string& operation = words[0];
    if (operation == "debug_hook") {
        return hook_story(words);
    }
    if (operation == "coverage_note_data_value") {
        return words[4] + "=" + words[5];
    }
    // Decisions of kind 5 match no branch and end as an empty part, which `story_of` skips.
    if (operation == "coverage_note_decision" && words[4] != "5") {
        return "decide " + words[4] + " " + words[5] + " " + words[6] + " " + words[7];
    }
    if (operation == "debug_eml_line") {
        return "line " + words[6];
    }
    if (operation == "coverage_note_eml") {
        static const std::map<std::string, std::string> KINDS{
            {"1", "if"}, {"4", "condition"}, {"5", "chain"}, {"6", "switch"}};
        // Kind 0 is a call and shows just its number. For the others, kind 1 with 0 and 1 in the
        // last two words reads "if0=1".
        return words[4] == "0" ? "call " + words[5] : KINDS.at(words[4]) + words[6] + "=" + words[7];
    }
    if (operation == "debug_check_integer") {
        return "integer " + words[4] + " " + words[5];
    }
    return operation == "debug_suppress_hooks" ? "scan" : "";
}

}  // namespace

std::string show(const Numbers& numbers) {
    std::string text;
    for (const double number : numbers) {
        text += text.empty() ? "" : " ";
        append_number(text, number);
    }
    return text;
}

std::string show(const mxArray& array) {
    std::string text = class_name(array);
    for (const std::size_t& extent : array.size) {
        // The loop must take the extents by reference, because the first one is recognized by its
        // address.
        text += (&extent == array.size.data() ? " " : "x") + std::to_string(extent);
    }
    if (is_text(array)) {
        return text + " " + text_of(array);
    }
    if (!array.real.empty()) {
        text += " (" + show(array.real) + (array.imaginary.empty() ? ")" : ") + i(" + show(array.imaginary) + ")");
    }
    for (std::size_t index = 0; index < array.children.size(); ++index) {
        text += index == 0 ? " {" : ", ";
        // A struct array keeps its children element by element, so with four fields child 5 is
        // field 1 of the second element. Cells have no field names, and the check also avoids a
        // remainder by zero.
        text += array.fields.empty() ? "" : array.fields[index % array.fields.size()] + ": ";
        text += show(array.children[index]);
    }
    return text + (array.children.empty() ? "" : "}");
}

Lines lines_of(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    // Skipping whitespace before each read removes the indentation and swallows blank lines, line
    // breaks included.
    for (std::string line; std::getline(stream >> std::ws, line);) {
        lines.push_back(line);
    }
    return lines;
}

Lines starting_with(const Lines& lines, const std::string& prefix) {
    Lines chosen;
    std::ranges::copy_if(lines, std::back_inserter(chosen), [&](const auto& line) { return line.starts_with(prefix); });
    return chosen;
}

std::string outcome_of(const std::function<void()>& work) {
    // Only these two kinds of error become text. Any other exception passes through and fails the
    // test.
    try {
        work();
        return "ok";
    } catch (const ModelStopped& error) {
        return std::string("trapped: ") + error.what();
    } catch (const MexError& error) {
        return std::string("ended: ") + error.what();
    }
}

Lines trace_of(const std::function<void()>& work) {
    // The receiver shares ownership of the lines, so they stay valid if `work` throws and the
    // receiver remains set until `TearDown`. Calls cannot be nested, since the inner one removes
    // the outer receiver.
    const auto lines = std::make_shared<Lines>();
    set_trace([lines](std::string_view line) { lines->emplace_back(line); });
    work();
    set_trace({});
    return *lines;
}

std::string story_of(const std::function<void()>& work) {
    std::string story;
    bool opening = false;
    for (const std::string& line : trace_of(work)) {
        const std::string part = story_of_line(line);
        // Everything from "gateway" up to "step" is dropped, but "step" itself stays. The parts
        // gateway, 22=1, step, during 9 give "step, during 9".
        opening = part == "gateway" || (opening && part != "step");
        if (!opening && !part.empty()) {
            story += (story.empty() ? "" : ", ") + part;
        }
    }
    return story;
}

void ModuleTest::TearDown() {
    set_trace({});
    // Terminating may fail after what a test has done, so its outcome is ignored. The checks below
    // still demand a clean end, and they must come before the resets that would hide a leftover.
    outcome_of([&] { simulation.terminate(); });
    EXPECT_EQ(live_array_count(), 0U);
    EXPECT_FALSE(mexIsLocked());
    EXPECT_FALSE(debugger().on);
    debugger() = {};
    reset_interpreter();
    record_file().clear();
}

Block& ModuleTest::started(double chart) {
    Block& block = simulation.add(chart);
    simulation.start();
    return block;
}

Numbers ModuleTest::step(Block& block, const Numbers& inputs) {
    std::size_t next = 0;
    for (Port& port : block.inputs) {
        for (std::size_t index = 0; index < port.width(); ++index) {
            // Too few numbers throw here, and surplus ones are ignored.
            port.set(inputs.at(next++), index);
        }
    }
    // Only the output method is sent, so the simulation's time does not move.
    block.send(METHOD_OUTPUTS);
    return outputs_of(block);
}

Numbers ModuleTest::outputs_of(const Block& block) {
    Numbers outputs;
    for (const Port& port : block.outputs) {
        for (std::size_t index = 0; index < port.width(); ++index) {
            outputs.push_back(port.get(index));
        }
    }
    return outputs;
}

double ModuleTest::test_point(std::string_view name) const {
    const std::vector<TestPoint> points = simulation.test_points();
    // An unknown name gives an index equal to the size, and `at` then throws.
    return points.at(static_cast<std::size_t>(std::ranges::find(points, name, &TestPoint::name) - points.begin()))
        .value();
}

mxArray& raw_state_of(mxArray& saved) {
    // The raw state is the last child of the saved struct, and the reference lets a test edit it
    // in place.
    return saved.children.back();
}

mxArray& item_of(mxArray& saved, const std::string& name) {
    std::size_t index = 0;
    // Descriptions and cells share one order, so the index of the name is also that of its cell.
    while (text_of(field_of(field_of(saved, "varInfo"), "name", index)) != name) {
        ++index;
    }
    return raw_state_of(saved).children.at(index);
}

void override_command(const std::string& function, const std::string& command, Function answer) {
    Function& held = interpreter().functions.at(function);
    // The old function is copied into the new one before being replaced, so overrides can be
    // stacked and the latest is asked first.
    held = [before = held, command, answer = std::move(answer)](const Arguments& arguments) {
        return text_of(arguments.at(0)) == command ? answer(arguments) : before(arguments);
    };
}

mxArray fail(const Arguments& /*arguments*/) {
    throw std::runtime_error("made to fail");
}

// The first peak is at step 2. The second window's counts 0 to 5 are steps 15 to 20, the third's 31 to 36.
double burst_amplitude(double step) {
    static const std::map<double, double> PEAKS{{2, 9}, {17, 6}, {20, 8}, {33, 5.5}, {36, 7}};
    const auto peak = PEAKS.find(step);
    // The five peaks all exceed `BURST_THRESHOLD`, the lowest with 5.5 against 5, and the 1 for
    // other steps stays below it.
    return peak != PEAKS.end() ? peak->second : 1;
}

}  // namespace tests
