/*
 * Builds tables at compile time that describe the locals and state flags of chart 1, and hands
 * them to the host at registration. One list of points feeds both the signal records and the
 * address array, so an index means the same point in both. The addresses are copied into chartData
 * at run time, next to the map that the host receives.
 */
#include "exchange/test_points.h"

#include <algorithm>
#include <string_view>

#include "charts/control/record.h"
#include "platform/test_points.h"

namespace tarnwick {
namespace {

using namespace control;

// The order must match testPointTypes, because each signal carries this value as its type index.
enum TypeIndex : std::uint16_t { TYPE_DOUBLE, TYPE_UINT8 };

struct TestPoint {
    const char* name = nullptr;
    // Holds the text itself, so that the signal records can point into it. A path that does not
    // fit with its terminator fails to compile, since the table is a constant expression.
    std::array<char, 72> path{};
    TypeIndex type = TYPE_DOUBLE;
    void* address = nullptr;
};

constexpr TestPoint test_point(std::string_view superstate, const char* name, TypeIndex type, void* address) {
    TestPoint point{.name = name, .type = type, .address = address};
    char* end = point.path.data();
    // A state B under A gets "StateflowChart/A.B". With an empty superstate the dot goes too,
    // which leaves "StateflowChart/B".
    for (const std::string_view piece : {{"StateflowChart/"}, superstate, {superstate.empty() ? "" : "."}, {name}}) {
        end = std::ranges::copy(piece, end).out;
    }
    *end = '\0';
    return point;
}

// The locals by data number, then the states by object number.
constexpr auto TEST_POINTS = [] {
    std::array<TestPoint, TEST_POINT_COUNT> points{};
    std::size_t count = 0;
    for (const Datum& datum : CHART_DATA) {
        if (datum.scope == Scope::local) {
            double* value = &chartData.locals[static_cast<std::size_t>(datum.number)];
            // More points than TEST_POINT_COUNT would not compile, but a count set too high would
            // leave points with null addresses at the end.
            points[count++] = test_point("", datum.name, TYPE_DOUBLE, value);
        }
    }
    for (const State& state : STATES) {
        // Only the direct parent is named, so the path of a deeply nested state does not show its
        // further ancestors.
        const char* superstate = state.parent == CHART ? "" : HIERARCHY.state[state.parent]->name;
        points[count++] = test_point(superstate, state.name, TYPE_UINT8, &chartData.is_active_state[state.number]);
    }
    return points;
}();

constexpr auto testPointSignals = [] {
    std::array<TestPointSignal, TEST_POINT_COUNT> signals{};
    for (std::uint32_t index = 0; index < signals.size(); ++index) {
        // Must stay a reference: the record keeps a pointer to the path, which would dangle if it
        // pointed into a local copy.
        const TestPoint& point = TEST_POINTS[index];
        signals[index] = {
            .addressIndex = index, .path = point.path.data(), .name = point.name, .typeIndex = point.type};
    }
    return signals;
}();

constexpr std::array testPointTypes{
    TestPointType{.cName = "real_T", .hostName = "real_T", .bytes = DOUBLE.bytes, .typeCode = MX_TYPE_DOUBLE},
    TestPointType{.cName = "uint8_T", .hostName = "uint8_T", .bytes = UINT8.bytes, .typeCode = MX_TYPE_UINT8},
};

// Values that the host expects and gives its own meaning.
constexpr double ZERO = 0.0;
constexpr std::uint16_t ZERO_FIELD = 0;
constexpr std::array<std::uint32_t, 2> ONE_AND_ONE{1, 1};
constexpr TestPointSideTableA SIDE_TABLE_A{.at8 = {2}};
constexpr TestPointSideTableB SIDE_TABLE_B{.at8 = 2, .at12 = {64}};
constexpr TestPointSideTableC SIDE_TABLE_C{.at0 = &ZERO, .at4 = &ZERO};

// Not const, because registration writes to it.
constinit TestPointStaticInfo testPointStaticInfo{.signals = testPointSignals.data(),
                                                  .signalCount = TEST_POINT_COUNT,
                                                  .types = testPointTypes.data(),
                                                  .sideTableA = &SIDE_TABLE_A,
                                                  .sideTableB = &SIDE_TABLE_B,
                                                  .sideTableC = &SIDE_TABLE_C,
                                                  .at52 = ONE_AND_ONE.data(),
                                                  .at56 = "float"};

void c1_tarnwick_fill_test_point_addresses() {
    // Keeps the order of TEST_POINTS, which each signal's addressIndex relies on.
    std::ranges::transform(TEST_POINTS, chartData.testPointAddresses.begin(), &TestPoint::address);
}

void* const* c1_tarnwick_get_test_point_addresses() {
    return chartData.testPointAddresses.data();
}

TestPointMap* c1_tarnwick_get_test_point_map() {
    return &chartData.testPointMap;
}

}  // namespace

void c1_tarnwick_register_test_point_map(HostBlock& block) {
    c1_tarnwick_fill_test_point_addresses();
    testPointStaticInfo.at60 = 0;
    TestPointMap* map = c1_tarnwick_get_test_point_map();
    *map = {
        .staticInfo = &testPointStaticInfo, .at8 = &ZERO_FIELD, .addresses = c1_tarnwick_get_test_point_addresses()};
    // Comes last, when the addresses and the map are filled in.
    host_generic_call(block, HOST_CALL_TEST_POINT_MAP, 0, map);
}

}  // namespace tarnwick
