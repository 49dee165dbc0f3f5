// Chart 1's actions, in the order in which a burst meets them. No state has a during action: a state that
// counts loops on itself, and its exit action runs on every step.
#pragma once

namespace tarnwick::control {

using Action = void (*)();

// peak_search.cpp
void c1_tarnwick_entry_No_first_peak();
void c1_tarnwick_condition_action_T21();
void c1_tarnwick_exit_Found_first_peak();
void c1_tarnwick_exit_Align_to_pk2search_range();
void c1_tarnwick_entry_Found_second_peak_max1();
void c1_tarnwick_entry_Found_second_peak_max1ANDmax2();
void c1_tarnwick_entry_Found_second_peak_max2();
void c1_tarnwick_entry_No_second_peak();
void c1_tarnwick_exit_Search_second_peak();
void c1_tarnwick_exit_Align_to_pk3search_range();
void c1_tarnwick_entry_Found_third_peak_max1();
void c1_tarnwick_entry_Found_third_peak_max1ANDmax2();
void c1_tarnwick_entry_Found_third_peak_max2();
void c1_tarnwick_exit_Search_third_peak();
void c1_tarnwick_exit_Check_preamble_found();
void c1_tarnwick_exit_Sym1TO_conditions();

// phases.cpp
void c1_tarnwick_exit_TO_FCOsym1_calc();
void c1_tarnwick_exit_Final_TO_FCOcalc();
void c1_tarnwick_exit_Initialization_final_decoding();
void c1_tarnwick_exit_Pilot_final_decoding();
void c1_tarnwick_exit_Data_final_decoding();

}  // namespace tarnwick::control
