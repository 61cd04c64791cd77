// The run loop: its cadence, the run-control buttons, its end conditions and its two messages,
// driven through the fake window's event pump as a user's clicks would be.

#include <gtest/gtest.h>

#include <cmath>

#include "control/RK4Step.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/NumberFormat.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;
using testing::RecordingHarness;

constexpr const char* kSolving = "Ошибка решения уравнений";

long long StepsMade(const SimState& s) { return std::llround(s.Tn / s.h); }

struct RunFixture : ::testing::Test {
    // presses Stop at the given pump
    void stopAtPump(int n) {
        t.win.onPump = [this, n](int pump) {
            if (pump == n) Stop(t.sim);
        };
    }
    std::string text(TextBox b) { return t.win.texts[b]; }
    std::string lastMessage() { return t.win.messages.empty() ? "" : t.win.messages.back().text; }
    Harness t;
};

TEST_F(RunFixture, StopInTheFirstPumpEndsAfterOneMoreStep) {
    stopAtPump(1);
    Start(t.sim);
    EXPECT_EQ(StepsMade(t.s), 101);
    EXPECT_EQ(t.win.pumps, 1);
    char buf[kRealTextSize];
    EXPECT_EQ(text(Text10), formatReal(t.s.T, buf));
    EXPECT_TRUE(t.win.messages.empty());

    // Continue resumes from there; the first update comes NC0 passes later
    stopAtPump(2);
    Continue(t.sim);
    EXPECT_EQ(StepsMade(t.s), 202);
}

// Continue and the NC0-step button pressed before any Start find the record as the window created
// it, all zeros (N included): the first evaluation divides by J1 + J4 = 0 and the run ends at once
// with the solving message, in either mode, having drawn nothing and pumped nothing. A Start after
// it runs as it would have without the press.
struct EarlyPress {
    const char* name;
    void (*press)(Sim&);
    bool testMode;
};

class PressBeforeStartTest : public ::testing::TestWithParam<EarlyPress> {};

TEST_P(PressBeforeStartTest, EndsAtOnceWithTheSolvingMessage) {
    RecordingHarness t;
    if (GetParam().testMode) t.win.select(OptionButton::Option1);
    GetParam().press(t.sim);
    const SimState& s = t.s;
    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, kSolving);
    EXPECT_EQ(t.win.messages[0].title, "Vendrimar");
    EXPECT_EQ(t.win.pumps, 0);
    EXPECT_TRUE(t.picture1.ops.empty());
    EXPECT_TRUE(t.picture2.ops.empty());
    EXPECT_EQ(t.win.texts[Text10], "0") << "the end of the run still shows T";
    EXPECT_TRUE(std::isnan(s.F(6))) << "the failing statement keeps its result";
    EXPECT_EQ(s.Tn, 0);
    EXPECT_EQ(t.sim.runDepth, 0);

    // a Start afterwards is the same as a first Start
    Harness fresh;
    t.win.messages.clear();
    t.win.onPump = [&t](int pump) {
        if (pump == 3) Stop(t.sim);
    };
    fresh.win.options = t.win.options;
    fresh.win.onPump = [&fresh](int pump) {
        if (pump == 3) Stop(fresh.sim);
    };
    Start(t.sim);
    Start(fresh.sim);
    EXPECT_TRUE(t.win.messages.empty());
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.Y(k), fresh.s.Y(k)) << "Y(" << k << ")";
    EXPECT_EQ(s.Tn, fresh.s.Tn);
}

INSTANTIATE_TEST_SUITE_P(ContinueAndNC0Step, PressBeforeStartTest,
                         ::testing::Values(EarlyPress{"continueSolution", Continue, false},
                                           EarlyPress{"continueTest", Continue, true},
                                           EarlyPress{"nc0StepSolution", StepNC0, false},
                                           EarlyPress{"nc0StepTest", StepNC0, true}),
                         [](const ::testing::TestParamInfo<EarlyPress>& info) {
                             return std::string(info.param.name);
                         });

// The loop hands each step the crank angle's sine and cosine of its pass before; a call's first step
// (a Continue, here from a crank turned away from 0) has none of its own yet. The loop's steps are
// the step alone, bit for bit.
TEST_F(RunFixture, TheLoopStepsAsTheStepAloneFromAContinuedRun) {
    stopAtPump(1);
    Start(t.sim);
    ASSERT_NE(t.s.Y(1), 0);
    SimState alone = t.s;
    stopAtPump(2);
    Continue(t.sim);
    ASSERT_EQ(StepsMade(t.s), 202);
    const Selections sel = ReadSelections(t.win);
    for (int i = 0; i < 101; ++i) RK4Step(alone, sel);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(t.s.Y(k), alone.Y(k)) << "Y(" << k << ")";
}

TEST_F(RunFixture, StopWhileIdleMakesTheFirstPassAnUpdate) {
    stopAtPump(1);
    Start(t.sim);
    Stop(t.sim);
    stopAtPump(2);
    Continue(t.sim);
    EXPECT_EQ(StepsMade(t.s), 101 + 2);
}

TEST_F(RunFixture, NC0StepMakesExactlyNC0StepsAndOneUpdate) {
    stopAtPump(1);
    Start(t.sim);
    const long long before = StepsMade(t.s);
    const int pumps = t.win.pumps;
    StepNC0(t.sim);
    EXPECT_EQ(StepsMade(t.s), before + 100);
    EXPECT_EQ(t.win.pumps, pumps) << "the stop test ends the run before the pump";

    t.setText(Text52, "1");
    stopAtPump(pumps + 1);
    Start(t.sim);  // NC0 = 1: every pass is an update
    StepNC0(t.sim);
    StepNC0(t.sim);
    EXPECT_EQ(StepsMade(t.s), 2 + 2);
}

TEST_F(RunFixture, StartLeavesTheUpdateCounterWhereTheLastRunLeftIt) {
    // spun fast, the crank passes 270 degrees part-way between two updates
    t.win.checks[CheckBox::Check21] = 1;
    t.setText(Text7, "1000");
    stopAtPump(1000);  // a run that the limit fails to end stops here, and fails below
    Start(t.sim);
    EXPECT_TRUE(t.win.messages.empty());
    const int left = t.s.NC;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 100);
    EXPECT_EQ(StepsMade(t.s) % 100, left + 1) << "the limit pass does not count";

    t.win.checks[CheckBox::Check21] = 0;
    stopAtPump(t.win.pumps + 1);
    Start(t.sim);
    EXPECT_EQ(StepsMade(t.s), (100 - left) + 1);
}

TEST_F(RunFixture, AngleLimitEndsTheRunBothWaysButNotInTheTestMode) {
    t.win.checks[CheckBox::Check21] = 1;
    // a run that the limit fails to end is stopped after a thousand updates, and fails below
    int updates = 0;
    t.win.onPump = [this, &updates](int) {
        if (++updates >= 1000) Stop(t.sim);
    };
    for (const char* start : {"300", "-100"}) {
        t.setText(Text16, start);
        Start(t.sim);
        EXPECT_EQ(StepsMade(t.s), 1) << start;
        EXPECT_EQ(text(Text31), "Text31") << "ended without an update";
    }

    // from the top dead centre the crank falls forwards through its lowest point at 270 degrees
    t.win.select(OptionButton::Option9);
    t.setText(Text16, "180");
    t.setText(Text18, "0,0001");
    Start(t.sim);
    EXPECT_GT(t.s.fi1, 3 * t.s.Pi / 2);
    EXPECT_LT(t.s.fi1 - t.s.w1 * t.s.h, 3 * t.s.Pi / 2 + 1e-6) << "in the first pass beyond it";

    // Continue with the crank still beyond: one step, then the end again
    const long long steps = StepsMade(t.s);
    Continue(t.sim);
    EXPECT_EQ(StepsMade(t.s), steps + 1);

    t.win.select(OptionButton::Option1);
    t.setText(Text16, "300");
    const int left = t.s.NC;
    stopAtPump(t.win.pumps + 1);
    Start(t.sim);
    EXPECT_EQ(StepsMade(t.s), (100 - left) + 1);
}

// The loop reads the mode, the model, the moment law and the angle limit's tick once per turn of the
// event pump, where alone a click can change them: a click in the pump acts from the very next pass.
struct ClickInThePump {
    const char* name;
    void (*click)(testing::FakeWindow&);
    bool (*tookEffect)(Harness&);
};

class ClickInThePumpTest : public ::testing::TestWithParam<ClickInThePump> {};

TEST_P(ClickInThePumpTest, ActsFromTheNextPass) {
    Harness t;
    t.setText(Text16, "300");  // beyond the angle limit from the start
    t.win.onPump = [&t](int pump) {
        if (pump == 1) GetParam().click(t.win);
        if (pump == 2) Stop(t.sim);
    };
    Start(t.sim);
    EXPECT_TRUE(GetParam().tookEffect(t));
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ClickInThePumpTest,
    ::testing::Values(
        ClickInThePump{"angle_limit_ticked", [](testing::FakeWindow& w) { w.checks[CheckBox::Check21] = 1; },
                       [](Harness& t) { return t.win.pumps == 1 && StepsMade(t.s) == 101; }},
        ClickInThePump{"test_mode_chosen", [](testing::FakeWindow& w) { w.select(OptionButton::Option1); },
                       [](Harness& t) {
                           char buf[kRealTextSize];
                           return t.win.texts[Text35] == formatReal(t.s.J1, buf);  // J1 where VX1 was
                       }},
        ClickInThePump{"lagrange_chosen", [](testing::FakeWindow& w) { w.select(OptionButton::Option9); },
                       [](Harness& t) { return t.s.Jpr > 0 && t.s.Y2 == t.s.Y1 / 2; }}),
    [](const ::testing::TestParamInfo<ClickInThePump>& info) { return info.param.name; });

TEST_F(RunFixture, ABadScaleIsReportedByTheHandlerArmedAtThatUpdate) {
    // typed during the run: the second update of the call fails, after the display handler was armed
    t.win.onPump = [this](int) { t.setText(Text12, "x"); };
    Start(t.sim);
    EXPECT_EQ(lastMessage(), kIncompatibleParameters);
    EXPECT_EQ(t.s.ErrMsg, kIncompatibleParameters);
    EXPECT_EQ(t.s.Mt, 0.5) << "re-read before the failing box";
    EXPECT_EQ(StepsMade(t.s), 200);

    // at the first update of a call the solving handler is still armed
    Continue(t.sim);
    EXPECT_EQ(lastMessage(), kSolving);
    EXPECT_EQ(t.win.messages.size(), 2u);
}

TEST_F(RunFixture, AnUpdateRereadsItsEightBoxesInItsOwnOrder) {
    // typed during the run: new texts in every re-read box, and MF, sixth in the update's order, bad
    t.win.onPump = [this](int) {
        for (const auto& [box, text] : {std::pair{Text11, "0,25"}, {Text12, "0,75"}, {Text13, "0,125"},
                                        {Text14, "3"}, {Text15, "5"}, {Text18, "0,00002"}, {Text22, "2"},
                                        {Text1, "9"}})
            t.setText(box, text);
        t.setText(Text6, "x");
    };
    Start(t.sim);
    EXPECT_EQ(lastMessage(), kIncompatibleParameters);
    EXPECT_EQ(t.s.Mt, 0.25);
    EXPECT_EQ(t.s.Mx, 0.75);
    EXPECT_EQ(t.s.Mfi2, 0.125);
    EXPECT_EQ(t.s.Mw, 3);
    EXPECT_EQ(t.s.Mfi1, 5);
    EXPECT_EQ(t.s.MF, 10) << "the failing box stores nothing";
    EXPECT_EQ(t.s.h, 0.00001) << "read after MF";
    EXPECT_EQ(t.s.Yoff, 0) << "read after MF";
    EXPECT_EQ(t.s.m1, 1) << "Start's boxes alone are not read again";
}

TEST_F(RunFixture, ComposedMessageIsFourLinesJoinedByCrLf) {
    EXPECT_EQ(std::string(kIncompatibleParameters),
              "                Несовместимость параметров\r\n"
              "Быстрее всего получились слишком большие ускорения\r\n"
              "    и следоватедьно скорости и координаты, что при\r\n"
              "заданных масштабах не позволяет вывести их на зкран");
}

TEST_F(RunFixture, ABlowUpBeforeTheFirstUpdateIsASolvingError) {
    // a step far too long for the joint stiffness: the integration diverges until it overflows
    t.setText(Text18, "0,001");
    t.setText(Text52, "30000");
    Start(t.sim);
    EXPECT_EQ(lastMessage(), kSolving);
    EXPECT_LT(StepsMade(t.s), 30000);

    t.setText(Text52, "1");
    Start(t.sim);
    EXPECT_EQ(lastMessage(), kIncompatibleParameters);
}

TEST_F(RunFixture, LargestNC0OverflowsTheCounterInThePassAfterAStop) {
    t.win.select(OptionButton::Option9);  // the rigid model takes 32767 steps of 1 ms calmly
    t.setText(Text52, "32767");
    t.setText(Text18, "0,001");
    stopAtPump(1);
    Start(t.sim);
    EXPECT_EQ(lastMessage(), kIncompatibleParameters);
    EXPECT_EQ(int(t.s.NC), 32767) << "the overflowing assignment stored nothing";
}

TEST_F(RunFixture, NestedStartIsEndedByStopAndTheOuterRunFollowsNC0PassesLater) {
    t.win.onPump = [this](int pump) {
        if (pump == 1) Start(t.sim);  // a nested run from a fresh initial state
        if (pump == 2) Stop(t.sim);   // pressed inside the nested run's pump
    };
    Start(t.sim);
    EXPECT_EQ(t.win.pumps, 2);
    EXPECT_EQ(StepsMade(t.s), 100 + 1 + 100);
    EXPECT_EQ(t.sim.runDepth, 0);
}

// A run whose model time does not grow from one update to the next (a step of 0 or below, or one
// that no longer changes T) ends at that update with its message, instead of running for ever.
TEST_F(RunFixture, ARunWhoseTimeStandsStillEndsAtItsUpdateWithItsMessage) {
    const struct {
        const char* name;
        const char* stepAtStart;
        const char* typedAtPump1;  // nullptr: nothing typed
        int pumps;
    } cases[] = {
        {"a step of 0", "0", nullptr, 0},
        {"a step below 0", "-0,00001", nullptr, 0},
        // read at the next update, in effect from the pass after it
        {"0 typed during the run", "0,00001", "0", 2},
        {"a step too small for T typed during the run", "0,00001", "1E-30", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setText(Text18, c.stepAtStart);
        h.win.onPump = [&](int pump) {
            if (pump == 1 && c.typedAtPump1) h.setText(Text18, c.typedAtPump1);
            if (pump > 3) Stop(h.sim);  // not reached when the run ends as it should
        };
        Start(h.sim);
        EXPECT_EQ(h.win.pumps, c.pumps);
        ASSERT_EQ(h.win.messages.size(), 1u);
        EXPECT_EQ(h.win.messages[0].text, kTimeStandsStill);
        EXPECT_EQ(h.win.messages[0].title, kTitle);
        EXPECT_EQ(h.sim.runDepth, 0);
    }
}

// A nested Start sets T back to 0: the outer run, resumed after it at an earlier time than its last
// update's, is not taken for one standing still.
TEST_F(RunFixture, ARunResumedAfterANestedStartIsNotTakenForOneStandingStill) {
    t.win.onPump = [this](int pump) {
        if (pump == 5) Start(t.sim);  // from T = 0 again
        if (pump == 6) Stop(t.sim);   // ends the nested run at once and the outer one NC0 passes later
    };
    Start(t.sim);
    EXPECT_EQ(t.win.pumps, 6);
    EXPECT_EQ(StepsMade(t.s), 100 + 1 + 100);
    EXPECT_TRUE(t.win.messages.empty()) << lastMessage();
}

TEST_F(RunFixture, AThousandPressesDuringARunNestToABoundedDepth) {
    int deepest = 0;
    t.win.onPump = [this, &deepest](int pump) {
        deepest = std::max(deepest, t.sim.runDepth);
        if (pump < 1000) {
            // each press nests a level that keeps running (the NC0 button would set the stop flag,
            // which every level obeys at its next update)
            if (pump % 2 == 0) Start(t.sim);
            else Continue(t.sim);
        } else if (pump == 1000) {
            Stop(t.sim);
        }
    };
    t.setText(Text52, "1");
    Start(t.sim);
    EXPECT_EQ(deepest, kMaxRunDepth);
    EXPECT_EQ(t.sim.runDepth, 0);
    EXPECT_TRUE(t.win.messages.empty());
    EXPECT_GE(t.win.pumps, 1000);
}

TEST_F(RunFixture, ClosingTheMainWindowEndsEveryLevelWithoutTouchingIt) {
    t.win.onPump = [this](int pump) {
        if (pump < 5) Continue(t.sim);  // five levels deep
        if (pump == 5) {
            t.win.mainLoaded = false;  // the About window is still open: one window stays loaded
            t.win.texts[Text10] = "closed";
        }
    };
    Start(t.sim);
    EXPECT_EQ(t.win.pumps, 5);
    EXPECT_EQ(t.win.texts[Text10], "closed");
    EXPECT_EQ(t.sim.runDepth, 0);

    Harness u;  // the last window gone: the pump reports none
    u.win.onPump = [&u](int) {
        u.win.loadedWindows = 0, u.win.mainLoaded = false;
        u.win.texts[Text10] = "closed";
    };
    Start(u.sim);
    EXPECT_EQ(u.win.pumps, 1);
    EXPECT_EQ(u.win.texts[Text10], "closed");
}

TEST_F(RunFixture, SweepWrapsAtSixteenAndAHalfCentimetres) {
    RecordingHarness r;
    r.win.select(OptionButton::Option1);
    r.setText(Text18, "0,01");
    r.setText(Text52, "1000");
    r.win.onPump = [&r](int) { Stop(r.sim); };
    Start(r.sim);
    int clears = 0;
    for (const auto& op : r.picture2.ops) clears += op.kind == testing::DrawOp::Cls;
    EXPECT_EQ(clears, 1);
    EXPECT_NEAR(r.s.Tsw, 10.01 - 8.25, 0.011);
}

// Parses a read-out as the user reads it.
double Shown(Harness& t, TextBox b) {
    const auto v = parseReal(t.win.texts[b]);
    EXPECT_TRUE(v) << t.win.texts[b];
    return v.value_or(NAN);
}

TEST_F(RunFixture, DefaultElasticRunShowsTheCrankFallingUnderItsWeight) {
    stopAtPump(10);
    Start(t.sim);
    // 1000 steps of 10 µs: from rest the crank's weight turns it clockwise at first
    const double T = Shown(t, Text10);
    EXPECT_NEAR(T, 1001 * 1e-5 + 1e-5, 1e-12);
    const double fi1Degrees = Shown(t, Text31);
    EXPECT_LT(fi1Degrees, 0);
    EXPECT_GT(fi1Degrees, -0.05);
    EXPECT_LT(std::fabs(Shown(t, Text40)), 0.05) << "energy error, per cent";
    EXPECT_LT(Shown(t, Text32), 0);
    EXPECT_NE(t.win.texts[Text41], "Text41");
    // the joint carries the weight of half the rod and more: F21Y pushes the crank down
    EXPECT_LT(Shown(t, Text43), 0);
}

TEST_F(RunFixture, LagrangeRunFillsTheRodFromTheRigidKinematics) {
    t.win.select(OptionButton::Option9);
    t.setText(Text7, "10");
    stopAtPump(5);
    Start(t.sim);
    EXPECT_TRUE(t.win.messages.empty());
    const SimState& s = t.s;
    EXPECT_NEAR(s.X3, s.X1 + std::sqrt(s.L2 * s.L2 - s.Y1 * s.Y1), 1e-12);
    EXPECT_NEAR(Shown(t, Text33), s.fi2 * 180 / s.Pi, 1e-9);
    EXPECT_GT(Shown(t, Text31), 0);
    EXPECT_EQ(t.win.texts[Text41], "0") << "the Lagrange model writes no joint force";
}

TEST_F(RunFixture, TestRunShowsRadiansInertiaAndTheRotorMoment) {
    t.win.select(OptionButton::Option1);
    t.setText(Text8, "2");
    t.setText(Text7, "1");
    stopAtPump(1);
    Start(t.sim);
    const SimState& s = t.s;
    EXPECT_EQ(t.win.texts[Text35], "0,333333333333333");
    EXPECT_EQ(t.win.texts[Text49], "-2");
    const double tt = s.Tn;
    EXPECT_NEAR(Shown(t, Text31), tt - tt * tt / 2 * 2 / s.J1, 1e-12);
    EXPECT_EQ(t.win.texts[Text33], "Text33") << "no other read-out is written";
}

}  // namespace
}  // namespace vendrimar
