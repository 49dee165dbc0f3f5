// The stand-in's own checks, which the other tests rely on.
#include "tests/support.h"

namespace tests {
namespace {

using Runtime = ModuleTest;

TEST_F(Runtime, OnlyPersistentAndReturnedArraysOutliveACall) {
    // Static because the lambda below captures nothing, and because the array has to be found
    // again in the second call.
    static mxArray* kept = nullptr;
    // Makes one array of each kind: 1 is abandoned, 2 is kept and 3 is returned. With an argument
    // it also raises an error once all three exist. Either way a single array stays alive, as the
    // second call replaces the kept one. The 5000 characters of the message are cut to 4095.
    const MexFunction careless = [](int /*nlhs*/, mxArray** plhs, int nrhs, const mxArray* const* /*prhs*/) {
        mxCreateDoubleScalar(1);
        mx_assign_persistent(kept, Array(mxCreateDoubleScalar(2)));
        plhs[0] = mxCreateDoubleScalar(3);
        if (nrhs > 0) {
            raise_error("%s", std::string(5000, 'x').c_str());
        }
    };
    EXPECT_EQ(show(call_command(careless, {}, /*nlhs=*/0)), "double 1x1 (3)");
    EXPECT_EQ(live_array_count(), 1U);
    EXPECT_EQ(outcome_of([&] { call_command(careless, {scalar(0)}); }), "ended: " + std::string(4095, 'x'));
    EXPECT_EQ(live_array_count(), 1U);
    mx_destroy_slot(kept);
}

TEST_F(Runtime, TheDebuggerEnforcesPairingWhileItIsOn) {
    // The same calls run twice: before a block has started they do nothing, and afterwards each
    // sequence is refused. In the last one the outer scope announces one symbol, so "b" is one too
    // many after the inner scope is left.
    const std::function<void()> unpaired[] = {
        [] { debug_scope_leave(); },
        [] { debug_scope_add_symbol("a", nullptr, nullptr); },
        [] { debug_release_hooks(); },
        [] {
            debug_pop_data_address({0, 0, 0}, 1);
            debug_pop_data_address({0, 0, 0}, 1);
        },
        [] {
            debug_scope_enter(1, 0);
            debug_scope_enter(2, 0);
            debug_scope_leave();
            debug_scope_add_symbol("a", nullptr, nullptr);
            debug_scope_add_symbol("b", nullptr, nullptr);
        },
    };
    for (const auto& calls : unpaired) {
        EXPECT_EQ(outcome_of(calls), "ok");
    }
    started(5);
    for (const auto& calls : unpaired) {
        EXPECT_THAT(outcome_of(calls), StartsWith("ended: Debugger: "));
    }
}

TEST_F(Runtime, TwoActiveSiblingsAreAnInconsistency) {
    started(1);
    simulation.step();
    // Tells the debugger alone that state 4 became active. The chart does not change, but the
    // debugger follows the hooks and now sees two active siblings.
    debug_hook({0, 0, 0}, CHART_OBJECT, STATE_OBJECT, TAG_STATE_ACTIVATE, 4, 0, 0, 0, 0.5, 1);
    debug_check_state_consistency({0, 0, 0});
    EXPECT_EQ(debugger().reports[STATE_INCONSISTENCY].count, 1U);
}

TEST_F(Runtime, TheIntegerTestIsDefinedForEveryValue) {
    started(5);
    // Written as a difference because 2147483648 does not fit a 32-bit int, so the lowest value
    // cannot be written as one literal.
    constexpr std::int32_t LOWEST = -2147483647 - 1;
    // Fractions and NaN are reported. Whole numbers out of range, such as 2^31, and -INF are not,
    // although they too yield the lowest value. 2147483647.5 still fits once truncated.
    const std::tuple<double, std::int32_t, bool> cases[] = {
        {-2.9, -2, true},        {2147483647.5, 2147483647, true}, {NaN, LOWEST, true},  {-0.0, 0, false},
        {0x1p31, LOWEST, false}, {-0x1p31, LOWEST, false},         {-INF, LOWEST, false}};
    for (const auto& [value, truncated, reported] : cases) {
        // The count adds up over calls, so it starts from 0 for each value.
        debugger().reports[NON_INTEGER].count = 0;
        EXPECT_EQ(debug_check_integer({}, "", value), truncated);
        EXPECT_EQ(debugger().reports[NON_INTEGER].count, reported ? 1U : 0U) << value;
    }
}

TEST_F(Runtime, DecodingFailsOnAMalformedText) {
    const std::string good = R"(100 S1x2'a','b'{{M[1],T"one"},{M[2],}})";
    const auto decodes = [](const std::string& encoded) {
        return call_function("sf", {text("mxDecode"), text(encoded)}).has_value();
    };
    EXPECT_TRUE(decodes(good));
    // Tries every proper prefix, the empty one included, so the decoder has to notice a missing
    // end at any position.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(decodes(good.substr(0, length))) << length;
    }
    // In turn: a brace too many, a size far beyond the elements given, a negative number, more
    // values than fields, and more elements than the size allows.
    for (const char* bad : {"100 S1x1'a'{{M[1]}}}", "100 S1x4000000000'a'{{M[1]}}", "100 S1x1'a'{{M[-1]}}",
                            "100 S1x1'a'{{M[1],M[2]}}", "100 S1x1'a'{{M[1]},{M[2]}}"}) {
        EXPECT_FALSE(decodes(bad)) << bad;
    }
}

}  // namespace
}  // namespace tests
