// The records that the host keeps for a block and for its simulation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/error.h"

struct mxArray;
struct ChartCallbackTable;
struct HostBlock;

enum BlockMethod : int {
    METHOD_INITIALIZE = 102,
    METHOD_OUTPUTS = 104,
    METHOD_DERIVATIVES = 106,
    METHOD_TERMINATE = 107,
    METHOD_108 = 108,
    METHOD_SET_WORK_WIDTHS = 111,
    METHOD_START = 117,
    METHOD_PROCESS_PARAMETERS = 118,
    METHOD_WRITE_RTW = 119,
    METHOD_EXTERNAL_MODE = 134,
    METHOD_ENABLE = 139,
    METHOD_DISABLE = 140,
    METHOD_GET_SIM_STATE = 144,
    METHOD_SET_SIM_STATE = 145,
};

enum HostCall : int {
    HOST_CALL_BLOCK_HANDLE = 21,
    HOST_CALL_CHART_INLINABLE = 31,
    HOST_CALL_PROCESS_PARAMETER = 33,
    HOST_CALL_TEST_POINT_MAP = 64,
    HOST_CALL_SYMBOL_MAPPING = 83,
    HOST_CALL_OPTION_92 = 92,
    HOST_CALL_OPTION_93 = 93,
    HOST_CALL_GATEWAY_SINGLE_INLINE = 98,
    HOST_CALL_FIND_DATA_TYPE = 101,
    HOST_CALL_SIM_STATE = 152,
};

inline constexpr std::uint32_t BLOCK_FLAG_RTWCG = 1U << 8;
inline constexpr std::uint32_t BLOCK_FLAG_WORK_WIDTHS_SET = 1U << 10;
inline constexpr std::uint32_t BLOCK_FLAG_NOT_INLINABLE = 1U << 14;
inline constexpr std::uint32_t BLOCK_FLAG_SIM_STATE_FIELD = 15U << 19;
inline constexpr std::uint32_t BLOCK_FLAG_CUSTOM_SIM_STATE = 3U << 19;  // a value of that field
inline constexpr std::uint32_t BLOCK_OPTION_CODEGEN_PREPARED = 1U << 29;

inline constexpr std::uint32_t INPUT_OPTION_REUSE_FIELD = 3U << 1;
inline constexpr std::uint32_t INPUT_OPTION_REUSABLE = 1U << 1;  // a value of that field
inline constexpr std::uint32_t INPUT_OPTION_EXPRESSIONABLE = 1U << 3;
inline constexpr std::uint32_t OUTPUT_OPTION_REUSE_FIELD = 3U;
inline constexpr std::uint32_t OUTPUT_OPTION_REUSABLE = 1U;  // a value of that field

inline constexpr std::uint32_t PARAM_FLAG_CHANGED = 1U << 1;
inline constexpr std::uint32_t STATUS_FLAG_KEEP_REGISTRATION = 1U << 15;

inline constexpr double PERIOD_INHERITED = -1.0;
inline constexpr double PERIOD_CONTINUOUS = 0.0;

// How a port's class is told to the host.
inline constexpr double BASE_TYPE_SINGLE = 9;
inline constexpr double BASE_TYPE_DOUBLE = 10;

enum SimMode : int { SIM_MODE_NORMAL = 0, SIM_MODE_CODEGEN = 2, SIM_MODE_3 = 3 };

// Four words that stand for a version of something; only the host compares them.
using Checksum = std::array<std::uint32_t, 4>;

struct HostInputPort {
    void* signal = nullptr;
    std::uint32_t options = 0;
};

struct HostOutputPort {
    void* signal = nullptr;
    std::uint32_t options = 0;
};

struct HostSimInfo {
    SimMode simMode = SIM_MODE_NORMAL;
    int codegenKind = 0;
    const double* currentTime = nullptr;
    bool majorStep = true;
    double sameTimeMark = 0.0;
    std::uint32_t statusFlags = 0;
    mxArray* simStateOut = nullptr;  // where a save leaves its persistent result for the host
    std::function<int(HostBlock&, HostCall, int, void*)> host_generic_call;  // may be absent
};

struct HostBlock {
    HostSimInfo* simInfo = nullptr;
    ChartCallbackTable* userData = nullptr;
    std::span<HostInputPort> inputPorts;
    std::span<HostOutputPort> outputPorts;  // port 0 carries no chart data
    std::span<const double> samplePeriods;

    std::string path;
    double handle = 0.0;
    HostBlock* root = nullptr;
    std::string errorStatus;  // of the root: empty until a trapped method fails

    int numParams = 0;
    const std::uint32_t* paramFlags = nullptr;
    std::vector<std::vector<std::byte>> workRecords;

    Checksum blockChecksum{};
    std::uint32_t flags = 0;
    std::uint32_t options = 0;
    void (*derivativesMethod)(HostBlock&) = nullptr;
};

inline bool is_codegen_call(const HostBlock& block) {
    const int kind = block.simInfo->codegenKind;
    return block.simInfo->simMode == SIM_MODE_CODEGEN && (kind == 1 || kind == 3 || kind == 4);
}

inline bool is_mode3_call(const HostBlock& block) {
    return block.simInfo->simMode == SIM_MODE_3;
}

inline bool has_host_call(const HostBlock& block) {
    return static_cast<bool>(block.simInfo->host_generic_call);
}

// Sends a request to the host, or skips it if the host takes none.
inline int host_generic_call(HostBlock& block, HostCall code, int integer, void* pointer = nullptr) {
    return has_host_call(block) ? block.simInfo->host_generic_call(block, code, integer, pointer) : 0;
}

// The port accessors stop if the block lacks the port, or the port its buffer.
template <typename Port>
Port& port_record(const HostBlock& block, std::span<Port> ports, int port, const char* side) {
    if (static_cast<std::size_t>(port) >= ports.size()) {
        raise_error("Block '%s' has no %s port %d.", block.path.c_str(), side, port);
    }
    return ports[static_cast<std::size_t>(port)];
}

template <typename Port>
void* port_signal(const HostBlock& block, std::span<Port> ports, int port, const char* side) {
    void* signal = port_record(block, ports, port, side).signal;
    if (signal == nullptr) {
        raise_error("Block '%s' has no buffer on %s port %d.", block.path.c_str(), side, port);
    }
    return signal;
}

inline HostInputPort& input_port(const HostBlock& block, int port) {
    return port_record(block, block.inputPorts, port, "input");
}

inline HostOutputPort& output_port(const HostBlock& block, int port) {
    return port_record(block, block.outputPorts, port, "output");
}

inline void* get_input_port_signal(const HostBlock& block, int port) {
    return port_signal(block, block.inputPorts, port, "input");
}

inline void* get_output_port_signal(const HostBlock& block, int port) {
    return port_signal(block, block.outputPorts, port, "output");
}
