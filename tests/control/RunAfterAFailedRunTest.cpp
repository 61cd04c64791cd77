// A run that fails, in its drawing or in its step, must not fail the runs after it: the next Start,
// with every box back at its default, runs as if the failed run had never been.

#include <gtest/gtest.h>

#include <string>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

struct FailedRunCase {
    const char* name;
    TextBox box;           // spoilt for the failed run
    const char* text;
    OptionButton method;   // of the failed run
    const char* message;   // that ends it
    // Whether the failure left the step count as a fresh program has it. Start keeps the count, so
    // after a failure between updates the next run's updates fall on other steps.
    bool freshStepCount;
};

constexpr const char* kSolvingError = "Ошибка решения уравнений";

struct NextRunCase {
    const char* name;
    OptionButton mode, method;
};

class RunAfterAFailedRunTest : public ::testing::TestWithParam<std::tuple<FailedRunCase, NextRunCase>> {};

// The failed run ends with its message; the next run, from the defaults, reaches its third update
// with no message, and so does one in a fresh program.
TEST_P(RunAfterAFailedRunTest, NextStartRunsAsInAFreshProgram) {
    const auto& [failed, next] = GetParam();
    Harness t;
    const std::string defaultText = t.win.texts[failed.box];
    t.win.select(failed.method);
    t.setText(failed.box, failed.text);
    Start(t.sim);
    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, failed.message);

    auto runToThirdUpdate = [&](Harness& h) {
        h.win.texts[failed.box] = defaultText;
        h.win.select(next.mode);
        h.win.select(next.method);
        const int pumps = h.win.pumps;
        h.win.onPump = [&h, pumps](int pump) {
            if (pump == pumps + 3) Stop(h.sim);
        };
        Start(h.sim);
        return h.win.pumps - pumps;
    };
    EXPECT_EQ(runToThirdUpdate(t), 3);
    EXPECT_EQ(t.win.messages.size(), 1u) << t.win.messages.back().text;

    Harness fresh;
    runToThirdUpdate(fresh);
    if (failed.freshStepCount) {
        EXPECT_EQ(t.s.fi1, fresh.s.fi1);
        EXPECT_EQ(t.s.E, fresh.s.E);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FailedInTheForceArrowsOrTheStep, RunAfterAFailedRunTest,
    ::testing::Combine(::testing::Values(FailedRunCase{"MF0_elastic", Text6, "0", OptionButton::Option8,
                                                       kIncompatibleParameters, true},
                                         FailedRunCase{"MF0_Lagrange", Text6, "0", OptionButton::Option9,
                                                       kIncompatibleParameters, true},
                                         // the rod's mass divides in the first step: the
                                         // derivatives it leaves are not finite
                                         FailedRunCase{"m2_0_elastic", Text2, "0", OptionButton::Option8,
                                                       kSolvingError, true},
                                         // a rod of almost no mass: the step leaves an infinite
                                         // derivative, not a NaN
                                         FailedRunCase{"m2_tiny_elastic", Text2, "1E-305", OptionButton::Option8,
                                                       kSolvingError, true}),
                       ::testing::Values(NextRunCase{"elastic", OptionButton::Option2, OptionButton::Option8},
                                         NextRunCase{"Lagrange", OptionButton::Option2, OptionButton::Option9},
                                         NextRunCase{"test", OptionButton::Option1, OptionButton::Option8})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_then_" + std::get<1>(info.param).name;
    });

// Continue after the failure, with the force scale put right in its box, goes on from the state the
// failed update left: the arrows that could not be drawn are not erased either.
TEST(RunAfterAFailedRun, ContinueWithTheScalePutRightGoesOn) {
    Harness t;
    const std::string defaultForceScale = t.win.texts[Text6];
    t.setText(Text6, "0");
    Start(t.sim);
    ASSERT_EQ(t.win.messages.size(), 1u);
    const double failedAt = t.s.T;

    t.setText(Text6, defaultForceScale.c_str());
    t.win.onPump = [&t, pumps = t.win.pumps](int pump) {
        if (pump == pumps + 2) Stop(t.sim);
    };
    Continue(t.sim);
    EXPECT_EQ(t.win.messages.size(), 1u) << t.win.messages.back().text;
    EXPECT_GT(t.s.T, failedAt);
}

}  // namespace
}  // namespace vendrimar
