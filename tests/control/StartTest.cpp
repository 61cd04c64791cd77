// Start: the boxes become the initial state of the rigid mechanism; a bad input stops it at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Constants.h"
#include "core/Math.h"
#include "faults/RecordFields.h"
#include "fakes/Harness.h"
#include "models/Kinematics.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

// Starts a run with h = 0, so that its steps leave the initial state as Start loaded it; the run
// ends at its first screen update, its time standing still.
void StartFrozen(Harness& t) { t.startFrozen(); }

TEST(Start, DefaultInputsGiveTheRigidMechanismAtRest) {
    Harness t;
    StartFrozen(t);
    const SimState& s = t.s;
    EXPECT_TRUE(t.win.messages.empty());
    EXPECT_DOUBLE_EQ(s.J1, 1.0 / 3);
    EXPECT_DOUBLE_EQ(s.J2, 2.0 / 3);
    EXPECT_EQ(s.Lam, 0.5);
    EXPECT_EQ(int(s.N), 10);
    EXPECT_DOUBLE_EQ(s.E0, 14.715);
    EXPECT_EQ(t.win.texts[Text30], "14,715");
    EXPECT_EQ(s.kF, 1e9);
    EXPECT_EQ(s.kj, 1e4);
    EXPECT_EQ(int(s.NC0), 100);
    // the loaded state: fi1 fi2 X2 Y2 X3, then the five velocities
    const double expected[11] = {0, 0, 0, 2, 0, 3, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.Y(k), expected[k]) << "slot " << k;
    EXPECT_EQ(s.x1s, 0.0);  // X1 / Mx shifted by L1 / Mx: the crank pin at the centre of the view
}

// Distinct texts in every box: each reaches its own field, converted in its own unit.
TEST(Start, EveryBoxReachesItsOwnField) {
    Harness t;
    for (const auto& [box, text] :
         {std::pair{Text1, "1,5"}, {Text2, "2,5"}, {Text3, "3,5"}, {Text4, "0,75"}, {Text5, "2,25"},
          {Text6, "11"}, {Text7, "0,5"}, {Text8, "0,125"}, {Text9, "9"}, {Text11, "0,375"},
          {Text12, "0,625"}, {Text13, "0,875"}, {Text14, "1,25"}, {Text15, "1,75"}, {Text17, "3"},
          {Text20, "7"}, {Text21, "4"}, {Text22, "0,25"}, {Text24, "0,0625"}, {Text52, "7"},
          {Text16, "30"}})
        t.setText(box, text);
    StartFrozen(t);  // h = 0
    const SimState& s = t.s;
    ASSERT_TRUE(t.win.messages.empty());
    EXPECT_EQ(s.m1, 1.5);
    EXPECT_EQ(s.m2, 2.5);
    EXPECT_EQ(s.m3, 3.5);
    EXPECT_EQ(s.L1, 0.75);
    EXPECT_EQ(s.L2, 2.25);
    EXPECT_EQ(s.MF, 11);
    EXPECT_EQ(s.w10, 0.5);
    EXPECT_EQ(s.M0, 0.125);
    EXPECT_EQ(s.w0, 9);
    EXPECT_EQ(s.Mt, 0.375);
    EXPECT_EQ(s.Mx, 0.625);
    EXPECT_EQ(s.Mfi2, 0.875);
    EXPECT_EQ(s.Mw, 1.25);
    EXPECT_EQ(s.Mfi1, 1.75);
    EXPECT_EQ(s.Fr, 3);
    EXPECT_EQ(s.h, 0);
    EXPECT_EQ(s.kF, 7000);
    EXPECT_EQ(s.kj, 4000);
    EXPECT_EQ(s.Yoff, 0.25);
    EXPECT_EQ(s.J4, 0.0625);
    EXPECT_EQ(int(s.NC0), 7);
    EXPECT_EQ(s.fi10, 30 * 3.141592654 / 180);
    EXPECT_EQ(s.Y(1), s.fi10);
    EXPECT_EQ(s.Y(6), 0.5) << "the crank starts at w10";
}

// Start from a record that earlier runs left in any state: each field is what Start makes of a fresh
// record, except those Start leaves alone, which keep what they held: the count NC, the time T, the
// step's work vectors and the derivatives F (finite ones), the models' loads and rod ends, the
// Lagrange terms, the arrow tips, the slot index, the message, and the load's constants. So a run's
// accumulators and the fields a model writes for the read-outs start from zero whatever came before.
// Every field is spoilt with a value of its own, in both modes.
class StartResetTest : public ::testing::TestWithParam<bool> {};

TEST_P(StartResetTest, EveryFieldIsFreshButThoseStartLeavesAlone) {
    const bool testMode = GetParam();
    std::vector<std::string> leftAlone = {"Pi",  "g",   "NC",  "T",   "F",    "Y0",   "K1",   "K2",   "K3",
                                          "K4",  "FX2", "FY2", "FX3", "FY3",  "XA2",  "YA2",  "XB2",  "YB2",
                                          "VXA2", "VYA2", "VXB2", "VYB2", "S1", "S2",  "C2",   "Q",    "Jpr",
                                          "Jd",  "Ja",  "Jb",  "xF21", "yF21", "xF23", "yF23", "K",   "ErrMsg"};
    if (!testMode) leftAlone.push_back("Ms");  // the test mode's reference curve writes it

    // the record as Start hands it to the run, before the first step
    struct AtStart : UpdateSink {
        explicit AtStart(const SimState& s) : s(s) {}
        void runStarted() override { record = s; }
        void updateShown(const UpdateReadouts&) override {}
        const SimState& s;
        SimState record;
    };
    auto started = [testMode](const SimState* from) {
        Harness t;
        if (from) t.s = *from;
        if (testMode) t.win.select(OptionButton::Option1);
        AtStart sink(t.s);
        t.sim.updates = &sink;
        t.win.onPump = [&t](int) { Stop(t.sim); };
        Start(t.sim);
        EXPECT_TRUE(t.win.messages.empty());
        return sink.record;
    };

    SimState spoilt;
    SetConstants(spoilt);
    double next = 1000;
    for (const testing::RecordField& f : testing::RecordFields()) {
        if (f.name == "Pi" || f.name == "g") continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(spoilt.*member)>;
                if constexpr (std::is_same_v<T, double>) spoilt.*member = next += 0.5;
                else if constexpr (std::is_same_v<T, Vec22>)
                    for (int k = 0; k < Vec22::kSlots; ++k) (spoilt.*member)(k) = next += 0.5;
                else if constexpr (std::is_same_v<T, std::string>) spoilt.*member = "spoilt";
                else spoilt.*member = static_cast<int>(next += 1) % 200 + 2;
            },
            f.member);
    }
    const SimState fresh = started(nullptr);
    const SimState fromSpoilt = started(&spoilt);

    // what Start makes of a fresh record, with the spoilt values where it leaves a field alone
    SimState expected = fresh;
    for (const testing::RecordField& f : testing::RecordFields())
        if (std::ranges::count(leftAlone, f.name))
            std::visit([&](auto member) { expected.*member = spoilt.*member; }, f.member);
    for (int k : {0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) expected.Y(k) = spoilt.Y(k);  // only 1..10 loaded
    EXPECT_EQ(testing::RecordDifferences(expected, fromSpoilt), std::vector<std::string>{})
        << "field: expected / after Start";
}

INSTANTIATE_TEST_SUITE_P(BothModes, StartResetTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "test" : "solution");
                         });

struct RigidCase {
    double fi1, w1;
    double X1, Y1, L2x, fi2, w2, VX2, VY2, VX3, X3, E;
};

class RigidKinematicsTest : public ::testing::TestWithParam<RigidCase> {};

TEST_P(RigidKinematicsTest, WorkedPositionsVelocitiesAndEnergy) {
    const RigidCase& c = GetParam();
    SimState s;
    s.g = 9.81;
    s.m1 = 1, s.m2 = 2, s.m3 = 3, s.L1 = 1, s.L2 = 2, s.Lam = 0.5, s.J1 = 1.0 / 3, s.J2 = 2.0 / 3;
    s.fi1 = c.fi1, s.w1 = c.w1;
    RigidKinematics(s);
    EXPECT_NEAR(s.X1, c.X1, 1e-9);
    EXPECT_NEAR(s.Y1, c.Y1, 1e-9);
    EXPECT_NEAR(s.L2x, c.L2x, 1e-9);
    EXPECT_NEAR(s.fi2, c.fi2, 1e-9);
    EXPECT_NEAR(s.w2, c.w2, 1e-9);
    EXPECT_NEAR(s.VX2, c.VX2, 1e-9);
    EXPECT_NEAR(s.VY2, c.VY2, 1e-9);
    EXPECT_NEAR(s.VX3, c.VX3, 1e-9);
    EXPECT_NEAR(s.X3, c.X3, 1e-9);
    EXPECT_NEAR(TotalEnergy(s), c.E, 1e-9);
}

const double kHalfPi = 3.141592654 / 2;
INSTANTIATE_TEST_SUITE_P(
    Cases, RigidKinematicsTest,
    ::testing::Values(
        // at rest on the dead centre: 4.905 J from the crank, 9.81 J from the rod
        RigidCase{0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 3, 14.715},
        // turning at 10 rad/s: the rod swings back at 5 rad/s, its centre rises at 5 m/s
        RigidCase{0, 10, 1, 0, 2, 0, -5, 0, 5, 0, 3, 64.715},
        // crank up: the rod leans at -30 degrees
        RigidCase{kHalfPi, 0, math::cos(kHalfPi), 1, std::sqrt(3.0), math::atan(-1 / std::sqrt(3.0)),
                  0, 0, 0, 0, math::cos(kHalfPi) + std::sqrt(3.0),
                  9.81 * 2 / 2 + 2 * 9.81 * 1.0}));

TEST(Start, Fi10IsConvertedWithTheTenDigitPi) {
    Harness t;
    t.setText(Text16, "180");
    StartFrozen(t);
    EXPECT_EQ(t.s.fi10, 3.141592654);
}

TEST(Start, CrankLongerThanTheRodIsRefusedOnlyWhereTheRodCannotReach) {
    Harness t;
    t.setText(Text4, "3");
    t.setText(Text16, "90");
    t.win.onPump = [&t](int) { Stop(t.sim); };
    Start(t.sim);
    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, "Введите правильно данные");
    EXPECT_EQ(t.win.messages[0].title, "Vendrimar");
    EXPECT_EQ(t.win.pumps, 0);

    t.setText(Text16, "0");
    Start(t.sim);
    EXPECT_EQ(t.win.messages.size(), 1u);
    EXPECT_GT(t.win.pumps, 0);
}

TEST(Start, ABadBoxLeavesTheRowsAboveReadAndEverythingElseAsItWas) {
    Harness t;
    StartFrozen(t);  // a first run with the defaults
    const SimState before = t.s;

    t.setText(Text1, "5");
    t.setText(Text2, "6");
    t.setText(Text3, "7");
    t.setText(Text4, "0,5");
    t.setText(Text5, "два");
    t.setText(Text6, "99");
    Start(t.sim);

    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, "Введите правильно данные");
    EXPECT_EQ(t.s.m1, 5);
    EXPECT_EQ(t.s.m2, 6);
    EXPECT_EQ(t.s.m3, 7);
    EXPECT_EQ(t.s.L1, 0.5);
    EXPECT_EQ(t.s.L2, before.L2);
    EXPECT_EQ(t.s.MF, before.MF);
    EXPECT_EQ(t.s.J1, before.J1);
    EXPECT_EQ(t.s.E0, before.E0);
    EXPECT_EQ(t.s.Tn, before.Tn);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(t.s.Y(k), before.Y(k));
}

class StartRefusesTest : public ::testing::TestWithParam<std::pair<TextBox, const char*>> {};

TEST_P(StartRefusesTest, WithTheInputMessageAndNoRun) {
    Harness t;
    t.win.onPump = [&t](int) { Stop(t.sim); };
    t.setText(GetParam().first, GetParam().second);
    Start(t.sim);
    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, "Введите правильно данные");
    EXPECT_EQ(t.win.pumps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StartRefusesTest,
    ::testing::Values(std::pair{Text52, "40000"}, std::pair{Text52, "32767,5"},
                      std::pair{Text5, "0"},    // L1 / L2
                      std::pair{Text12, "0"},   // the screen coordinates divide by Mx
                      std::pair{Text20, "1E306"},  // kN/m to N/m overflows
                      std::pair{Text21, ""},    // a hidden elastic-model box is read all the same
                      std::pair{Text18, "0.00001"}));

TEST(Start, TestModeRefusesWhatTheReferenceCurveCannotCompute) {
    for (const auto& [box, text, sinusoidal] :
         {std::tuple{Text1, "0", false}, std::tuple{Text9, "0", true}}) {
        Harness t;
        t.win.select(OptionButton::Option1);
        if (sinusoidal) t.win.select(OptionButton::Option4);
        t.win.onPump = [&t](int) { Stop(t.sim); };
        t.setText(box, text);
        Start(t.sim);
        ASSERT_EQ(t.win.messages.size(), 1u);
        EXPECT_EQ(t.win.messages[0].text, "Введите правильно данные");
        EXPECT_EQ(t.s.Tsw, 16.5 * 0.5 / 2000) << "the first sample failed, after setting its time";
    }
}

TEST(Start, SolutionModeAcceptsW0ZeroAndTheElasticModelFailsOnAMasslessCrank) {
    Harness t;
    t.setText(Text9, "0");
    t.win.select(OptionButton::Option4);
    StartFrozen(t);
    EXPECT_TRUE(t.win.messages.empty());

    Harness u;
    u.setText(Text1, "0");
    u.win.onPump = [&u](int) { Stop(u.sim); };
    Start(u.sim);
    ASSERT_EQ(u.win.messages.size(), 1u);
    EXPECT_EQ(u.win.messages[0].text, "Ошибка решения уравнений");
}

}  // namespace
}  // namespace vendrimar
