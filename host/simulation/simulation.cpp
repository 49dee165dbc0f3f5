#include "host/simulation/simulation.h"

#include <exception>

namespace host {
namespace {

constexpr char MODEL_NAME[] = "tarnwick";

// A machine's chart numbers have gaps, and the module can only be asked about one number at a time.
constexpr std::uint32_t HIGHEST_CHART_NUMBER_TRIED = 99;

}  // namespace

double TestPoint::value() const {
    return isStateFlag ? *static_cast<const std::uint8_t*>(address) : *static_cast<const double*>(address);
}

Simulation::Simulation(MexFunction entry) : mexFunction(entry) {
    simInfo.currentTime = &time;
    simInfo.host_generic_call = [this](HostBlock& /*block*/, HostCall code, int /*integer*/, void* pointer) {
        if (code == HOST_CALL_TEST_POINT_MAP) {
            testPointMap = static_cast<const TestPointMap*>(pointer);
        }
        return 0;
    };
    root.path = MODEL_NAME;
    root.root = &root;
    root.simInfo = &simInfo;
}

Simulation::~Simulation() {
    try {
        if (!terminated) {
            terminate();
        }
    } catch (const std::exception&) {
        // Whoever wants to hear of a failure calls `terminate` itself.
    }
    mx_destroy_slot(simInfo.simStateOut);
}

Block& Simulation::add(double chartFileNumber) {
    return *ownBlocks.emplace_back(std::make_unique<Block>(mexFunction, root, chartFileNumber));
}

void Simulation::add_all_charts() {
    for (std::uint32_t number = 1; number <= HIGHEST_CHART_NUMBER_TRIED; ++number) {
        if (has_chart(mexFunction, number)) {
            add(number);
        }
    }
}

Block& Simulation::block_of(double chartFileNumber) {
    for (const auto& block : ownBlocks) {
        if (block->chartNumber == chartFileNumber) {
            return *block;
        }
    }
    throw std::invalid_argument("the model has no block of that chart");
}

void Simulation::start() {
    terminated = false;
    send_to_all(METHOD_SET_WORK_WIDTHS);
    send_to_all(METHOD_START);
    for (const auto& block : ownBlocks) {
        block->learn_port_names();
    }
    send_to_all(METHOD_INITIALIZE);
}

void Simulation::terminate() {
    terminated = true;
    std::exception_ptr firstFailure;
    for (const auto& block : ownBlocks) {
        try {
            block->send(METHOD_TERMINATE);
        } catch (const std::exception&) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

std::vector<TestPoint> Simulation::test_points() const {
    std::vector<TestPoint> points;
    if (testPointMap != nullptr) {
        const TestPointStaticInfo& info = *testPointMap->staticInfo;
        for (const TestPointSignal& signal : std::span(info.signals, info.signalCount)) {
            const bool isStateFlag = info.types[signal.typeIndex].typeCode == MX_TYPE_UINT8;
            points.push_back({signal.path, signal.name, isStateFlag, testPointMap->addresses[signal.addressIndex]});
        }
    }
    return points;
}

std::string_view Simulation::active_state() const {
    std::string_view innermost;
    for (const TestPoint& point : test_points()) {
        if (point.isStateFlag && point.value() != 0) {
            innermost = point.path.substr(point.path.find('/') + 1);  // a substate follows its superstate
        }
    }
    return innermost;
}

bool has_chart(MexFunction entry, std::uint32_t chartFileNumber) {
    return element_count(call_command(entry, {text("get_autoinheritance_info"), scalar(chartFileNumber)})) > 0;
}

}  // namespace host
