#pragma once

#include "charts/common/chart.h"
#include "platform/debugger.h"

namespace tarnwick {

// Reports one chart's step to the debugger. It carries the debugger's numbers, the event and the time, so
// that no call site repeats them.
struct Reporter {
    InstanceId id;
    int chartObject;

    static Reporter of(const Chart& chart) { return {instance_id(chart), chart.objectNumber}; }

    int hook(ObjectType objectType, HookTag tag, int objectNumber, int value = 1) const {
        return debug_hook(id, CHART_OBJECT, objectType, tag, objectNumber, currentEvent, 0, 0, machineTime, value);
    }

    void chart(HookTag tag) const { hook(CHART_OBJECT, tag, chartObject); }
    void state(HookTag tag, int number) const { hook(STATE_OBJECT, tag, number); }
    void transition(HookTag tag, int number) const { hook(TRANSITION_OBJECT, tag, number); }

    // Gives the guard's outcome as the debugger hands it back, 1 or 0.
    int guard(int number, bool holds) const {
        return hook(TRANSITION_OBJECT, TAG_TRANSITION_GUARD, number, holds ? 1 : 0) != 0 ? 1 : 0;
    }

    void signal_range(int dataNumber, double value) const { coverage_note_data_value(id, dataNumber, value); }
};

}  // namespace tarnwick
