// The five counted phases that follow the peak search. Each exit action runs on every step of its phase.
#include <algorithm>

#include "charts/control/actions.h"
#include "charts/control/functions.h"
#include "charts/control/record.h"

namespace tarnwick::control {
namespace {

// Holds an output at 1 from one count until another.
void switch_between(DatumId output, double on, double off) {
    // The output's present value is one of the arguments, so the output itself carries the on or
    // off state from step to step and no separate flag is kept here.
    write(output, produceSEQcontrol_ON_OFF(read(ctrl_counter), read(output), on, off));
}

// What pilot and data symbols have in common.
void pace_symbol(PhaseCode phase) {
    const double counter = read(ctrl_counter);
    write(reset_pilotFFT_idxCB, produceCBcontrol(counter, 4));
    write(reset_freqoffset_counterCB, SetReset_freqoffset_counter(phase, counter, 7));
    write(start_FFTCB, produceCBcontrol(counter, 10));
    write(MUX_DivisionSourceSEQ, SetMUX_DivisionSourceSEQ(phase, counter, read(MUX_DivisionSourceSEQ)));
    // The last argument is the count that the first-symbol phase takes from
    // MUX_vectoring_cordicSEQ_COND9 and the final timing phase sets to 10.
    write(MUX_vectoring_cordicSEQ, SetMUX_vectoring_cordicSEQ(phase, counter, read(MUX_vectoring_cordicSEQ), 0));
}

}  // namespace

// Transition 55 leads back into this state while ctrl_counter is below 93, and leaving for that
// re-entry is what runs this action. At 93 transition 56 runs it once more on the way out. Above
// 93 neither guard holds, so it does not run.
void c1_tarnwick_exit_TO_FCOsym1_calc() {
    constexpr PhaseCode PHASE = PHASE_FIRST_SYMBOL;
    const double counter = read(ctrl_counter);
    write(enable_Sym1FreqPDaccumSEQ, SetEnable_Sym1FreqPDaccumSEQ(PHASE, counter, read(enable_Sym1FreqPDaccumSEQ)));
    // The COND data are read again on each run, so a change in them moves the switching counts at
    // once. The later phases pass fixed numbers instead.
    switch_between(enable_crosscorrSEQ, read(enable_crosscorrSEQ_COND_ON), read(enable_crosscorrSEQ_COND_OFF));
    switch_between(enable_Sym2FreqPDaccumSEQ, read(enable_Sym2FreqPDaccumSEQ_COND_ON),
                   read(enable_Sym2FreqPDaccumSEQ_COND_OFF));
    write(DataStartFFTCB, produceCBcontrol(counter, read(DataStartFFTCB_COND)));
    write(reset_freqoffset_counterCB,
          SetReset_freqoffset_counter(PHASE, counter, read(reset_freqoffset_counterCB_COND)));
    write(enable_freqoffset_counterSEQ,
          produceSEQcontrol(counter, read(enable_freqoffset_counterSEQ), read(enable_freqoffset_counterSEQ_COND)));
    switch_between(start_crosscor_from_freqcompensatedSEQ, read(start_crosscor_from_freqcompensatedSEQ_COND_ON),
                   read(start_crosscor_from_freqcompensatedSEQ_COND_OFF));
    write(load_freqPD_CB, SetLoad_freqPD_CB(PHASE, counter, read(load_freqPD_CB_COND9)));
    write(MUX_vectoring_cordicSEQ, SetMUX_vectoring_cordicSEQ(PHASE, counter, read(MUX_vectoring_cordicSEQ),
                                                              read(MUX_vectoring_cordicSEQ_COND9)));
    write(reset, reset_control(PHASE, counter));
}

void c1_tarnwick_exit_Final_TO_FCOcalc() {
    constexpr PhaseCode PHASE = PHASE_FINAL_TIMING;
    const double counter = read(ctrl_counter);
    Correlations correlations{};
    // read() gives a vector's first element alone, so the elements are copied from its address.
    // CCvector must hold at least correlations.size() of them.
    std::copy_n(step.values[CCvector], correlations.size(), correlations.begin());
    // The old maximum and index go in and the results are written back, so the search carries over
    // the steps up to count 10. The initialization phase then passes the last max_CC_idx to
    // SetMUXparacordic.
    const auto [maxCC, maxCC_idx] = FinalTOCalc(counter, correlations, read(max_CC), read(max_CC_idx));
    write(max_CC, maxCC);
    write(max_CC_idx, maxCC_idx);
    write(MUX_vectoring_cordicSEQ, SetMUX_vectoring_cordicSEQ(PHASE, counter, read(MUX_vectoring_cordicSEQ), 10));
    write(reset, reset_control(PHASE, counter));
}

void c1_tarnwick_exit_Initialization_final_decoding() {
    constexpr PhaseCode PHASE = PHASE_INITIALIZATION;
    const double counter = read(ctrl_counter);
    write(reset_freqoffset_counterCB, SetReset_freqoffset_counter(PHASE, counter, 2));
    write(load_freqPD_CB, SetLoad_freqPD_CB(PHASE, counter, 2));
    write(start_FFTCB, produceCBcontrol(counter, 5));
    // Stays at 1 for this whole phase; the pilot action writes 0 on its first run.
    write(reset_pilot_counterCB, 1);
    write(MUX_paracordicSEQ, SetMUXparacordic(read(max_CC_idx), counter, read(MUX_paracordicSEQ)));
    write(reset, reset_control(PHASE, counter));
}

void c1_tarnwick_exit_Pilot_final_decoding() {
    const double counter = read(ctrl_counter);
    pace_symbol(PHASE_PILOT);
    // The two counts are 64 apart, as are 8 and 72 in the data phase.
    switch_between(enable_update_channelSEQ, 6, 70);
    write(enable_pilot_counterCB, produceCBcontrol(counter, 0));
    write(reset_pilot_counterCB, 0);
    // The same handover as for the pilot counter: 1 during the pilot phase, 0 from the first data
    // step.
    write(reset_data_counterCB, 1);
    write(reset, reset_control(PHASE_PILOT, counter));
}

// At count 79 data_counter decides what follows: below 4 another data symbol, at 4 a pilot symbol.
void c1_tarnwick_exit_Data_final_decoding() {
    const double counter = read(ctrl_counter);
    pace_symbol(PHASE_DATA);
    switch_between(enable_decoder_outputSEQ, 8, 72);
    write(enable_data_counterCB, produceCBcontrol(counter, 0));
    write(reset_data_counterCB, 0);
    write(reset, reset_control(PHASE_DATA, counter));
}

}  // namespace tarnwick::control
