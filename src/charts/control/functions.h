// Chart 1's 13 functions. None of them touches the chart's data: `oldvalue` is an output's present value,
// handed in so that it can be held.
#pragma once

#include <array>
#include <cstdint>

#include "charts/common/values.h"
#include "charts/control/data.h"

namespace tarnwick::control {

// The `state` argument: which state is calling.
enum PhaseCode : std::int32_t {
    PHASE_FIRST_PEAK = 2,
    PHASE_ALIGN_SECOND = 3,
    PHASE_SECOND_PEAK = 4,
    PHASE_ALIGN_THIRD = 5,
    PHASE_THIRD_PEAK = 6,
    PHASE_FIRST_SYMBOL = 9,
    PHASE_FINAL_TIMING = 10,
    PHASE_INITIALIZATION = 11,
    PHASE_PILOT = 12,
    PHASE_DATA = 13,
};

struct PreambleDecision {
    double yfound;
    double ywhich;  // 0: the timing follows the second window's larger peak; 1: its smaller one
};

// A count at which an output switches during the first symbol: the local that keeps it, and its value when
// the peak is where it is expected. In the order of the results of `SetSym1TOconditions`.
struct Trigger {
    DatumId local;
    double nominalCount;
};

inline constexpr auto TRIGGERS = std::to_array<Trigger>({
    {start_crosscor_from_freqcompensatedSEQ_COND_ON, 24},
    {start_crosscor_from_freqcompensatedSEQ_COND_OFF, 88},
    {reset_freqoffset_counterCB_COND, 22},
    {enable_freqoffset_counterSEQ_COND, 22},
    {enable_crosscorrSEQ_COND_ON, 19},
    {enable_crosscorrSEQ_COND_OFF, 83},
    {enable_Sym2FreqPDaccumSEQ_COND_ON, 51},
    {enable_Sym2FreqPDaccumSEQ_COND_OFF, 83},
    {DataStartFFTCB_COND, 25},
    {MUX_vectoring_cordicSEQ_COND9, 10},
    {load_freqPD_CB_COND9, 13},
});

using TriggerCounts = std::array<double, TRIGGERS.size()>;

struct Maximum {
    double maxCC;
    double maxCC_idx;
};

double reset_control(double state, double counter);

PreambleDecision SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound(double pk2max1_indx, double pk2max2_indx,
                                                                             double pk3max1_indx, double pk3max2_indx);
TriggerCounts SetSym1TOconditions(double which, double p2max1_index, double p2max2_index);
Maximum FinalTOCalc(double counter, Correlations correlations, double oldmaxCC, double oldmaxCC_idx);

// A pulse; a level that is set and stays; a level that is set and cleared.
double produceCBcontrol(double counter, double condition);
double produceSEQcontrol(double counter, double oldvalue, double condition);
double produceSEQcontrol_ON_OFF(double counter, double oldvalue, double on_condition, double off_condition);

double SetEnable_Sym1FreqPDaccumSEQ(double state, double counter, double oldvalue);
double SetLoad_freqPD_CB(double state, double counter, double condition);
double SetMUX_DivisionSourceSEQ(double state, double counter, double oldvalue);
double SetMUX_vectoring_cordicSEQ(double state, double counter, double oldvalue, double condition);
double SetMUXparacordic(double max_crosscor_idx, double counter, double oldvalue);
double SetReset_freqoffset_counter(double state, double counter, double condition);

}  // namespace tarnwick::control
