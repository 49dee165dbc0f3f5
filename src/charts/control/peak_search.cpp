// From the first peak of the auto-correlation to the trigger counts.
#include "charts/control/actions.h"
#include "charts/control/functions.h"
#include "charts/control/record.h"

namespace tarnwick::control {
namespace {

// A kept amplitude, with `ctrl_counter` and `global_counter` at its sample.
struct Peak {
    // The fields are data numbers, not values, so one description serves for both reading and
    // writing. The live values stay in the chart's data.
    DatumId amplitude;
    DatumId index;
    DatumId globalIndex;
};

// A search window keeps its two largest amplitudes at or above the threshold.
struct Window {
    DatumId found;
    Peak max1;
    Peak max2;
};

// The present sample described like a kept peak, so that storing it is a copy from one Peak to
// another, part by part.
constexpr Peak SAMPLE{AutoCorAmp, ctrl_counter, global_counter};
constexpr Window SECOND{
    found_second_peak, {pk2max1, pk2max1_idx, pk2max1_globidx}, {pk2max2, pk2max2_idx, pk2max2_globidx}};
constexpr Window THIRD{
    found_third_peak, {pk3max1, pk3max1_idx, pk3max1_globidx}, {pk3max2, pk3max2_idx, pk3max2_globidx}};

// Copying goes through this list so that amplitude and both indexes move together. A field added
// to Peak must be added here too, or a kept maximum would mix parts of two samples.
constexpr std::array PEAK_PARTS{&Peak::amplitude, &Peak::index, &Peak::globalIndex};

// The global indexes keep their values.
void clear(const Window& window) {
    // Positions must be zeroed along with the amplitudes, because the preamble test compares
    // positions and would otherwise match peaks from an earlier attempt.
    write(window.found, 0);
    for (const Peak& peak : {window.max1, window.max2}) {
        write(peak.index, 0);
        write(peak.amplitude, 0);
    }
}

// Overwrites one rank and leaves the other as it is. The replaced maximum is not moved down, so
// this suits a first maximum or a new runner-up.
void keep_sample_as(const Window& window, Peak Window::*rank) {
    write(window.found, 1);
    for (const auto part : PEAK_PARTS) {
        write(window.*rank.*part, read(SAMPLE.*part));
    }
}

void keep_sample_above_both(const Window& window) {
    write(window.found, 1);
    for (const auto part : PEAK_PARTS) {
        // The old largest must move down before the sample overwrites it; in the other order both
        // ranks would hold the sample. With 0.8 at 3 as the largest and a sample of 0.9 at 5, the
        // result is 0.9 at 5 and 0.8 at 3.
        write(window.max2.*part, read(window.max1.*part));
        write(window.max1.*part, read(SAMPLE.*part));
    }
}

}  // namespace

// Puts the chart back to its starting point. Held levels need this, since their functions return
// the old value until a switching count arrives, and a level left at 1 would carry over into the
// next search.
void c1_tarnwick_entry_No_first_peak() {
    write(MSR_reset, 1);
    write(reset, 1);
    write(clear_pk2max1CB, 1);
    write(clear_pk2max2CB, 1);
    write(AutoCorAmpOld, 0);
    clear(SECOND);
    clear(THIRD);
    write(preambleFound, 0);
    write(enable_Sym1FreqPDaccumSEQ, 0);
    write(start_crosscor_from_freqcompensatedSEQ, 0);
    write(which_from_p2maxFreqPDaccumSEQ, 0);
    write(enable_Sym2FreqPDaccumSEQ, 0);
    write(enable_crosscorrSEQ, 0);
    write(mult_muxSEQ, 0);
    write(MUX_paracordicSEQ, 0);
    write(enable_decoder_outputSEQ, 0);
    write(enable_update_channelSEQ, 0);
    write(MUX_DivisionSourceSEQ, 0);
    write(max_CC_idx, 0);
    write(MUX_vectoring_cordicSEQ, 0);
}

// Ends the MSR_reset level that entry to No_first_peak raised, and keeps the present amplitude.
void c1_tarnwick_condition_action_T21() {
    write(AutoCorAmpOld, read(AutoCorAmp));
    write(MSR_reset, 0);
}

void c1_tarnwick_exit_Found_first_peak() {
    write(reset, reset_control(PHASE_FIRST_PEAK, read(ctrl_counter)));
}

// Drops both clear signals, which have been 1 since No_first_peak was entered, before the second
// window starts to use them to report its own steps.
void c1_tarnwick_exit_Align_to_pk2search_range() {
    write(clear_pk2max1CB, 0);
    write(clear_pk2max2CB, 0);
    write(reset, reset_control(PHASE_ALIGN_SECOND, read(ctrl_counter)));
}

// The second window also tells the outside which of its maxima this step replaced.
void c1_tarnwick_entry_Found_second_peak_max1() {
    write(clear_pk2max1CB, 1);
    write(clear_pk2max2CB, 0);
    keep_sample_as(SECOND, &Window::max1);
}

// Both signals are 1 because both ranks change: the sample becomes the largest and the old largest
// the runner-up.
void c1_tarnwick_entry_Found_second_peak_max1ANDmax2() {
    write(clear_pk2max1CB, 1);
    write(clear_pk2max2CB, 1);
    keep_sample_above_both(SECOND);
}

void c1_tarnwick_entry_Found_second_peak_max2() {
    write(clear_pk2max2CB, 1);
    write(clear_pk2max1CB, 0);
    keep_sample_as(SECOND, &Window::max2);
}

void c1_tarnwick_entry_No_second_peak() {
    write(clear_pk2max2CB, 0);
    write(clear_pk2max1CB, 0);
}

// Passes the output's present value back in, so the enable rises at count 0 and is held at later
// counts.
void c1_tarnwick_exit_Search_second_peak() {
    write(enable_Sym1FreqPDaccumSEQ,
          SetEnable_Sym1FreqPDaccumSEQ(PHASE_SECOND_PEAK, read(ctrl_counter), read(enable_Sym1FreqPDaccumSEQ)));
    write(reset, reset_control(PHASE_SECOND_PEAK, read(ctrl_counter)));
}

void c1_tarnwick_exit_Align_to_pk3search_range() {
    write(reset, reset_control(PHASE_ALIGN_THIRD, read(ctrl_counter)));
}

void c1_tarnwick_entry_Found_third_peak_max1() {
    keep_sample_as(THIRD, &Window::max1);
}

void c1_tarnwick_entry_Found_third_peak_max1ANDmax2() {
    keep_sample_above_both(THIRD);
}

void c1_tarnwick_entry_Found_third_peak_max2() {
    keep_sample_as(THIRD, &Window::max2);
}

void c1_tarnwick_exit_Search_third_peak() {
    write(reset, reset_control(PHASE_THIRD_PEAK, read(ctrl_counter)));
}

// The decision is only recorded: the phases follow whether or not the preamble was found.
void c1_tarnwick_exit_Check_preamble_found() {
    const auto [yfound, ywhich] = SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound(
        read(pk2max1_idx), read(pk2max2_idx), read(pk3max1_idx), read(pk3max2_idx));
    // These positions must still be those of the two finished windows; clearing either one earlier
    // would make unrecorded zeros match.
    write(preambleFound, yfound);
    write(which_from_p2maxFreqPDaccumSEQ, ywhich);
    write(reset, 1);
}

void c1_tarnwick_exit_Sym1TO_conditions() {
    write(reset, 1);
    // Reads the choice that the exit of Check_preamble_found wrote, so that exit has to come
    // first.
    const TriggerCounts counts =
        SetSym1TOconditions(read(which_from_p2maxFreqPDaccumSEQ), read(pk2max1_idx), read(pk2max2_idx));
    for (std::size_t index = 0; index < counts.size(); ++index) {
        // Result and local are paired by index alone, so the order of TRIGGERS decides which local
        // gets which count.
        write(TRIGGERS[index].local, counts[index]);
    }
}

}  // namespace tarnwick::control
