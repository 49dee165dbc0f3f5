// What the host offers in a code-generation run. A query that fails, or whose answer has the wrong
// form, stops the call.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/block.h"

// Names a chart in the "rtw_optimization_info" queries.
struct CodegenKey {
    const char* machineName;
    const char* mainMachineName;
    std::uint32_t chartFileNumber;
};

PLATFORM_API int query_chart_inlinable(const CodegenKey& chart);
PLATFORM_API int rtw_optimization_property(const CodegenKey& chart, const char* property);
PLATFORM_API void apply_expressionable_inputs(HostBlock& block, const CodegenKey& chart, int inputCount);
PLATFORM_API void apply_reusable_outputs(HostBlock& block, const CodegenKey& chart, int outputCount);

PLATFORM_API void register_dwork_info(HostBlock& block, const CodegenKey& chart);
PLATFORM_API void free_dwork_buffers(HostBlock& block);

PLATFORM_API void write_symbol_mapping(HostBlock& block, const CodegenKey& chart);

enum RtwValueKind : int { SSWRITE_VALUE_STR = 1 };

// A refused record does not stop: it leaves its message in the root's error status.
PLATFORM_API void ssWriteRTWNameValuePair(HostBlock& block, RtwValueKind kind, const char* name, const char* value);
