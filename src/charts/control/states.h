// Chart 1's 22 states, and the other places that its transitions connect.
#pragma once

#include <array>
#include <cstdint>

#include "charts/control/actions.h"
#include "charts/control/data.h"

namespace tarnwick::control {

// clang-format off
enum Node : std::uint8_t {
    // States, by the debugger's object numbers. The gaps are the numbers of the chart's functions.
    Align_to_pk2search_range = 0,
    Align_to_pk3search_range = 1,
    Check_preamble_found = 2,
    Data_final_decoding = 3,
    END = 4,
    Final_TO_FCOcalc = 6,
    Found_first_peak = 7,
    Initialization_final_decoding = 8,
    No_first_peak = 9,
    Pilot_final_decoding = 10,
    Search_second_peak = 11,
    Found_second_peak_max1 = 12,
    Found_second_peak_max1ANDmax2 = 13,
    Found_second_peak_max2 = 14,
    No_second_peak = 15,
    Search_third_peak = 16,
    Found_third_peak_max1 = 17,
    Found_third_peak_max1ANDmax2 = 18,
    Found_third_peak_max2 = 19,
    No_third_peak = 20,
    Sym1TO_conditions = 29,
    TO_FCOsym1_calc = 30,

    // The parent of the top-level states.
    CHART,

    // Junctions: J2 and J3 start the two windows' peak trees, the others are named after the transition into them.
    J2, J3, J6, J8, J10, J14, J16, J23, J26, J31, J32, J35, J41, J45, J46, J49,

    NODE_COUNT
};
// clang-format on

constexpr bool is_junction(Node node) {
    return node > CHART;
}

struct State {
    Node number;
    const char* name;
    Node parent;
    Action entry = nullptr;
    Action exit = nullptr;
};

inline constexpr Action NO_ENTRY = nullptr;

// State, parent, entry action, exit action; in order of their numbers. No transition leads to `END`.
// clang-format off
inline constexpr auto STATES = std::to_array<State>({
    {NAMED(Align_to_pk2search_range),      CHART, NO_ENTRY, c1_tarnwick_exit_Align_to_pk2search_range},
    {NAMED(Align_to_pk3search_range),      CHART, NO_ENTRY, c1_tarnwick_exit_Align_to_pk3search_range},
    {NAMED(Check_preamble_found),          CHART, NO_ENTRY, c1_tarnwick_exit_Check_preamble_found},
    {NAMED(Data_final_decoding),           CHART, NO_ENTRY, c1_tarnwick_exit_Data_final_decoding},
    {NAMED(END),                           CHART},
    {NAMED(Final_TO_FCOcalc),              CHART, NO_ENTRY, c1_tarnwick_exit_Final_TO_FCOcalc},
    {NAMED(Found_first_peak),              CHART, NO_ENTRY, c1_tarnwick_exit_Found_first_peak},
    {NAMED(Initialization_final_decoding), CHART, NO_ENTRY, c1_tarnwick_exit_Initialization_final_decoding},
    {NAMED(No_first_peak),                 CHART, c1_tarnwick_entry_No_first_peak},
    {NAMED(Pilot_final_decoding),          CHART, NO_ENTRY, c1_tarnwick_exit_Pilot_final_decoding},
    {NAMED(Search_second_peak),            CHART, NO_ENTRY, c1_tarnwick_exit_Search_second_peak},
    {NAMED(Found_second_peak_max1),        Search_second_peak, c1_tarnwick_entry_Found_second_peak_max1},
    {NAMED(Found_second_peak_max1ANDmax2), Search_second_peak, c1_tarnwick_entry_Found_second_peak_max1ANDmax2},
    {NAMED(Found_second_peak_max2),        Search_second_peak, c1_tarnwick_entry_Found_second_peak_max2},
    {NAMED(No_second_peak),                Search_second_peak, c1_tarnwick_entry_No_second_peak},
    {NAMED(Search_third_peak),             CHART, NO_ENTRY, c1_tarnwick_exit_Search_third_peak},
    {NAMED(Found_third_peak_max1),         Search_third_peak, c1_tarnwick_entry_Found_third_peak_max1},
    {NAMED(Found_third_peak_max1ANDmax2),  Search_third_peak, c1_tarnwick_entry_Found_third_peak_max1ANDmax2},
    {NAMED(Found_third_peak_max2),         Search_third_peak, c1_tarnwick_entry_Found_third_peak_max2},
    {NAMED(No_third_peak),                 Search_third_peak},
    {NAMED(Sym1TO_conditions),             CHART, NO_ENTRY, c1_tarnwick_exit_Sym1TO_conditions},
    {NAMED(TO_FCOsym1_calc),               CHART, NO_ENTRY, c1_tarnwick_exit_TO_FCOsym1_calc},
});
// clang-format on

// A state's code counts it among its siblings, from 1. Its parent's byte holds the code while it is active.
inline constexpr std::uint8_t NO_STATE = 0;

struct Family {
    std::uint8_t size = 0;
    std::array<const State*, STATES.size()> children{};

    constexpr const State* child(std::uint8_t code) const {
        return code != NO_STATE && code <= size ? children[code - 1U] : nullptr;
    }
};

// The table of states, arranged to be looked up by node.
struct Hierarchy {
    std::array<const State*, CHART> state{};
    std::array<std::uint8_t, CHART> code{};
    std::array<Family, CHART + 1> family{};
};

inline constexpr Hierarchy HIERARCHY = [] {
    Hierarchy hierarchy;
    for (const State& state : STATES) {
        Family& siblings = hierarchy.family[state.parent];
        siblings.children[siblings.size++] = &state;
        hierarchy.state[state.number] = &state;
        hierarchy.code[state.number] = siblings.size;
    }
    return hierarchy;
}();

}  // namespace tarnwick::control
