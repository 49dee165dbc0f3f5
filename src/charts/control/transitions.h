// Chart 1's 57 transitions. Those that leave one place are tested in table order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "charts/control/actions.h"
#include "charts/control/data.h"
#include "charts/control/states.h"

namespace tarnwick::control {

// Where a transition starts. A state is left by its outer transitions; a superstate also has an inner one,
// tested while it stays active, and a default one, taken when it is entered.
struct Source {
    // ROLE_COUNT is not a role; it gives the engine's table of chain heads its width and must stay
    // last.
    enum Role : std::uint8_t { OUTER, INNER, DEFAULT, ROLE_COUNT };

    // Left implicit so that a bare Node can stand as a source in the table and in find_target. It
    // then means OUTER, which is also the role of the transitions that leave a junction.
    constexpr Source(Node place, Role as = OUTER) : node(place), role(as) {}

    Node node;
    Role role;
};

// Inner transitions are tried after the outer ones have led nowhere. The two superstates send
// theirs to the same junctions as their defaults, J2 and J3, so staying and entering run through
// the same peak tree.
constexpr Source inner(Node superstate) {
    return {superstate, Source::INNER};
}

// Also takes CHART, whose default transition enters No_first_peak when the chart is activated.
constexpr Source default_of(Node parent) {
    return {parent, Source::DEFAULT};
}

// There is no "at least": the table swaps the sides instead, so an amplitude that reaches the
// threshold is written as threshold at_most AutoCorAmp. A new relation also needs a case in
// holds(), which otherwise returns false for it.
enum Relation : std::uint8_t { less, at_most, equal, greater };

// Both constructors are implicit, so a guard in the table can end in a datum or in a plain number.
// In {data_counter, less, 4} the 4 becomes `constant`, while in {pk2max2, greater, pk2max1} the
// last name fills `datum`.
struct Operand {
    constexpr Operand(DatumId id) : datum(id) {}
    constexpr Operand(int count) : constant(count) {}

    // When set, its value is read at the time of the test and `constant` is ignored.
    std::optional<DatumId> datum;
    int constant = 0;
};

// Reads from left to right as a comparison. Where a place has two ways on, the table often pairs
// opposite relations: with threshold and AutoCorAmp both 5, at_most holds and greater does not, so
// equality counts as reaching the threshold. The pairs that test a counter with less and equal
// leave a gap: above the limit neither holds, and the state stays active.
struct Guard {
    DatumId left;
    Relation relation;
    Operand right;
};

// Runs as soon as the guard holds, before the source is left.
struct ConditionAction {
    // Null means no action, which the engine skips. Transition 21 is the one entry in the table
    // that has an action.
    Action run = nullptr;
    int statements = 0;
};

// One arrow between two places; a path through junctions is made of several. With threshold 5,
// AutoCorAmp 9, pk2max1 7 and pk2max2 8, the path from J2 is 31, 32 and 33, to
// Found_second_peak_max1. If pk2max2 is 6 instead, 33 fails and 34 leads to
// Found_second_peak_max1ANDmax2. If pk2max1 is 10 and pk2max2 is 8, the path is 31, 35 and 36, to
// Found_second_peak_max2.
struct Transition {
    // Leaves `guard` empty, so the transition is taken whenever it is tested. An entry placed
    // after it for the same source would be tried only if its path ended at a junction with no way
    // on.
    constexpr Transition(int id, Source source, Node target) : number(id), from(source), to(target) {}
    constexpr Transition(int id, Source source, Node target, Guard test, ConditionAction action = {})
        : number(id), from(source), to(target), guard(test), conditionAction(action) {}

    // Must equal the entry's index in TRANSITIONS, because the engine finds the next alternative
    // by it. A new entry in the middle means renumbering those after it and adjusting
    // REGISTRATION_ORDER.
    int number;
    Source from;
    // Must be a state or a junction, not CHART: the engine looks up anything that is not a
    // junction in the table of states, which ends before CHART.
    Node to;
    // Empty means that there is no condition; no guard decision is then reported and no conflict
    // scan is made.
    std::optional<Guard> guard;
    ConditionAction conditionAction;
};

// clang-format off
inline constexpr auto TRANSITIONS = std::to_array<Transition>({
    { 0, default_of(CHART),              No_first_peak},

    { 1, Align_to_pk2search_range,       Align_to_pk2search_range,      {ctrl_counter, less, 4}},
    { 2, Align_to_pk2search_range,       Search_second_peak,            {ctrl_counter, equal, 4}},

    { 3, Align_to_pk3search_range,       Align_to_pk3search_range,      {ctrl_counter, less, 8}},
    { 4, Align_to_pk3search_range,       Search_third_peak,             {ctrl_counter, equal, 8}},

    { 5, Check_preamble_found,           Sym1TO_conditions},

    { 6, Data_final_decoding,            J6},
    { 7, J6,                             Data_final_decoding,           {ctrl_counter, less, 79}},
    { 8, J6,                             J8,                            {ctrl_counter, equal, 79}},
    { 9, J8,                             Data_final_decoding,           {data_counter, less, 4}},
    {10, J8,                             J10,                           {data_counter, equal, 4}},
    {11, J10,                            Pilot_final_decoding},

    {12, Final_TO_FCOcalc,               Final_TO_FCOcalc,              {ctrl_counter, less, 10}},
    {13, Final_TO_FCOcalc,               Initialization_final_decoding, {ctrl_counter, equal, 10}},

    {14, Found_first_peak,               J14},
    {15, J14,                            Align_to_pk2search_range,      {ctrl_counter, equal, 6}},
    {16, J14,                            J16,                           {ctrl_counter, less, 6}},
    {17, J16,                            Found_first_peak,              {AutoCorAmpOld, greater, AutoCorAmp}},
    {18, J16,                            No_first_peak,                 {AutoCorAmpOld, at_most, AutoCorAmp}},

    {19, Initialization_final_decoding,  Pilot_final_decoding,          {ctrl_counter, equal, 74}},
    {20, Initialization_final_decoding,  Initialization_final_decoding, {ctrl_counter, less, 74}},

    {21, No_first_peak,                  Found_first_peak,              {threshold, at_most, AutoCorAmp},
         {c1_tarnwick_condition_action_T21, 2}},
    {22, No_first_peak,                  No_first_peak,                 {threshold, greater, AutoCorAmp}},

    {23, Pilot_final_decoding,           J23},
    {24, J23,                            Pilot_final_decoding,          {ctrl_counter, less, 79}},
    {25, J23,                            Data_final_decoding,           {ctrl_counter, equal, 79}},

    {26, Search_second_peak,             J26,                           {ctrl_counter, equal, 6}},
    {27, J26,                            Align_to_pk3search_range,      {found_second_peak, equal, 1}},
    {28, J26,                            No_first_peak,                 {found_second_peak, equal, 0}},
    {29, Search_second_peak,             Search_second_peak,            {ctrl_counter, less, 6}},
    {30, inner(Search_second_peak),      J2},
    {31, J2,                             J31,                           {threshold, at_most, AutoCorAmp}},
    {32, J31,                            J32,                           {pk2max1, at_most, AutoCorAmp}},
    {33, J32,                            Found_second_peak_max1,        {pk2max2, greater, pk2max1}},
    {34, J32,                            Found_second_peak_max1ANDmax2, {pk2max2, at_most, pk2max1}},
    {35, J31,                            J35,                           {pk2max1, greater, AutoCorAmp}},
    {36, J35,                            Found_second_peak_max2,        {pk2max2, at_most, AutoCorAmp}},
    {37, J35,                            No_second_peak,                {pk2max2, greater, AutoCorAmp}},
    {38, J2,                             No_second_peak,                {threshold, greater, AutoCorAmp}},
    {39, default_of(Search_second_peak), J2},

    {40, Search_third_peak,              Search_third_peak,             {ctrl_counter, less, 6}},
    {41, Search_third_peak,              J41,                           {ctrl_counter, equal, 6}},
    {42, J41,                            Check_preamble_found,          {found_third_peak, equal, 1}},
    {43, J41,                            No_first_peak,                 {found_third_peak, equal, 0}},
    {44, inner(Search_third_peak),       J3},
    {45, J3,                             J45,                           {threshold, at_most, AutoCorAmp}},
    {46, J45,                            J46,                           {pk3max1, at_most, AutoCorAmp}},
    {47, J46,                            Found_third_peak_max1,         {pk3max2, greater, pk3max1}},
    {48, J46,                            Found_third_peak_max1ANDmax2,  {pk3max2, at_most, pk3max1}},
    {49, J45,                            J49,                           {pk3max1, greater, AutoCorAmp}},
    {50, J49,                            Found_third_peak_max2,         {pk3max2, at_most, AutoCorAmp}},
    {51, J49,                            No_third_peak,                 {pk3max2, greater, AutoCorAmp}},
    {52, J3,                             No_third_peak,                 {threshold, greater, AutoCorAmp}},
    {53, default_of(Search_third_peak),  J3},

    {54, Sym1TO_conditions,              TO_FCOsym1_calc},

    {55, TO_FCOsym1_calc,                TO_FCOsym1_calc,               {ctrl_counter, less, 93}},
    {56, TO_FCOsym1_calc,                Final_TO_FCOcalc,              {ctrl_counter, equal, 93}},
});

// The order in which the model registers them.
inline constexpr std::array<std::size_t, TRANSITIONS.size()> REGISTRATION_ORDER{
    21, 0, 16, 15, 1, 2, 35, 37, 14, 30, 31, 29, 32, 33, 34, 36, 3, 26, 49, 53, 44, 45, 40, 46, 47, 48, 50, 51, 4,
    41, 27, 28, 42, 43, 55, 22, 18, 17, 39, 38, 52, 56, 13, 5, 54, 12, 8, 20, 7, 19, 23, 24, 25, 9, 10, 6, 11};
// clang-format on

}  // namespace tarnwick::control
