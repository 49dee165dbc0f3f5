// How the debugger and the coverage tool know chart 1's 13 functions. The code is in functions.cpp.
#pragma once

#include <array>

#include "charts/common/chart.h"
#include "charts/control/data.h"

namespace tarnwick::control::scripts {

// Both ends are included, hence the + 1: (122, 124) gives 124 - 122 + 1 = 3 entries. The result is
// a view into DATA, and it is right only while a datum's number is also its index there. The
// ranges below adjoin and cover 63 to 128, so a datum inserted among them shifts those that
// follow.
constexpr std::span<const Datum> data_numbers(std::size_t first, std::size_t last) {
    return std::span(DATA).subspan(first, last - first + 1);
}

// clang-format off
inline constexpr Function SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound{
    .name = "SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound",
    .stateNumber = 28, .data = data_numbers(67, 72),
    .lastLine = 11, .text = {0, 411},
    .ifs = {{140, 269, 284, 306}, {308, 373, 388, 411}},
    .mcdcDecisions = {{144, 268, 0, {145, 177, 209, 241}, {171, 203, 235, 267},
                       {0, 1, POSTFIX_OR, 2, POSTFIX_OR, 3, POSTFIX_OR}},
                      {312, 372, 4, {313, 345}, {339, 371}, {0, 1, POSTFIX_OR}}}};

// The ten ifs fall one to a case: the first, 103 to 186, lies between the case positions 68 and
// 191. The position 1378, listed first, comes last in the text and has no if after it.
inline constexpr Function reset_control{
    .name = "reset_control", .stateNumber = 34, .data = data_numbers(122, 124),
    .lastLine = 64, .text = {0, 1414},
    .ifs = {{103, 116, 147, 186}, {234, 247, 278, 317}, {360, 373, 404, 443}, {491, 504, 535, 574},
            {616, 629, 660, 699}, {738, 752, 787, 829}, {870, 884, 919, 961}, {1013, 1027, 1062, 1104},
            {1148, 1162, 1197, 1239}, {1282, 1296, 1331, 1373}},
    .switches = {{51, 64, 1413, {1378, 68, 191, 322, 448, 580, 704, 834, 966, 1109, 1244},
                                {1387, 74, 197, 328, 454, 586, 710, 841, 973, 1116, 1251}}}};

// The second if starts at 116, which is the third position of the first, and both end at 179: the
// second is the alternative of the first. Five data match the four arguments and one result of the
// call in phases.cpp.
inline constexpr Function produceSEQcontrol_ON_OFF{
    .name = "produceSEQcontrol_ON_OFF", .stateNumber = 33, .data = data_numbers(73, 77),
    .lastLine = 7, .text = {0, 180},
    .ifs = {{82, 106, 116, 179}, {116, 145, 155, 179}}};

// Three data, for two arguments and the result; the output's present value is not among the
// arguments.
inline constexpr Function produceCBcontrol{
    .name = "produceCBcontrol", .stateNumber = 31, .data = data_numbers(86, 88),
    .lastLine = 6, .text = {0, 97},
    .ifs = {{48, 69, 79, 96}}};

// One datum more than produceCBcontrol has, because the output's present value is passed in too.
inline constexpr Function produceSEQcontrol{
    .name = "produceSEQcontrol", .stateNumber = 32, .data = data_numbers(82, 85),
    .lastLine = 5, .text = {0, 113},
    .ifs = {{57, 78, 88, 112}}};

// The temporary is listed by name, apart from the numbered range of 14 data.
inline constexpr Function SetSym1TOconditions{
    .name = "SetSym1TOconditions", .stateNumber = 27, .data = data_numbers(89, 102),
    .temporaries = {temporary("offset")},
    .lastLine = 21, .text = {0, 1151},
    .switches = {{484, 497, 616, {585, 501, 543}, {594, 507, 549}}}};

// Six data, because this function has two results besides its four arguments. Its number 5 fills
// the gap between END and Final_TO_FCOcalc in Node; a function must not take a state's number.
inline constexpr Function FinalTOCalc{
    .name = "FinalTOCalc", .stateNumber = 5, .data = data_numbers(112, 117),
    .lastLine = 85, .text = {0, 2094},
    .ifs = {{114, 141, 206, 278}, {298, 322, 387, 467}, {487, 511, 576, 656}, {676, 700, 765, 845},
            {862, 886, 951, 1031}, {1051, 1075, 1140, 1220}, {1240, 1264, 1329, 1409}, {1430, 1454, 1519, 1599},
            {1617, 1642, 1708, 1788}, {1806, 1831, 1898, 1978}},
    .switches = {{79, 94, 2052, {1983, 99, 283, 472, 661, 847, 1036, 1225, 1415, 1602, 1791},
                                {1992, 105, 289, 478, 667, 853, 1042, 1231, 1421, 1608, 1797}}}};

// Takes a phase but has no switch. The ifs are nested instead: the second, 102 to 165, ends before
// the first one's alternative at 166, where the third begins with the fourth inside it.
inline constexpr Function SetEnable_Sym1FreqPDaccumSEQ{
    .name = "SetEnable_Sym1FreqPDaccumSEQ", .stateNumber = 21, .data = data_numbers(63, 66),
    .lastLine = 16, .text = {0, 299},
    .ifs = {{65, 76, 166, 293}, {102, 115, 133, 165}, {166, 181, 269, 293}, {204, 218, 236, 268}}};

// Four cases with an if in each, as many as the phases that call it in phases.cpp.
inline constexpr Function SetMUX_vectoring_cordicSEQ{
    .name = "SetMUX_vectoring_cordicSEQ", .stateNumber = 24, .data = data_numbers(107, 111),
    .lastLine = 28, .text = {0, 691},
    .ifs = {{106, 127, 176, 216}, {237, 258, 307, 347}, {368, 389, 431, 471}, {492, 513, 555, 595}},
    .switches = {{72, 86, 633, {600, 91, 221, 352, 476}, {609, 97, 228, 359, 483}}}};

// The four ifs again lie one to a case; the first, 98 to 179, sits between 83 and 184.
inline constexpr Function SetReset_freqoffset_counter{
    .name = "SetReset_freqoffset_counter", .stateNumber = 26, .data = data_numbers(78, 81),
    .lastLine = 29, .text = {0, 502},
    .ifs = {{98, 119, 146, 179}, {200, 213, 239, 272}, {293, 306, 332, 365}, {386, 399, 425, 458}},
    .switches = {{64, 78, 501, {475, 83, 184, 277, 370}, {484, 89, 191, 284, 377}}}};

// Two cases, matching its two calling phases, first symbol and initialization.
inline constexpr Function SetLoad_freqPD_CB{
    .name = "SetLoad_freqPD_CB", .stateNumber = 22, .data = data_numbers(103, 106),
    .lastLine = 16, .text = {0, 320},
    .ifs = {{88, 109, 135, 169}, {190, 211, 237, 270}},
    .switches = {{54, 68, 301, {275, 73, 174}, {284, 79, 181}}}};

// The whole switch, 95 to 474, lies inside the single if, whose alternative starts at 475.
inline constexpr Function SetMUXparacordic{
    .name = "SetMUXparacordic", .stateNumber = 25, .data = data_numbers(118, 121),
    .lastLine = 31, .text = {0, 500},
    .ifs = {{77, 90, 475, 499}},
    .switches = {{95, 119, 474, {448, 123, 207, 231, 255, 279, 303, 327, 351, 375, 399, 423},
                                {457, 130, 213, 237, 261, 285, 309, 333, 357, 381, 405, 429}}}};

// Two cases, matching the pilot and data phases, which both reach it through pace_symbol.
inline constexpr Function SetMUX_DivisionSourceSEQ{
    .name = "SetMUX_DivisionSourceSEQ", .stateNumber = 23, .data = data_numbers(125, 128),
    .lastLine = 16, .text = {0, 355},
    .ifs = {{116, 129, 155, 195}, {238, 251, 277, 317}},
    .switches = {{60, 73, 355, {322, 77, 200}, {331, 84, 207}}}};

// In the order in which the model registers them.
inline constexpr std::array ALL{
    &SetWhich_from_p2maxFreqPDaccumCB_AND_check_if_preamblefound, &reset_control, &produceSEQcontrol_ON_OFF,
    &produceCBcontrol, &produceSEQcontrol, &SetSym1TOconditions, &FinalTOCalc, &SetEnable_Sym1FreqPDaccumSEQ,
    &SetMUX_vectoring_cordicSEQ, &SetReset_freqoffset_counter, &SetLoad_freqPD_CB, &SetMUXparacordic,
    &SetMUX_DivisionSourceSEQ};
// clang-format on

}  // namespace tarnwick::control::scripts
