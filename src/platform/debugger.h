// What a running chart tells the host's debugger and coverage tool. Debugging is on from
// `debug_register_machine` to `debug_terminate`; while it is off these calls only return their value.
#pragma once

#include <cstdint>
#include <span>

#include "platform/api.h"

struct mxArray;

// The numbers that the debugger hands out at registration.
struct ChartId {
    std::uint32_t machineNumber;
    std::uint32_t chartNumber;
};

struct InstanceId {
    std::uint32_t machineNumber;
    std::uint32_t chartNumber;
    std::uint32_t instanceNumber;
};

// Copies the value at an address into a new persistent array, which the caller owns.
using ValueReader = mxArray* (*)(void* instance, const void* value);

enum ObjectType : int { CHART_OBJECT = 1, STATE_OBJECT = 4, TRANSITION_OBJECT = 5 };

// A tag has its meaning only together with its object type.
enum HookTag : int {
    TAG_CHART_GATEWAY_ENTER = 0,
    TAG_CHART_ACTIVATE = 2,
    TAG_CHART_STEP_ENTER = 3,

    TAG_STATE_DURING_ENTER = 4,
    TAG_STATE_EXIT_ENTER = 8,
    TAG_STATE_ACTIVATE = 15,
    TAG_STATE_DEACTIVATE = 16,

    TAG_TRANSITION_TEST = 0,
    TAG_TRANSITION_TAKEN = 9,
    TAG_TRANSITION_GUARD = 12,

    TAG_FUNCTION_EXIT = 999,  // of a chart or a state
};

enum DecisionKind : int { DECISION_GUARD = 0, DECISION_ACTIVE_CHILD = 0, DECISION_EXITED_CHILD = 1 };

enum ScriptPoint : int { POINT_FUNCTION = 0, POINT_IF = 1, POINT_CONDITION = 4, POINT_MCDC = 5, POINT_SWITCH = 6 };

// Hooks and notes return their value or outcome unchanged. What the module always passes as 0, and only
// the host knows the meaning of, is called `reserved`.
PLATFORM_API int debug_hook(const InstanceId& id, ObjectType ownerType, ObjectType objectType, HookTag tag,
                            int objectNumber, int event, int reserved1, int reserved2, double time, int value);
// A negative line is the end of the function.
PLATFORM_API void debug_eml_line(const InstanceId& id, int stateNumber, int event, int line, double time, int reserved);
PLATFORM_API double coverage_note_data_value(const InstanceId& id, int dataNumber, double value);
PLATFORM_API int coverage_note_decision(const InstanceId& id, ObjectType objectType, int objectNumber,
                                        DecisionKind kind, int value);
PLATFORM_API int coverage_note_eml(const InstanceId& id, ScriptPoint kind, int stateNumber, int index, int outcome);

// Scopes nest, each with at most the symbols that it announced. Addresses stack per datum.
PLATFORM_API void debug_scope_enter(int symbolCount, int reserved);
PLATFORM_API void debug_scope_add_symbol(const char* name, const void* address, ValueReader reader);
PLATFORM_API void debug_scope_leave();
PLATFORM_API void debug_push_data_address(const InstanceId& id, int dataNumber, const void* address);
PLATFORM_API void debug_pop_data_address(const InstanceId& id, int dataNumber);

// Truncates toward zero, also with debugging off, and reports a value that is no integer.
PLATFORM_API std::int32_t debug_check_integer(const InstanceId& id, const char* name, double value);
// Reports an index outside its bounds and stops, but only while debugging is on.
PLATFORM_API std::int32_t debug_check_index(const InstanceId& id, const char* name, std::int32_t index, int first,
                                            int last, int dimension, int reserved);
inline constexpr char OUT_OF_BOUNDS_MESSAGE[] = "Simulation stopped due to out of bounds error.";
PLATFORM_API void debug_check_state_consistency(const InstanceId& id);

PLATFORM_API bool debug_transition_conflict_check_on();
PLATFORM_API void debug_suppress_hooks();
PLATFORM_API void debug_release_hooks();
PLATFORM_API void debug_report_transition_conflict(const InstanceId& id, std::span<const int> transitions);

PLATFORM_API bool debug_animation_on();
PLATFORM_API void debug_set_animation_flag(bool on);
PLATFORM_API void debug_select_active_objects(const InstanceId& id);
PLATFORM_API void debug_reset_instance_animation(const InstanceId& id);
