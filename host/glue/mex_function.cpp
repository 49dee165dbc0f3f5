// The host's glue: turns each call of the module into a command, a chart lookup or a call through a table.
#include "host/glue/mex_function.h"

#include <exception>
#include <string>
#include <utility>

#include "host/runtime/heap.h"
#include "host/runtime/interpreter.h"
#include "machine/registry.h"
#include "platform/block.h"
#include "platform/callback_table.h"
#include "platform/numbers.h"

namespace host {
namespace {

using Table = ChartCallbackTable;

constexpr std::size_t LONGEST_CHART_NAME = 900;

// Names the chart by the part of the path after the first slash: "model/Sub/Chart" gives
// "Sub/Chart", and a path without a slash gives an empty name. A name of 1000 characters keeps its
// last 900, after three dots.
[[noreturn]] void stop_for_missing_chart(const HostBlock& block) {
    const std::size_t slash = block.path.find('/');
    std::string name = slash == std::string::npos ? "" : block.path.substr(slash + 1);
    if (name.size() >= LONGEST_CHART_NAME) {
        name = "..." + name.substr(name.size() - LONGEST_CHART_NAME);
    }
    raise_error("The chart name %s is not present in the compiled state machine. Cannot continue simulation.",
                name.c_str());
}

// Calls one of the commands of "sfprivate", all of which take the block's handle first.
mxArray ask_about(const HostBlock& block, const char* command, Arguments arguments = {}) {
    arguments.insert(arguments.begin(), {text(command), scalar(block.handle)});
    // No answer and an unset answer are treated alike, so a caller gets back only a value that is
    // set.
    mxArray answer = call_function("sfprivate", arguments).value_or(mxArray{});
    if (answer.arrayClass == ArrayClass::unset) {
        raise_error("Stateflow Internal Error: \nError calling '%s'.\n", command);
    }
    return answer;
}

// Asks the interpreter which machine and chart the block stands for, as a cell pair of name and
// number, and dispatches on them. A result of 0 means that no chart took the method, which stops
// the call with an error.
void send_to_chart(HostBlock& block, BlockMethod method) {
    const mxArray identity = ask_about(block, "get_machine_and_chart_file_number");
    const mxArray* name = mx_cell_get(&identity, 0);
    const std::string machineName = name != nullptr ? text_of(*name) : "";
    const std::uint32_t chartFileNumber = to_chart_file_number(mxGetScalar(mx_cell_get(&identity, 1)));
    if (tarnwick::dispatch_by_machine_name(block, machineName.c_str(), chartFileNumber, method, nullptr) == 0) {
        stop_for_missing_chart(block);
    }
}

// Either link may be cut: release() clears the block's pointer, and clears the table's pointer if
// it names that block.
bool is_running(const HostBlock& block) {
    return block.userData != nullptr && block.userData->servedBlock != nullptr;
}

Table& table_of(const HostBlock& block) {
    if (!is_running(block)) {
        raise_error("Block '%s' is not running: it has not been started, or its chart has been terminated.",
                    block.path.c_str());
    }
    return *block.userData;
}

// The slot is chosen by a pointer to member; an empty slot is skipped without an error.
void call_if_set(const Table& table, Table::Callback Table::*slot) {
    if (table.*slot != nullptr) {
        (table.*slot)(table.instance);
    }
}

// With the slot as a template parameter this is a plain function of the block, which fits both
// derivativesMethod and trapped().
template <Table::Callback Table::*slot>
void call_slot(HostBlock& block) {
    call_if_set(table_of(block), slot);
}

void set_work_widths(HostBlock& block) {
    block.derivativesMethod = call_slot<&Table::derivativesFcn>;
    // Replaces only the bits of this field and keeps the other flags. sim_state_table_of() later
    // requires the value set here.
    block.flags = (block.flags & ~BLOCK_FLAG_SIM_STATE_FIELD) | BLOCK_FLAG_CUSTOM_SIM_STATE;
    send_to_chart(block, METHOD_SET_WORK_WIDTHS);
}

void start(HostBlock& block) {
    tarnwick::machine_global_startup(block);
    send_to_chart(block, METHOD_START);
    // mexLock() counts its calls, so a lock is taken only if there is none.
    if (!mexIsLocked()) {
        mexLock();
    }
}

void initialize(HostBlock& block) {
    Table& table = table_of(block);
    table.initializeFcn(table.instance);
    table.initialized = 1;
}

// Without a zeroPeriodStepFcn, each call runs the gateway between its pre and post callbacks, the
// latter on major steps only. With one, a major step runs the gateway and then the step function,
// and a minor step runs the step function alone.
[[gnu::noinline]] void continuous_outputs(Table& table, const HostSimInfo& simInfo) {
    if (table.zeroPeriodStepFcn == nullptr) {
        const bool sameTime = !simInfo.majorStep && *simInfo.currentTime == simInfo.sameTimeMark;
        call_if_set(table, sameTime ? &Table::preGatewaySameTimeFcn : &Table::preGatewayFcn);
        table.gatewayFcn(table.instance);
        if (simInfo.majorStep) {
            call_if_set(table, &Table::postGatewayFcn);
        }
    } else if (simInfo.majorStep) {
        table.gatewayFcn(table.instance);
        table.zeroPeriodStepFcn(table.instance);
        // Recorded last, so that both callbacks above still see the earlier value.
        table.lastStepTime = *simInfo.currentTime;
    } else {
        table.zeroPeriodStepFcn(table.instance);
    }
}

void outputs(HostBlock& block) {
    Table& table = table_of(block);
    const double period = block.samplePeriods.empty() ? PERIOD_INHERITED : block.samplePeriods.front();
    if (period == PERIOD_CONTINUOUS) {
        continuous_outputs(table, *block.simInfo);
    } else if (block.simInfo->majorStep || (period == PERIOD_INHERITED && table.isEmbeddedMatlab != 0)) {
        // A discrete period gets here on major steps only; an inherited one also on minor steps if
        // isEmbeddedMatlab is set.
        table.gatewayFcn(table.instance);
    }
}

void derivatives(HostBlock& block) {
    table_of(block);  // a block that is not running refuses this method too
    if (block.derivativesMethod != nullptr) {
        block.derivativesMethod(block);
    }
}

void release(HostBlock& block) {
    Table* const table = std::exchange(block.userData, nullptr);
    // A table that serves another block by now is left alone.
    if (table != nullptr && table->servedBlock == &block) {
        table->servedBlock = nullptr;
    }
    tarnwick::machine_global_shutdown();
    // Takes back every lock, however many were counted, so that the module can be unloaded.
    while (mexIsLocked()) {
        mexUnlock();
    }
}

// The simulation is over even if the chart's own terminate fails, or the block has no table.
void terminate(HostBlock& block) {
    try {
        // A block that is not running skips the callback instead of raising an error, but is
        // released all the same.
        if (is_running(block)) {
            call_slot<&Table::terminateFcn>(block);
        }
    } catch (...) {
        release(block);
        throw;
    }
    release(block);
}

Table& sim_state_table_of(const HostBlock& block) {
    Table& table = table_of(block);
    if ((block.flags & BLOCK_FLAG_SIM_STATE_FIELD) != BLOCK_FLAG_CUSTOM_SIM_STATE) {
        raise_error("Block '%s' is not set up to save or restore its state.", block.path.c_str());
    }
    return table;
}

void get_sim_state(HostBlock& block) {
    const Table& table = sim_state_table_of(block);
    // The chart's raw state and its description go to the interpreter together, and the converted
    // answer is assigned to simStateOut.
    const mxArray raw = from_heap(Array(table.getRawSimStateFcn(table.instance)));
    const mxArray info = from_heap(Array(table.getSimStateInfoFcn()));
    mx_assign_persistent(block.simInfo->simStateOut, to_heap(ask_about(block, "chart_simctx_raw2high", {raw, info})));
}

void set_sim_state(HostBlock& block, const mxArray* saved) {
    const Table& table = sim_state_table_of(block);
    const mxArray info = from_heap(Array(table.getSimStateInfoFcn()));
    // The reverse conversion. A null argument is passed on as an unset array.
    const mxArray raw = ask_about(block, "chart_simctx_high2raw", {saved != nullptr ? *saved : mxArray{}, info});
    table.setRawSimStateFcn(table.instance, &raw);
}

// An error in a trapped method becomes the model's error status, and the call returns.
template <void (*method)(HostBlock&)>
void trapped(HostBlock& block) {
    try {
        method(block);
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception are kept as a status; others pass through.
        block.root->errorStatus = error.what();
    }
}

// Every method but outputs, which is kept apart because it comes on every step.
[[gnu::noinline]] void run_method(HostBlock& block, int method, const mxArray* argument) {
    // The first group of methods is trapped. In the second, from METHOD_SET_WORK_WIDTHS on, an
    // exception goes on to the caller of mexFunction.
    switch (method) {
    case METHOD_START:
        return trapped<start>(block);
    case METHOD_INITIALIZE:
        return trapped<initialize>(block);
    case METHOD_DERIVATIVES:
        return trapped<derivatives>(block);
    case METHOD_108:
        return trapped<call_slot<&Table::flag108Fcn>>(block);
    case METHOD_EXTERNAL_MODE:
        return trapped<call_slot<&Table::extModeExecFcn>>(block);
    case METHOD_ENABLE:
        return trapped<call_slot<&Table::enableFcn>>(block);
    case METHOD_DISABLE:
        return trapped<call_slot<&Table::disableFcn>>(block);

    case METHOD_SET_WORK_WIDTHS:
        return set_work_widths(block);
    case METHOD_PROCESS_PARAMETERS:
        return send_to_chart(block, METHOD_PROCESS_PARAMETERS);
    case METHOD_WRITE_RTW:
        return table_of(block).writeRtwFcn(block);
    case METHOD_GET_SIM_STATE:
        return get_sim_state(block);
    case METHOD_SET_SIM_STATE:
        return set_sim_state(block, argument);
    case METHOD_TERMINATE:
        return terminate(block);
    default:
        raise_error("There is no block method %d.", method);
    }
}

}  // namespace
}  // namespace host

void mexFunction(int nlhs, mxArray** plhs, int nrhs, const mxArray* const* prhs) {
    if (nlhs >= 0) {
        tarnwick::dispatch_command_line({nlhs, plhs, {prhs, nrhs > 0 ? static_cast<std::size_t>(nrhs) : 0}});
        return;
    }
    if (nrhs < 1 || prhs[0] == nullptr || prhs[0]->request.block == nullptr) {
        mexErrMsgTxt("A block method needs a block.");
    }
    const auto [block, method] = prhs[0]->request;
    if (method == METHOD_OUTPUTS) {
        host::trapped<host::outputs>(*block);
    } else {
        // The saved state is the second argument, and null stands for its absence.
        host::run_method(*block, method, nrhs > 1 ? prhs[1] : nullptr);
    }
}
