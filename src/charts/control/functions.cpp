// Line numbers are those of each function's script in the model.
#include "charts/control/functions.h"

#include <tuple>

#include "charts/common/script.h"
#include "charts/control/record.h"
#include "charts/control/scripts.h"

namespace tarnwick::control {
namespace {

// The call frame. While the statements run, the debugger finds the function's data at these addresses.
template <const Function& function, typename Variables, typename Statements>
[[gnu::flatten]] void in_frame(Variables variables, Statements statements) {
    // The tuple holds references, so the addresses pushed are those of the caller's own variables,
    // and the debugger sees each assignment as it happens. They must therefore be pushed before
    // the script runs. Variables whose datum does not belong to a function are passed over.
    for_each_variable<function>(variables, [](const Datum& datum, const auto& value) {
        if (belongs_to_function(datum)) {
            debug_push_data_address(step.report.id, datum.number, &value);
        }
    });
    run_script<function>(step.report.id, variables, statements);
    // Takes back the same data that were pushed, under the same test, so pushes and pops stay
    // paired. It has to happen before the caller returns, since the addresses point at its locals.
    for_each_variable<function>(variables, [](const Datum& datum, const auto& /*value*/) {
        if (belongs_to_function(datum)) {
            debug_pop_data_address(step.report.id, datum.number);
        }
    });
}

// Where an if stands. The scripts are laid out alike: its line, the assignment, "else", the other assignment.
struct If {
    // The decision's number within its script, counted from 0 and separate from its line.
    int index;
    int line;
};

double choose(const Script& script, If statement, bool condition, double thenValue, double elseValue) {
    script.line(statement.line);
    if (script.decide(statement.index, condition)) {
        script.line(statement.line + 1);
        return thenValue;
    }
    script.line(statement.line + 3);
    return elseValue;
}

double assign(const Script& script, int line, double value) {
    script.line(line);
    return value;
}

// A case of a switch on the calling phase: if `counter` has reached `count`, the result is `value`.
struct PhaseCase {
    // Compared with the calling state's code. The order of the cases matters too, because a case's
    // place in its array gives both its decision number and its line.
    PhaseCode phase;
    // Matched by equality, so the value is given at that one count and not at later ones.
    double count;
    double value = 1.0;
};

// Five scripts are such a switch, on line 2, with an if every six lines and "otherwise" on the last line.
template <std::size_t N>
double switch_on_phase(const Script& script, double state, double counter, const std::array<PhaseCase, N>& cases,
                       double elseValue) {
    script.line(2);
    // The position counts from 1, in the order of `cases`, with OTHERWISE for a phase that is not
    // listed.
    const int position = script.select("state", state, cases, &PhaseCase::phase);
    if (position == Script::OTHERWISE) {
        return assign(script, script.function.lastLine, elseValue);
    }
    const PhaseCase& taken = cases[static_cast<std::size_t>(position - 1)];
    return choose(script, {position - 1, 6 * position - 2}, counter == taken.count, taken.value, elseValue);
}

}  // namespace

// Gives 1 at the last count of the calling phase and 0 at any other. For example,
// PHASE_ALIGN_SECOND gives 1 at count 4 and 0 at counts 3 and 5. A phase without an entry in the
// table gives 0.
double reset_control(double state, double counter) {
    static constexpr auto END_COUNTS = std::to_array<PhaseCase>({
        {PHASE_FIRST_PEAK, 6},
        {PHASE_ALIGN_SECOND, 4},
        {PHASE_SECOND_PEAK, 6},
        {PHASE_ALIGN_THIRD, 8},
        {PHASE_THIRD_PEAK, 6},
        {PHASE_FIRST_SYMBOL, 93},
        {PHASE_FINAL_TIMING, 10},
        {PHASE_INITIALIZATION, 74},
        {PHASE_PILOT, 79},
        {PHASE_DATA, 79},
    });
    double resetvalue = 0.0;
    in_frame<scripts::reset_control>(std::tie(state, counter, resetvalue), [&](const Script& script) {
        resetvalue = switch_on_phase(script, state, counter, END_COUNTS, 0);
    });
    return resetvalue;
}

// Compares positions, not amplitudes. A maximum that was never recorded has position 0 and matches another such.
PreambleDecision SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound(double pk2max1_indx, double pk2max2_indx,
                                                                             double pk3max1_indx, double pk3max2_indx) {
    double yfound = 0.0;
    double ywhich = 0.0;
    in_frame<scripts::SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound>(
        std::tie(pk2max1_indx, pk2max2_indx, pk3max1_indx, pk3max2_indx, yfound, ywhich), [&](const Script& script) {
            script.line(2);
            // The || operators stop at the first match, so later conditions are neither evaluated
            // nor reported. With second-window positions 3 and 5 and third-window positions 5 and
            // 0, the first two comparisons fail, the third matches 5 with 5, and yfound is 1.
            const bool anyRepeats = script.condition(0, pk3max1_indx == pk2max1_indx) ||
                                    script.condition(1, pk3max2_indx == pk2max1_indx) ||
                                    script.condition(2, pk2max2_indx == pk3max1_indx) ||
                                    script.condition(3, pk3max2_indx == pk2max2_indx);
            yfound = script.decide(0, script.chain(0, anyRepeats)) ? assign(script, 3, 1) : assign(script, 5, 0);

            script.line(8);
            // Repeats two of the comparisons above, but under condition numbers of their own,
            // since each place in the script is counted separately. In the example with 3, 5 and
            // 5, 0, neither matches the larger peak's 3, so ywhich is 1. It is also 1 when nothing
            // repeats at all.
            const bool largerRepeats =
                script.condition(4, pk3max1_indx == pk2max1_indx) || script.condition(5, pk3max2_indx == pk2max1_indx);
            ywhich = script.decide(1, script.chain(1, largerRepeats)) ? assign(script, 9, 0) : assign(script, 11, 1);
        });
    return {yfound, ywhich};
}

// Shifts the nominal trigger counts by the distance of the chosen peak from position 3. With
// `which` 0 and p2max1_index 5 the offset is 2, so 24 becomes 26 and 88 becomes 90. A peak at
// position 0 gives an offset of -3, so the smallest count, 10, becomes 7.
TriggerCounts SetSym1TOconditions(double which, double p2max1_index, double p2max2_index) {
    TriggerCounts counts{};
    double offset = 0.0;
    // Expands the array into references to its eleven elements, so that each result is a separate
    // variable to the debugger. Their order must be that of the results in the script, with the
    // local `offset` last.
    const auto variables = std::apply(
        [&](auto&... count) { return std::tie(which, p2max1_index, p2max2_index, count..., offset); }, counts);
    in_frame<scripts::SetSym1TOconditions>(variables, [&](const Script& script) {
        constexpr double NOMINAL_INDEX = 3;
        script.line(2);
        // The cases below are positions in the array, not values of `which`: case 1 is `which`
        // equal to 0 and case 2 is `which` equal to 1. Anything else leaves the nominal counts
        // unshifted.
        switch (script.select("which", which, std::array{0, 1})) {
        case 1:
            offset = assign(script, 4, p2max1_index - NOMINAL_INDEX);
            break;
        case 2:
            offset = assign(script, 6, p2max2_index - NOMINAL_INDEX);
            break;
        default:
            offset = assign(script, 8, 0);
        }
        for (std::size_t index = 0; index < counts.size(); ++index) {
            // Each result has its own script line, 11 to 21, in the order of TRIGGERS. Reordering
            // that table changes which line reports which result.
            counts[index] = assign(script, 11 + static_cast<int>(index), offset + TRIGGERS[index].nominalCount);
        }
    });
    return counts;
}

// A running search for the largest correlation, one new value per count. Count 0 starts afresh.
Maximum FinalTOCalc(double counter, Correlations correlations, double oldmaxCC, double oldmaxCC_idx) {
    // The search keeps nothing between calls. The caller has to store both results and hand them
    // back as the old maximum at the next count, or the search loses what it has found.
    double maxCC = 0.0;
    double maxCC_idx = 0.0;
    const auto variables = std::tie(counter, correlations, oldmaxCC, oldmaxCC_idx, maxCC, maxCC_idx);
    in_frame<scripts::FinalTOCalc>(variables, [&](const Script& script) {
        const auto element = [&](int index) {
            return Maximum{correlations[static_cast<std::size_t>(index)], static_cast<double>(index)};
        };
        const auto take = [&](int line, Maximum maximum) {
            maxCC = assign(script, line, maximum.maxCC);
            maxCC_idx = assign(script, line + 1, maximum.maxCC_idx);
        };
        const Maximum old{oldmaxCC, oldmaxCC_idx};

        script.line(2);
        // Ten counts are enough for eleven elements: count 0 compares elements 0 and 1, and count
        // 9 brings in element 10. From count 10 on, the old maximum is returned unchanged.
        const int position = script.select("counter", counter, std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        if (position == Script::OTHERWISE) {
            take(84, old);
            return;
        }
        // The holder keeps a tie: at count 0 that is the second element, later the old maximum.
        const int count = position - 1;
        // At count 0 the old maximum is ignored, so a value left from an earlier search cannot
        // win. With 4, 7, 7 as the first elements, count 0 keeps 7 at index 1, and at count 1 the
        // equal element 2 does not displace it.
        const Maximum holder = count == 0 ? element(1) : old;
        const Maximum challenger = count == 0 ? element(0) : element(count + 1);
        const int line = 4 + 8 * count;
        script.line(line);
        if (script.decide(count, holder.maxCC < challenger.maxCC)) {
            take(line + 1, challenger);
        } else {
            take(line + 4, holder);
        }
    });
    return {maxCC, maxCC_idx};
}

// Gives 1 only at the count equal to `condition`, and 0 before and after it, with no old value
// involved.
double produceCBcontrol(double counter, double condition) {
    double y = 0.0;
    in_frame<scripts::produceCBcontrol>(std::tie(counter, condition, y), [&](const Script& script) {
        y = choose(script, {.index = 0, .line = 3}, condition == counter, 1, 0);
    });
    return y;
}

// Once 1 has been returned it persists only because the caller passes it back as `oldvalue`.
// Nothing here brings the level down again, so that has to be done elsewhere, as on entry to
// No_first_peak.
double produceSEQcontrol(double counter, double oldvalue, double condition) {
    double y = 0.0;
    in_frame<scripts::produceSEQcontrol>(std::tie(counter, oldvalue, condition, y), [&](const Script& script) {
        y = choose(script, {.index = 0, .line = 2}, condition == counter, 1, oldvalue);
    });
    return y;
}

// The on count is tested first, so it wins if both counts are equal. Each is matched by equality:
// with 19 and 83 the level rises at 19, is held through 82 and falls at 83.
double produceSEQcontrol_ON_OFF(double counter, double oldvalue, double on_condition, double off_condition) {
    double y = 0.0;
    const auto variables = std::tie(counter, oldvalue, on_condition, off_condition, y);
    in_frame<scripts::produceSEQcontrol_ON_OFF>(variables, [&](const Script& script) {
        script.line(2);
        if (script.decide(0, on_condition == counter)) {
            y = assign(script, 3, 1);
        } else {
            y = choose(script, {.index = 1, .line = 4}, off_condition == counter, 0, oldvalue);
        }
    });
    return y;
}

// The level spans phases. It rises at count 0 of PHASE_SECOND_PEAK and falls at count 10 of
// PHASE_FIRST_SYMBOL; at other counts and in other phases the old value passes through.
double SetEnable_Sym1FreqPDaccumSEQ(double state, double counter, double oldvalue) {
    double y = 0.0;
    in_frame<scripts::SetEnable_Sym1FreqPDaccumSEQ>(std::tie(state, counter, oldvalue, y), [&](const Script& script) {
        script.line(3);
        if (script.decide(0, state == double{PHASE_SECOND_PEAK})) {
            y = choose(script, {.index = 1, .line = 4}, counter == 0, 1, oldvalue);
            return;
        }
        script.line(9);
        if (script.decide(2, state == double{PHASE_FIRST_SYMBOL})) {
            y = choose(script, {.index = 3, .line = 10}, counter == 10, 0, oldvalue);
        } else {
            y = assign(script, 16, oldvalue);
        }
    });
    return y;
}

// A pulse at `condition` in two phases. The caller has to pass the count that belongs to its own
// phase, as both cases compare with the same argument.
double SetLoad_freqPD_CB(double state, double counter, double condition) {
    const auto cases = std::to_array<PhaseCase>({{PHASE_FIRST_SYMBOL, condition}, {PHASE_INITIALIZATION, condition}});
    double y = 0.0;
    in_frame<scripts::SetLoad_freqPD_CB>(std::tie(state, counter, condition, y), [&](const Script& script) {
        y = switch_on_phase(script, state, counter, cases, 0);
    });
    return y;
}

// Changes at count 0 only: to 0 in PHASE_PILOT and to 1 in PHASE_DATA. The choice is then held for
// the rest of the phase.
double SetMUX_DivisionSourceSEQ(double state, double counter, double oldvalue) {
    const auto cases = std::to_array<PhaseCase>({{PHASE_PILOT, 0, 0}, {PHASE_DATA, 0, 1}});
    double y = 0.0;
    in_frame<scripts::SetMUX_DivisionSourceSEQ>(std::tie(state, counter, oldvalue, y), [&](const Script& script) {
        y = switch_on_phase(script, state, counter, cases, oldvalue);
    });
    return y;
}

// Holds a selector whose new value depends on the phase: 1, 2 or 3, with pilot and data sharing 3.
// It switches when the counter equals `condition` and keeps its old value otherwise.
double SetMUX_vectoring_cordicSEQ(double state, double counter, double oldvalue, double condition) {
    const auto cases = std::to_array<PhaseCase>({
        {PHASE_FIRST_SYMBOL, condition, 1},
        {PHASE_FINAL_TIMING, condition, 2},
        {PHASE_PILOT, condition, 3},
        {PHASE_DATA, condition, 3},
    });
    double y = 0.0;
    const auto variables = std::tie(state, counter, oldvalue, condition, y);
    in_frame<scripts::SetMUX_vectoring_cordicSEQ>(
        variables, [&](const Script& script) { y = switch_on_phase(script, state, counter, cases, oldvalue); });
    return y;
}

// At count 2, selects the input that mirrors the index of the largest correlation.
double SetMUXparacordic(double max_crosscor_idx, double counter, double oldvalue) {
    double y = 0.0;
    in_frame<scripts::SetMUXparacordic>(std::tie(max_crosscor_idx, counter, oldvalue, y), [&](const Script& script) {
        y = assign(script, 2, oldvalue);
        script.line(3);
        if (!script.decide(0, counter == 2)) {
            y = assign(script, 31, oldvalue);
            return;
        }
        script.line(4);
        const int position =
            script.select("max_crosscor_idx", max_crosscor_idx, std::array{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        // The array runs downwards, so index 10 is position 1 and gives 0, index 7 is position 4
        // and gives 3, and index 0 is position 11 and gives 10: the result is 10 minus the index.
        // An index outside 0 to 10 gives 0, the same as index 10.
        y = position == Script::OTHERWISE ? assign(script, 28, 0) : assign(script, 4 + 2 * position, position - 1);
    });
    return y;
}

// Pulses at a count that varies only in the first symbol, where it comes from `condition`. The
// other three phases use fixed counts and ignore that argument.
double SetReset_freqoffset_counter(double state, double counter, double condition) {
    const auto cases = std::to_array<PhaseCase>({
        {PHASE_FIRST_SYMBOL, condition},
        {PHASE_INITIALIZATION, 2},
        {PHASE_PILOT, 7},
        {PHASE_DATA, 7},
    });
    double y = 0.0;
    in_frame<scripts::SetReset_freqoffset_counter>(std::tie(state, counter, condition, y), [&](const Script& script) {
        y = switch_on_phase(script, state, counter, cases, 0);
    });
    return y;
}

}  // namespace tarnwick::control
