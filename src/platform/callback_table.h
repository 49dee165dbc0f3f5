#pragma once

#include <cstdint>

struct mxArray;
struct HostBlock;

// What a chart hands to the host at start, as the block's user data. From then until terminate the host
// drives the chart through it.
struct ChartCallbackTable {
    using Callback = void (*)(void* instance);
    using BlockCallback = void (*)(HostBlock& block);

    std::int32_t isEmbeddedMatlab = 0;  // a function block: runs on minor steps too if its period is inherited
    void* instance = nullptr;
    std::int32_t initialized = 0;  // the host's to set
    double lastStepTime = 0.0;     // the host's to set
    Callback gatewayFcn = nullptr;
    Callback extModeExecFcn = nullptr;
    Callback preGatewayFcn = nullptr;
    Callback preGatewaySameTimeFcn = nullptr;
    Callback postGatewayFcn = nullptr;
    Callback initializeFcn = nullptr;
    Callback terminateFcn = nullptr;
    Callback enableFcn = nullptr;
    Callback disableFcn = nullptr;
    mxArray* (*getRawSimStateFcn)(void* instance) = nullptr;                    // the host destroys the result
    mxArray* (*getSimStateInfoFcn)() = nullptr;                                 // the host destroys the result
    void (*setRawSimStateFcn)(void* instance, const mxArray* state) = nullptr;  // the host keeps the state
    Callback flag108Fcn = nullptr;
    Callback zeroPeriodStepFcn = nullptr;
    Callback derivativesFcn = nullptr;
    BlockCallback writeRtwFcn = nullptr;
    BlockCallback setWorkWidthsFcn = nullptr;
    BlockCallback startFcn = nullptr;

    // Blocks of one chart share its table, and the chart works on the one that started last. The host clears
    // this when it terminates that block, since it may then free it.
    const HostBlock* servedBlock = nullptr;
};
