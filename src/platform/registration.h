// How a machine and its charts make themselves known to the host's debugger and coverage tool.
// Positions count characters of a function's text or of a transition's label.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/api.h"
#include "platform/arrays.h"
#include "platform/debugger.h"

struct HostBlock;

// Values that the module always passes as 0, and only the host knows the meaning of.
template <std::size_t N>
using Reserved = std::array<int, N>;

enum class Scope : int { local = 0, input = 1, output = 2, argument = 8, result = 9 };
enum StateKind : int { STATE_KIND_STATE = 0, STATE_KIND_FUNCTION = 2 };
enum Decomposition : int { DECOMPOSITION_EXCLUSIVE = 0 };

// Operators of a postfix expression; a number from 0 up stands for a condition.
inline constexpr int POSTFIX_OR = -2;
inline constexpr int POSTFIX_AND = -3;

struct ChartCounts {
    int states;  // functions included
    int transitions;
    int data;
    int events = 0;
    Reserved<4> reserved{};
};

struct FixedPointScaling {
    bool isFixedPoint = false;
    bool isSigned = false;
    int wordLength = 0;
    double bias = 0.0;
    double slope = 1.0;
    int exponent = 0;
};

struct DataDescription {
    int number;
    Scope scope;
    bool isInput;
    bool isOutput;
    CLayout layout;
    FixedPointScaling scaling{};
    const char* name;
    ValueReader reader;  // without one, the debugger reads the value by its layout
};

// Pieces of a transition's label. They may be counted without being placed.
struct LabelPieces {
    int count = 0;
    std::span<const int> starts{};
    std::span<const int> ends{};
};

struct TransitionLabel {
    LabelPieces triggers{};
    LabelPieces guards{};
    LabelPieces conditionActions{};
    LabelPieces transitionActions{};
};

struct ScriptCounts {
    int functions;
    int ifs;
    int switches;
    Reserved<2> reserved{};
    int conditions;
    int mcdcDecisions;
};

struct ScriptText {
    int start;
    int end;
    int headerEnd = -1;
};

struct IfPoint {
    int start;
    int conditionEnd;
    int elseStart;
    int end;
};

struct McdcPoint {
    int start;
    int end;
    int firstCondition;
    std::initializer_list<int> conditionStarts;
    std::initializer_list<int> conditionEnds;
    std::initializer_list<int> postfix;
};

// The case that stands last in the text comes first in the lists.
struct SwitchPoint {
    int start;
    int expressionEnd;
    int end;
    std::initializer_list<int> caseStarts;
    std::initializer_list<int> caseEnds;
};

// The machine.
PLATFORM_API std::uint32_t debug_register_machine(const char* machineName, const char* targetName, bool skipSetUp,
                                                  int chartCount, Reserved<3> reserved);
PLATFORM_API void debug_set_machine_event_thresholds(std::uint32_t machineNumber, std::array<int, 2> thresholds);
PLATFORM_API void debug_set_machine_data_threshold(std::uint32_t machineNumber, int threshold);
PLATFORM_API void debug_terminate();

// Returns 1 if the debugger knew the chart already, else 0. Writes no number while debugging is off.
PLATFORM_API int debug_register_chart_instance(std::uint32_t machineNumber, std::uint32_t chartFileNumber,
                                               const ChartCounts& counts, std::uint32_t* chartNumber,
                                               std::uint32_t* instanceNumber, const char* path, HostBlock* block);

// Once per chart.
PLATFORM_API void debug_set_chart_io_access(ChartId id, bool readable);
PLATFORM_API void debug_set_chart_event_thresholds(ChartId id, std::array<int, 3> thresholds);
PLATFORM_API void debug_describe_data(ChartId id, const DataDescription& datum);
PLATFORM_API void debug_describe_state(ChartId id, int state, Decomposition decomposition, StateKind kind);
PLATFORM_API void debug_set_chart_substate_count(ChartId id, int count);
PLATFORM_API void debug_set_chart_decomposition(ChartId id, Decomposition decomposition);
PLATFORM_API void debug_set_chart_substate(ChartId id, int index, int substate);
PLATFORM_API void debug_set_state_substate_count(ChartId id, int state, int count);
PLATFORM_API void debug_set_state_substate(ChartId id, int state, int index, int substate);
PLATFORM_API void debug_set_transition_statements(ChartId id, int transition, const TransitionLabel& label);

// Once per instance. `onDuring` and `onExit` tell whether a parent decides among its substates then.
PLATFORM_API void coverage_register_chart(const InstanceId& id, int substates, bool onDuring, Reserved<2> reserved);
PLATFORM_API void coverage_register_state(const InstanceId& id, int state, int substates, bool onDuring, bool onExit,
                                          Reserved<4> reserved);
PLATFORM_API void coverage_register_transition(const InstanceId& id, int transition, const LabelPieces& conditions,
                                               std::span<const int> postfix);
PLATFORM_API void coverage_register_eml(const InstanceId& id, int state, const ScriptCounts& counts);
PLATFORM_API void coverage_register_eml_function(const InstanceId& id, int state, int index, const char* name,
                                                 const ScriptText& text);
PLATFORM_API void coverage_register_eml_if(const InstanceId& id, int state, int index, const IfPoint& point);
PLATFORM_API void coverage_register_eml_mcdc(const InstanceId& id, int state, int index, const McdcPoint& point);
PLATFORM_API void coverage_register_eml_switch(const InstanceId& id, int state, int index, const SwitchPoint& point);
PLATFORM_API void debug_size_transition_coverage(const InstanceId& id, int transition, const TransitionLabel& label);
