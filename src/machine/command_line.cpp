/*
 * Offers a command-line call to a fixed series of handlers until one reports with a non-zero
 * result that it took the call.
 */
#include <array>

#include "exchange/autoinheritance.h"
#include "exchange/checksums.h"
#include "exchange/command.h"
#include "exchange/resolved_functions.h"
#include "machine/registry.h"

namespace tarnwick {
namespace {

int handle_checksum_command(const MexCall& call) {
    return tarnwick_get_check_sum(call);
}

int handle_unlock_command(const MexCall& call) {
    if (!argument_is(call, 0, "sf_mex_unlock")) {
        return 0;
    }
    // Locks are counted, so a single unlock may leave the module loaded.
    while (mexIsLocked()) {
        mexUnlock();
    }
    return 1;
}

int handle_autoinheritance_command(const MexCall& call) {
    return tarnwick_get_autoinheritance_info(call);
}

int handle_resolved_functions_command(const MexCall& call) {
    // The size is tested first, since the third argument is read below.
    if (call.prhs.size() < 3 || !argument_is(call, 0, RESOLVED_FUNCTIONS_COMMAND) ||
        !argument_is(call, 1, MACHINE_NAME)) {
        return 0;
    }
    // Drops the machine name: (command, machine, x) goes on as (command, x), and arguments after x
    // are left out.
    const std::array withoutMachine{call.prhs[0], call.prhs[2]};
    return tarnwick_get_eml_resolved_functions_info({call.nlhs, call.plhs, withoutMachine});
}

}  // namespace

int dispatch_command_line(const MexCall& call) {
    for (const auto handler : {handle_debug_api_command, handle_checksum_command, handle_unlock_command,
                               handle_autoinheritance_command, handle_resolved_functions_command}) {
        if (handler(call) != 0) {
            return 1;
        }
    }
    // Does not return, so the function needs no result here.
    mexErrMsgTxt("Unsuccessful command.");
}

}  // namespace tarnwick
