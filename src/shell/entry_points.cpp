// The host and the registry need an address per chart. These forwarders supply the chart; the work is done by
// the one `cN_tarnwick_` function of the same role.
#include "shell/entry_points.h"

#include "exchange/symbol_mapping.h"
#include "shell/lifecycle.h"
#include "shell/methods.h"

namespace tarnwick {
namespace {

// clang-format off
#define CHART_ENTRY_POINTS(N, kind)                                                                                    \
    constexpr const Chart& CHART_##N = *find_chart(N);                                                                 \
    extern const ChartCallbackTable CALLBACKS_##N;                                                                     \
    void c##N##_tarnwick_gateway_callback(void*) { cN_tarnwick_gateway_callback(CHART_##N); }                          \
    void c##N##_tarnwick_initialize_callback(void*) { cN_tarnwick_initialize_callback(CHART_##N); }                    \
    void c##N##_tarnwick_terminate_callback(void*) { cN_tarnwick_terminate_callback(CHART_##N); }                      \
    void c##N##_tarnwick_enable_callback(void*) { cN_tarnwick_enable_callback(CHART_##N); }                            \
    void c##N##_tarnwick_disable_callback(void*) { cN_tarnwick_disable_callback(CHART_##N); }                          \
    mxArray* c##N##_tarnwick_get_raw_sim_state_callback(void*) {                                                       \
        return cN_tarnwick_get_raw_sim_state_callback(CHART_##N);                                                      \
    }                                                                                                                  \
    mxArray* c##N##_tarnwick_get_sim_state_info() { return cN_tarnwick_get_sim_state_info(CHART_##N).release(); }      \
    void c##N##_tarnwick_set_raw_sim_state_callback(void*, const mxArray* state) {                                     \
        cN_tarnwick_set_raw_sim_state_callback(CHART_##N, state);                                                      \
    }                                                                                                                  \
    void c##N##_tarnwick_write_rtw(HostBlock& block) { cN_tarnwick_write_rtw(CHART_##N, block); }                      \
    void c##N##_tarnwick_set_work_widths(HostBlock& block) { cN_tarnwick_set_work_widths(CHART_##N, block); }          \
    void c##N##_tarnwick_start(HostBlock& block) { cN_tarnwick_start(CHART_##N, CALLBACKS_##N, block); }               \
    void c##N##_tarnwick_method_dispatcher(HostBlock& block, int method, void*) {                                      \
        cN_tarnwick_method_dispatcher(CHART_##N, CALLBACKS_##N, block, method);                                        \
    }                                                                                                                  \
    const ChartCallbackTable CALLBACKS_##N{                                                                            \
        .gatewayFcn         = c##N##_tarnwick_gateway_callback,                                                        \
        .initializeFcn      = c##N##_tarnwick_initialize_callback,                                                     \
        .terminateFcn       = c##N##_tarnwick_terminate_callback,                                                      \
        .enableFcn          = c##N##_tarnwick_enable_callback,                                                         \
        .disableFcn         = c##N##_tarnwick_disable_callback,                                                        \
        .getRawSimStateFcn  = c##N##_tarnwick_get_raw_sim_state_callback,                                              \
        .getSimStateInfoFcn = c##N##_tarnwick_get_sim_state_info,                                                      \
        .setRawSimStateFcn  = c##N##_tarnwick_set_raw_sim_state_callback,                                              \
        .writeRtwFcn        = c##N##_tarnwick_write_rtw,                                                               \
        .setWorkWidthsFcn   = c##N##_tarnwick_set_work_widths,                                                         \
        .startFcn           = c##N##_tarnwick_start};
// clang-format on

TARNWICK_CHARTS(CHART_ENTRY_POINTS)

}  // namespace

// TARNWICK_CHARTS hands its macro two arguments for a chart, so `kind` has to stand in the
// parameter list although nothing here uses it. The number is pasted into the name: N = 17 yields
// `c17_tarnwick_method_dispatcher,`. That works only while the list spells N as a plain number,
// since pasting does not expand a constant's name. The comma belongs to this macro because
// CHART_ENTRY_POINTS, which runs over the same list, expands to whole definitions that no comma
// may separate. The comma left after the last chart is allowed in a braced list.
#define METHOD_DISPATCHER(N, kind) c##N##_tarnwick_method_dispatcher,
// A position here is the chart's place in TARNWICK_CHARTS, not its number. The forwarders come
// from the same list, so a chart added there gets its forwarder and its entry together.
// CHART_COUNT has to agree with the list: with more entries than that the array does not compile,
// with fewer the last elements would be null pointers. The dispatchers have internal linkage, so
// other files reach them through this table. The array is const and would be private to this file
// as well, had the header not declared it `extern` first.
const std::array<MethodDispatcher, CHART_COUNT> METHOD_DISPATCHERS{TARNWICK_CHARTS(METHOD_DISPATCHER)};

}  // namespace tarnwick
