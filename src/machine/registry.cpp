/*
 * Routes a block's method call to the dispatcher of its chart, and starts and shuts down the
 * machine as a whole. Startup and shutdown each flip the same two flags, so they take effect in
 * turn however many blocks call them.
 */
#include "machine/registry.h"

#include <string_view>

#include "charts/charts.h"
#include "exchange/registration.h"
#include "platform/registration.h"
#include "shell/entry_points.h"

namespace tarnwick {
namespace {

void tarnwick_initialize() {
    currentEvent = NO_EVENT;
}

// The machine has no data of its own to release, and nothing to add to generated code.
void tarnwick_terminate() {}
void tarnwick_codegen_hook(HostBlock& /*block*/) {}

void codegen_hook_forward(HostBlock& block) {
    tarnwick_codegen_hook(block);
}

}  // namespace

int dispatch_by_machine_name(HostBlock& block, const char* machineName, std::uint32_t chartFileNumber, int method,
                             void* data) {
    // Compares the text, not the pointers, so the name must not be null.
    if (std::string_view(machineName) != MACHINE_NAME) {
        return 0;
    }
    return tarnwick_method_dispatcher(block, chartFileNumber, method, data);
}

int tarnwick_method_dispatcher(HostBlock& block, std::uint32_t chartFileNumber, int method, void* data) {
    const std::size_t position = position_of(chartFileNumber);
    // CHART_COUNT stands for a number that belongs to no chart, and would index past the last
    // dispatcher.
    if (position == CHART_COUNT) {
        return 0;
    }
    METHOD_DISPATCHERS[position](block, method, data);
    return 1;
}

void machine_global_startup(HostBlock& block) {
    if (!machineStartupPending) {
        return;
    }
    machineStartupPending = false;
    // Set before the work below, so that a shutdown still acts if registration stops partway.
    machineShutdownPending = true;
    if (is_codegen_call(block)) {
        codegen_hook_forward(block);
    } else {
        tarnwick_register_with_debugger();
    }
    tarnwick_initialize();
}

void machine_global_shutdown() {
    if (!machineShutdownPending) {
        return;
    }
    machineShutdownPending = false;
    // Arms startup again for the next simulation.
    machineStartupPending = true;
    tarnwick_terminate();
    debug_terminate();
}

}  // namespace tarnwick
