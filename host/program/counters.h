#pragma once

#include "host/simulation/block.h"

namespace host {

// The four counters that pace chart 1. In the model they stand outside the module; each is restarted or
// advanced by outputs of the chart, and feeds an input on the next step.
class Counters {
public:
    explicit Counters(Block& chart)
        : control{chart.input("ctrl_counter"), &chart.output("reset"), nullptr},
          global{chart.input("global_counter"), nullptr, nullptr},
          data{chart.input("data_counter"), &chart.output("reset_data_counterCB"),
               &chart.output("enable_data_counterCB")},
          pilot{chart.input("pilot_counter"), &chart.output("reset_pilot_counterCB"),
                &chart.output("enable_pilot_counterCB")} {}

    // After each step.
    void advance() {
        control.advance();
        global.advance();
        data.advance();
        pilot.advance();
    }

private:
    struct Counter {
        Port& count;
        const Port* reset;   // never, if there is none
        const Port* enable;  // always, if there is none

        void advance() {
            if (reset != nullptr && reset->get() != 0) {
                count.set(0);
            } else if (enable == nullptr || enable->get() != 0) {
                count.set(count.get() + 1);
            }
        }
    };

    Counter control;
    Counter global;
    Counter data;
    Counter pilot;
};

}  // namespace host
