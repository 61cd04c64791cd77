// The benchmarks' yardstick is only a yardstick if it does the program's arithmetic: from the same
// state its step must give the same bits as the program's step, step after step, in every model
// and through every branch of the load laws.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bench/Yardstick.h"
#include "bench/YardstickRecord.h"
#include "control/RK4Step.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

enum class Model { Elastic, Lagrange, TestRotor, VirtualDisplacements, FirstKind };

struct Case {
    const char* name;
    Model model;
    const char* fi10;  // degrees
    const char* w10;
    const char* Fr;
    bool sinusoidal;
    const char* h;
    bool crankHeld = false;  // w1 = 0 exactly at the first step: forward for the gas law
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class YardstickTest : public ::testing::TestWithParam<Case> {};

TEST_P(YardstickTest, StepGivesTheProgramsBits) {
    const Case& c = GetParam();
    Harness t;
    if (c.model == Model::Lagrange) t.win.select(OptionButton::Option9);
    if (c.model == Model::TestRotor) t.win.select(OptionButton::Option1);
    if (c.model == Model::VirtualDisplacements || c.model == Model::FirstKind) {
        t.win.fourMethods = true;
        t.win.select(c.model == Model::FirstKind ? OptionButton::Option11 : OptionButton::Option10);
    }
    if (c.sinusoidal) t.win.select(OptionButton::Option4);
    t.setText(Text16, c.fi10);
    t.setText(Text7, c.w10);
    t.setText(Text17, c.Fr);
    t.setText(Text8, "3");  // M0
    t.setText(Text24, "0,25");  // a flywheel
    t.setText(Text18, c.h);
    // Start, and leave the run at its first update
    t.win.onPump = [&t](int) { t.win.loadedWindows = 0; };
    Start(t.sim);
    ASSERT_TRUE(t.win.messages.empty()) << t.win.messages.front().text;
    // derivatives left in the slots a model does not write, which the step integrates all the same
    for (int k = 1; k <= 10; ++k) t.s.F(k) = 0.01 * k - 0.03;
    if (c.crankHeld) t.s.Y(6) = 0;

    const yardstick::Parameters p = yardstick::ParametersOf(t.s, c.sinusoidal);
    const bool exactRigid = c.model == Model::VirtualDisplacements || c.model == Model::FirstKind;
    yardstick::State st = yardstick::StateOf(t.s);
    int split = 0;
    for (int step = 1; step <= 3000; ++step) {
        const int stroke = t.s.Stroke;
        RK4Step(t.s, ReadSelections(t.win));
        // the exact rigid models split a step across a gas switch, which the yardstick does not: it
        // takes up from the program's state
        if (exactRigid && t.s.Stroke != stroke && step > 1) {
            st = yardstick::StateOf(t.s);
            ++split;
            continue;
        }
        switch (c.model) {
            case Model::Elastic: yardstick::StepElastic(p, st); break;
            case Model::Lagrange: yardstick::StepLagrange(p, st); break;
            case Model::TestRotor: yardstick::StepTestRotor(p, st); break;
            case Model::VirtualDisplacements: yardstick::StepVirtualDisplacements(p, st); break;
            case Model::FirstKind: yardstick::StepFirstKind(p, st); break;
        }
        const SimState& s = t.s;
        for (int k = 1; k <= 10; ++k) {
            ASSERT_TRUE(SameBits(st.Y[k], s.Y(k))) << "Y(" << k << ") at step " << step;
            ASSERT_TRUE(SameBits(st.F[k], s.F(k))) << "F(" << k << ") at step " << step;
        }
        ASSERT_TRUE(SameBits(st.Tn, s.Tn)) << "Tn at step " << step;
        if (c.model == Model::Lagrange) {  // the crank pin its gas test reads next
            ASSERT_TRUE(SameBits(st.X1, s.X1) && SameBits(st.Y1, s.Y1)) << "crank pin at step " << step;
        }
    }
    EXPECT_LT(split, 30) << "steps split at a gas switch";
}

// Quadrants and senses of rotation that take every branch of the gas law, both moment laws.
INSTANTIATE_TEST_SUITE_P(
    Models, YardstickTest,
    ::testing::Values(Case{"elastic_default", Model::Elastic, "0", "0", "0", false, "0,00001"},
                      Case{"elastic_working_stroke", Model::Elastic, "30", "20", "500", false, "0,00001"},
                      Case{"elastic_compression", Model::Elastic, "-30", "20", "500", true, "0,00001"},
                      Case{"elastic_backwards", Model::Elastic, "40", "-20", "500", true, "0,00001"},
                      Case{"elastic_held", Model::Elastic, "40", "0", "500", false, "0,00001", true},
                      Case{"lagrange_default", Model::Lagrange, "0", "0", "0", false, "0,0001"},
                      Case{"lagrange_working_stroke", Model::Lagrange, "30", "20", "500", false, "0,0001"},
                      Case{"lagrange_through_a_turn", Model::Lagrange, "-100", "40", "500", true, "0,0001"},
                      Case{"lagrange_backwards", Model::Lagrange, "40", "-20", "500", true, "0,0001"},
                      Case{"lagrange_held", Model::Lagrange, "40", "0", "500", false, "0,0001", true},
                      Case{"test_rotor_constant", Model::TestRotor, "10", "5", "0", false, "0,001"},
                      Case{"test_rotor_sinusoidal", Model::TestRotor, "10", "5", "0", true, "0,001"},
                      Case{"virtual_default", Model::VirtualDisplacements, "0", "0", "0", false, "0,0001"},
                      Case{"virtual_through_a_turn", Model::VirtualDisplacements, "-100", "40", "500", true, "0,0001"},
                      Case{"virtual_backwards", Model::VirtualDisplacements, "40", "-20", "500", true, "0,0001"},
                      Case{"virtual_held", Model::VirtualDisplacements, "40", "0", "500", false, "0,0001", true},
                      Case{"first_kind_default", Model::FirstKind, "0", "0", "0", false, "0,0001"},
                      Case{"first_kind_through_a_turn", Model::FirstKind, "-100", "40", "500", true, "0,0001"},
                      Case{"first_kind_backwards", Model::FirstKind, "40", "-20", "500", true, "0,0001"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar
