// The table of kinds: each one's data and script, and the kernel that the frame runs for it.
#include "charts/blocks/frame.h"
#include "charts/blocks/instances.h"
#include "charts/blocks/kernels.h"

namespace tarnwick {
namespace {

namespace kernels = blocks::kernels;

// To the debugger a block is a chart of one function and of one transition, whose action calls it.
constexpr char KERNEL[] = "eML_blk_kernel";
// The same number goes into the function's description and so into each line and coverage report
// that Script makes.
constexpr int KERNEL_STATE = 0;
// The transition has no guard, hence a guard length of 0, and its single action is the call.
constexpr std::array KERNEL_CALL{TransitionOutline{.number = 0, .guardLength = 0, .conditionActions = 1}};

// The record must already point at its block, because the time is read through it.
void cN_tarnwick_initialize(const Chart& chart) {
    take_block_time(chart);
    chart.record.is_active = 0;
}

// Initializing a block acquires nothing, so there is nothing to release; the function only fills
// the kind's terminate pointer.
void cN_tarnwick_terminate(const Chart& /*chart*/) {}

// A ChartKind holds only a span of its functions. This variable template gives the one-element
// array static storage, so the span stays valid after block_kind returns.
template <const Function& function>
constexpr std::array ONLY_FUNCTION{&function};

// Function and kernel are template arguments, so each pair gets a gateway of its own that fits a
// plain function pointer.
template <const Function& function, auto kernel>
constexpr ChartKind block_kind(KindId id) {
    // A table whose numbers or ports are out of sequence stops the build. Outputs count from port
    // 1, inputs from port 0.
    static_assert(is_well_numbered(function.data));
    return {.id = id,
            .data = function.data,
            .functions = ONLY_FUNCTION<function>,
            .transitions = KERNEL_CALL,
            .initialize = cN_tarnwick_initialize,
            .gateway = blocks::cN_tarnwick_gateway<function, kernel>,
            .terminate = cN_tarnwick_terminate};
}

// clang-format off
// Data are written input(number, name, port) and output(number, name, port, srcId).

constexpr std::array ROTATION_DATA{
    output(0, "x", 1, 8), input(1, "xinit", 0), output(2, "y", 2, 5), input(3, "yinit", 1), input(4, "theta", 2)};
// The table order is not the call order. VARIABLES puts inputs first, then outputs, then
// temporaries: xinit, yinit, theta, x, y, rot_matrix, result, which is how the kernel takes them
// after its script.
constexpr Function ROTATION{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = ROTATION_DATA,
    .temporaries = {temporary("rot_matrix", DOUBLE_2X2), temporary("result", DOUBLE_2X1)},
    .lastLine = 5, .text = {0, 172}};

// The counter's class has to agree with the kernel's Counter type: SINGLE is 4 bytes with float,
// DOUBLE 8 with double.
template <const ValueClass& counterClass>
constexpr std::array LOOKUP_DATA{
    input(0, "preamble", 0, DOUBLE_COMPLEX_1X64), output(1, "y", 1, 5, DOUBLE_COMPLEX),
    input(2, "counter", 1, counterClass)};
// Only the counter class and the end of the text vary; the longer script passes 64 and shares the
// rest.
template <const ValueClass& counterClass, int textEnd = 63>
constexpr Function LOOKUP{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = LOOKUP_DATA<counterClass>,
    .lastLine = 2, .text = {0, textEnd}};

// In signature order this becomes signal, preamble, y.
constexpr std::array MATCH_DATA{
    input(0, "signal", 0, DOUBLE_COMPLEX), output(1, "y", 1, 5), input(2, "preamble", 1, DOUBLE_COMPLEX)};
// The one if, the two conditions and the one chain here are what quadrant_match reports by index:
// decide(0), condition(0) and condition(1), chain(0).
constexpr Function MATCH{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = MATCH_DATA,
    .lastLine = 5, .text = {0, 150}, .ifs = {{34, 123, 133, 150}},
    .mcdcDecisions = {{38, 122, 0, {38, 82}, {78, 122}, {0, 1, POSTFIX_AND}}}};

// Shared by FLAG and GUARD, which both take one double and give one.
constexpr std::array IN_TO_Y_DATA{input(0, "in", 0), output(1, "y", 1, 5)};
constexpr Function FLAG{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = IN_TO_Y_DATA,
    .lastLine = 5, .text = {0, 60}, .ifs = {{26, 34, 43, 60}}};
// run_script reports lastLine negated once the kernel has returned, here as -6.
constexpr Function GUARD{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = IN_TO_Y_DATA,
    .lastLine = 6, .text = {6, 80}, .ifs = {{41, 49, 59, 77}}};

// The selector is data number 2 but the kernel's second argument, since inputs are moved ahead of
// the output.
constexpr std::array SELECT_DATA{input(0, "in", 0), output(1, "y", 1, 5), input(2, "sel", 1)};
constexpr Function SELECT{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = SELECT_DATA,
    .lastLine = 6, .text = {0, 68}, .ifs = {{31, 40, 51, 68}}};

constexpr std::array SLICER_DATA{
    input(0, "xin", 0), output(1, "xout", 1, 5), input(2, "yin", 1), output(3, "yout", 2, 7)};
// The ifs are in the order in which slice counts them, three for each axis. Within an axis each if
// lies in the else of the one before: the third number of a row is the first of the next, as with
// 73 and 101.
constexpr Function SLICER{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = SLICER_DATA,
    .lastLine = 20, .text = {0, 258},
    .ifs = {{49, 60, 73, 152}, {73, 88, 101, 152}, {101, 117, 131, 152},
            {154, 165, 178, 257}, {178, 193, 206, 257}, {206, 222, 236, 257}}};

// The signature order is xin, yin, enable, xout, yout, although enable comes last in the table.
constexpr std::array GATE_DATA{
    input(0, "xin", 0), output(1, "xout", 1, 5), input(2, "yin", 1), output(3, "yout", 2, 7), input(4, "enable", 2)};
// Both outputs hang on one if, so the kernel uses index 0 alone.
constexpr Function GATE{
    .name = KERNEL, .stateNumber = KERNEL_STATE, .data = GATE_DATA,
    .lastLine = 8, .text = {0, 129}, .ifs = {{52, 64, 93, 129}}};

}  // namespace

namespace kinds {

// The extern declarations in instances.h give these constants external linkage, which lets the
// chart table refer to them from other sources. The three lookup kinds share one KindId, so code
// that branches on the id treats them alike; they differ only in counter class or text length.
constexpr ChartKind
    rotation               = block_kind<ROTATION,       kernels::rotation>               (KindId::rotation),
    preamble_lookup        = block_kind<LOOKUP<DOUBLE>, kernels::preamble_lookup<double>>(KindId::preamble_lookup),
    preamble_lookup_single = block_kind<LOOKUP<SINGLE>, kernels::preamble_lookup<float>> (KindId::preamble_lookup),
    preamble_lookup_longer_text
                       = block_kind<LOOKUP<DOUBLE, 64>, kernels::preamble_lookup<double>>(KindId::preamble_lookup),
    quadrant_match         = block_kind<MATCH,          kernels::quadrant_match>         (KindId::quadrant_match),
    not_one_flag           = block_kind<FLAG,           kernels::not_one_flag>           (KindId::not_one_flag),
    zero_to_one_guard      = block_kind<GUARD,          kernels::zero_to_one_guard>      (KindId::zero_to_one_guard),
    select_or_zero         = block_kind<SELECT,         kernels::select_or_zero>         (KindId::select_or_zero),
    four_level_slicer      = block_kind<SLICER,         kernels::four_level_slicer>      (KindId::four_level_slicer),
    enabled_pass_through   = block_kind<GATE,           kernels::enabled_pass_through>   (KindId::enabled_pass_through);
// clang-format on

}  // namespace kinds
}  // namespace tarnwick
