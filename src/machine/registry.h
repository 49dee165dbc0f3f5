// Where the host hands its calls over to the module.
#pragma once

#include <cstdint>

#include "platform/block.h"
#include "platform/mex.h"

namespace tarnwick {

// Returns 1, or ends the call if no command takes it.
int dispatch_command_line(const MexCall& call);

// These return 0, and call nothing, if the block is not one of this machine's charts.
int dispatch_by_machine_name(HostBlock& block, const char* machineName, std::uint32_t chartFileNumber, int method,
                             void* data);
int tarnwick_method_dispatcher(HostBlock& block, std::uint32_t chartFileNumber, int method, void* data);

// Every block's start and terminate call these; only the first of a simulation acts.
void machine_global_startup(HostBlock& block);
void machine_global_shutdown();

}  // namespace tarnwick
