// Chart 1's data: 7 inputs, 26 outputs and 30 locals, then the arguments and results of its functions.
#pragma once

#include <array>
#include <cstdint>

#include "charts/common/datum.h"

// In a table row, a number and the text of its name.
#define NAMED(id) id, #id

namespace tarnwick::control {

// The chart's own data, by data number.
enum DatumId : std::uint8_t {
    // An enumerator's value is its data number. The chart's own data run from 0 to 62 and the
    // function arguments and results in the table continue from the literal 63, so inserting a
    // name here shifts the later numbers and needs a matching row in the table.
    ctrl_counter,
    // The value of ctrl_counter when the second window's largest amplitude was kept. It is 0 after
    // the window is cleared, so 0 also stands for no maximum. Both the preamble test and the
    // timing offset work from this position, not from the amplitude.
    pk2max1_idx,
    pk2max1,
    // Position of the second window's runner-up. It takes over the old pk2max1_idx when a larger
    // sample arrives, and it supplies the timing offset when which_from_p2maxFreqPDaccumSEQ is 1.
    pk2max2_idx,
    pk2max2,
    // Third-window positions are tested for equality with second-window ones. Both are values of
    // ctrl_counter, so a match means that the peak came at the same count in each window.
    pk3max1_idx,
    pk3max1,
    pk3max2_idx,
    pk3max2,
    // Holds yfound from the preamble test: 1 if a position in the second window recurs in the
    // third, otherwise 0. Returning to the search for a first peak clears it.
    preambleFound,
    // The amplitude saved by c1_tarnwick_condition_action_T21. It goes back to 0 on entry to
    // No_first_peak, so a new search does not start from a stale sample.
    AutoCorAmpOld,
    AutoCorAmp,
    threshold,
    // Becomes 1 as soon as the window keeps any maximum and stays so until the window is cleared.
    found_second_peak,
    found_third_peak,
    // Together with clear_pk2max2CB this reports the last step of the second window: 1 and 0 for a
    // new largest, 0 and 1 for a new runner-up, 1 and 1 when the old largest moves down, 0 and 0
    // when nothing was kept.
    clear_pk2max1CB,
    clear_pk2max2CB,
    global_counter,
    // Copied from global_counter together with the amplitude and position. Clearing the window
    // leaves it alone, so its value means something only while the window's found flag is 1.
    pk2max1_globidx,
    pk2max2_globidx,
    pk3max1_globidx,
    pk3max2_globidx,
    // Most phases set this through reset_control, which gives 1 only at the phase's end count.
    // Entry to No_first_peak and the exits of the preamble check and of the trigger calculation
    // write 1 outright.
    reset,
    // A held level: set at count 0 of the second-peak phase, kept through the phases between, and
    // cleared at count 10 of the first-symbol phase.
    enable_Sym1FreqPDaccumSEQ,
    // Selects which second-window position the trigger counts are shifted by: 0 takes pk2max1_idx,
    // 1 takes pk2max2_idx. It must be written before SetSym1TOconditions is called.
    which_from_p2maxFreqPDaccumSEQ,
    enable_crosscorrSEQ,
    DataStartFFTCB,
    enable_Sym2FreqPDaccumSEQ,
    mult_muxSEQ,
    // Eleven correlations, indexes 0 to 10. FinalTOCalc goes through them in ten counts, because
    // its first count compares two elements.
    CCvector,
    DataStartFFTCB_COND,
    // Nominally 51, with the matching OFF count at 83. Both move by the same offset, so the
    // level's length of 32 counts does not depend on where the peak was: a peak at position 5
    // gives 53 and 85.
    enable_Sym2FreqPDaccumSEQ_COND_ON,
    enable_Sym2FreqPDaccumSEQ_COND_OFF,
    enable_crosscorrSEQ_COND_ON,
    enable_crosscorrSEQ_COND_OFF,
    max_CC,
    MSR_reset,
    // Shares its nominal count of 22 with enable_freqoffset_counterSEQ_COND, and both get the same
    // offset, so the two counts stay equal.
    reset_freqoffset_counterCB_COND,
    reset_freqoffset_counterCB,
    start_crosscor_from_freqcompensatedSEQ,
    // Nominally 24, and the OFF count is 88, which leaves 64 counts between them whatever the
    // offset.
    start_crosscor_from_freqcompensatedSEQ_COND_ON,
    start_crosscor_from_freqcompensatedSEQ_COND_OFF,
    load_freqPD_CB,
    load_freqPD_CB_COND9,
    // Not among the TRIGGERS, so the calculation that fills load_freqPD_CB_COND9 leaves this one
    // untouched. The same holds for MUX_vectoring_cordicSEQ_COND10.
    load_freqPD_CB_COND10,
    MUX_vectoring_cordicSEQ,
    MUX_vectoring_cordicSEQ_COND9,
    MUX_vectoring_cordicSEQ_COND10,
    max_CC_idx,
    MUX_paracordicSEQ,
    data_counter,
    enable_data_counterCB,
    enable_decoder_outputSEQ,
    enable_pilot_counterCB,
    reset_pilot_counterCB,
    pilot_counter,
    reset_data_counterCB,
    reset_pilotFFT_idxCB,
    start_FFTCB,
    enable_update_channelSEQ,
    enable_freqoffset_counterSEQ_COND,
    enable_freqoffset_counterSEQ,
    MUX_DivisionSourceSEQ,
};

// The last enumerator is 62, so this is 63: 7 inputs, 26 outputs and 30 locals. It is also the
// number of the first function argument. A datum added after MUX_DivisionSourceSEQ must replace it
// in this expression.
inline constexpr std::size_t CHART_DATA_COUNT = MUX_DivisionSourceSEQ + 1;

// clang-format off
inline constexpr std::array DATA{
    //                                                             port srcId
    input (NAMED(ctrl_counter),                                      0),
    local (NAMED(pk2max1_idx),                                          261),
    local (NAMED(pk2max1),                                              262),
    local (NAMED(pk2max2_idx),                                          263),
    local (NAMED(pk2max2),                                              264),
    local (NAMED(pk3max1_idx),                                          265),
    local (NAMED(pk3max1),                                              266),
    local (NAMED(pk3max2_idx),                                          267),
    local (NAMED(pk3max2),                                              268),
    local (NAMED(preambleFound),                                        269),
    local (NAMED(AutoCorAmpOld),                                        272),
    input (NAMED(AutoCorAmp),                                        1),
    input (NAMED(threshold),                                         2),
    local (NAMED(found_second_peak),                                    288),
    local (NAMED(found_third_peak),                                     289),
    output(NAMED(clear_pk2max1CB),                                   1, 290),
    output(NAMED(clear_pk2max2CB),                                   2, 291),
    input (NAMED(global_counter),                                    3),
    local (NAMED(pk2max1_globidx),                                      304),
    local (NAMED(pk2max2_globidx),                                      305),
    local (NAMED(pk3max1_globidx),                                      306),
    local (NAMED(pk3max2_globidx),                                      307),
    output(NAMED(reset),                                             3, 312),
    output(NAMED(enable_Sym1FreqPDaccumSEQ),                         4, 323),
    output(NAMED(which_from_p2maxFreqPDaccumSEQ),                    5, 401),
    output(NAMED(enable_crosscorrSEQ),                               6, 408),
    output(NAMED(DataStartFFTCB),                                    7, 409),
    output(NAMED(enable_Sym2FreqPDaccumSEQ),                         8, 410),
    output(NAMED(mult_muxSEQ),                                       9, 413),
    input (NAMED(CCvector),                                          4, DOUBLE_11X1),
    local (NAMED(DataStartFFTCB_COND),                                  419),
    local (NAMED(enable_Sym2FreqPDaccumSEQ_COND_ON),                    421),
    local (NAMED(enable_Sym2FreqPDaccumSEQ_COND_OFF),                   423),
    local (NAMED(enable_crosscorrSEQ_COND_ON),                          424),
    local (NAMED(enable_crosscorrSEQ_COND_OFF),                         425),
    local (NAMED(max_CC),                                               426),
    output(NAMED(MSR_reset),                                        10, 431),
    local (NAMED(reset_freqoffset_counterCB_COND),                      437),
    output(NAMED(reset_freqoffset_counterCB),                       11, 438),
    output(NAMED(start_crosscor_from_freqcompensatedSEQ),           12, 441),
    local (NAMED(start_crosscor_from_freqcompensatedSEQ_COND_ON),       442),
    local (NAMED(start_crosscor_from_freqcompensatedSEQ_COND_OFF),      445),
    output(NAMED(load_freqPD_CB),                                   13, 450),
    local (NAMED(load_freqPD_CB_COND9),                                 461),
    local (NAMED(load_freqPD_CB_COND10),                                462),
    output(NAMED(MUX_vectoring_cordicSEQ),                          14, 463),
    local (NAMED(MUX_vectoring_cordicSEQ_COND9),                        464),
    local (NAMED(MUX_vectoring_cordicSEQ_COND10),                       465),
    output(NAMED(max_CC_idx),                                       15, 479),
    output(NAMED(MUX_paracordicSEQ),                                16, 521),
    input (NAMED(data_counter),                                      5),
    output(NAMED(enable_data_counterCB),                            17, 523),
    output(NAMED(enable_decoder_outputSEQ),                         18, 524),
    output(NAMED(enable_pilot_counterCB),                           19, 525),
    output(NAMED(reset_pilot_counterCB),                            20, 526),
    input (NAMED(pilot_counter),                                     6),
    output(NAMED(reset_data_counterCB),                             21, 529),
    output(NAMED(reset_pilotFFT_idxCB),                             22, 530),
    output(NAMED(start_FFTCB),                                      23, 532),
    output(NAMED(enable_update_channelSEQ),                         24, 533),
    local (NAMED(enable_freqoffset_counterSEQ_COND),                    536),
    output(NAMED(enable_freqoffset_counterSEQ),                     25, 537),
    output(NAMED(MUX_DivisionSourceSEQ),                            26, 539),

    // SetEnable_Sym1FreqPDaccumSEQ
    argument(63, "state"), argument(64, "counter"), argument(65, "oldvalue"), result(66, "y"),

    // SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound
    argument(67, "pk2max1_indx"), argument(68, "pk2max2_indx"), argument(69, "pk3max1_indx"),
    argument(70, "pk3max2_indx"), result(71, "yfound"), result(72, "ywhich"),

    // produceSEQcontrol_ON_OFF
    argument(73, "counter"), argument(74, "oldvalue"), argument(75, "on_condition"), argument(76, "off_condition"),
    result(77, "y"),

    // SetReset_freqoffset_counter
    argument(78, "state"), argument(79, "counter"), argument(80, "condition"), result(81, "y"),

    // produceSEQcontrol
    argument(82, "counter"), argument(83, "oldvalue"), result(84, "y"), argument(85, "condition"),

    // produceCBcontrol
    argument(86, "counter"), argument(87, "condition"), result(88, "y"),

    // SetSym1TOconditions
    result(89, "start_crosscor_from_freqcompensatedSEQ_CONDITION_ON"),
    result(90, "start_crosscor_from_freqcompensatedSEQ_CONDITION_OFF"),
    result(91, "reset_freqoffset_counterCB_CONDITION"),
    result(92, "enable_freqoffset_counterSEQ_CONDITION"),
    argument(93, "which"),
    result(94, "enable_crosscorrSEQ_CONDITION_ON"),
    result(95, "enable_crosscorrSEQ_CONDITION_OFF"),
    result(96, "enable_Sym2FreqPDaccumSEQ_CONDITION_ON"),
    result(97, "enable_Sym2FreqPDaccumSEQ_CONDITION_OFF"),
    result(98, "DataStartFFTCB_CONDITION"),
    argument(99, "p2max1_index"),
    argument(100, "p2max2_index"),
    result(101, "MUX_vectoring_cordicSEQ_CONDITION9"),
    result(102, "load_freqPD_CB_CONDITION9"),

    // SetLoad_freqPD_CB
    argument(103, "state"), argument(104, "counter"), result(105, "y"), argument(106, "condition"),

    // SetMUX_vectoring_cordicSEQ
    argument(107, "state"), argument(108, "counter"), argument(109, "oldvalue"), result(110, "y"),
    argument(111, "condition"),

    // FinalTOCalc
    argument(112, "counter"), argument(113, "CCvector", DOUBLE_11X1), argument(114, "oldmaxCC"), result(115, "maxCC"),
    argument(116, "oldmaxCC_idx"), result(117, "maxCC_idx"),

    // SetMUXparacordic
    argument(118, "max_crosscor_idx"), result(119, "y"), argument(120, "counter"), argument(121, "oldvalue"),

    // reset_control
    argument(122, "state"), argument(123, "counter"), result(124, "resetvalue"),

    // SetMUX_DivisionSourceSEQ
    argument(125, "state"), argument(126, "counter"), argument(127, "oldvalue"), result(128, "y"),
};
// clang-format on
static_assert(is_well_numbered(DATA));

// The first 63 rows, without the function arguments and results. This works because the table
// lists the chart's own data first. The span refers to DATA itself, which has static storage, so
// it does not dangle.
inline constexpr std::span<const Datum> CHART_DATA = std::span(DATA).first(CHART_DATA_COUNT);

}  // namespace tarnwick::control
