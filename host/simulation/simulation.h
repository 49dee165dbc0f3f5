#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/simulation/block.h"
#include "platform/test_points.h"

namespace host {

// A value that a chart has published for the host to watch.
struct TestPoint {
    std::string_view path;
    std::string_view name;
    bool isStateFlag;
    const void* address;

    double value() const;
};

// A model of chart blocks, and one run of it.
class Simulation {
public:
    explicit Simulation(MexFunction entry);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();  // terminates, if that has not been done

    double time = 0.0;
    HostSimInfo simInfo;
    HostBlock root;
    const TestPointMap* testPointMap = nullptr;  // the latest that was handed over

    Block& add(double chartFileNumber);
    // One block for each chart that the module has, in the order of their numbers.
    void add_all_charts();
    Block& block_of(double chartFileNumber);  // the first; throws if there is none
    const std::vector<std::unique_ptr<Block>>& blocks() const { return ownBlocks; }

    // These go through the blocks in order, and throw at the first that fails.
    void send_to_all(int method) {
        for (const auto& block : ownBlocks) {
            block->send(method);
        }
    }
    void start();  // set work widths, start, initialize
    void step() {  // outputs at `time`, which then moves on by 1
        send_to_all(METHOD_OUTPUTS);
        time += 1;
    }

    // Reaches every block, and then throws the first failure if there was one.
    void terminate();

    std::vector<TestPoint> test_points() const;
    // By the test points: "state" or "superstate.substate"; empty if none is active.
    std::string_view active_state() const;

private:
    MexFunction mexFunction;
    std::vector<std::unique_ptr<Block>> ownBlocks;
    bool terminated = false;
};

// Whether the module has a chart of exactly this number.
bool has_chart(MexFunction entry, std::uint32_t chartFileNumber);

}  // namespace host
