// The test rotor with a flywheel: crank and flywheel turn as one rotor of inertia J1 + J4, while the
// reference curve drawn beside it is the exact rotor of J1 alone, so the two part.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;

TEST(TestRotor, FlywheelSlowsTheIntegratedRotorButNotTheReferenceCurve) {
    testing::RecordingHarness t;
    t.win.select(OptionButton::Option1);
    t.setText(Text7, "1");
    t.setText(Text8, "0,05");
    t.setText(Text24, "1");
    const double M0 = 0.05, w10 = 1, J1 = 1.0 / 3, J4 = 1;
    // the exact rotor under a constant moment, for one inertia or the other
    const auto angle = [&](double J, double time) { return w10 * time - time * time / 2 * M0 / J; };

    std::vector<testing::DrawOp> curve;
    int checked = 0;
    t.win.onPump = [&](int pump) {
        const SimState& s = t.s;
        if (pump == 1) {
            // the curve was drawn at Start: its dots of kColour1, one per sample across the sweep
            for (const testing::DrawOp& op : t.picture2.ops)
                if (op.kind == testing::DrawOp::PSet && op.colour == kColour1) curve.push_back(op);
        }
        // the state is at Tn; a step's constant moment makes RK4 exact up to rounding
        EXPECT_NEAR(s.Y(1), angle(J1 + J4, s.Tn), 1e-9) << "t = " << s.Tn;
        ++checked;
        if (s.Tn > 8) Stop(t.sim);
    };
    Start(t.sim);
    ASSERT_TRUE(t.win.messages.empty());
    EXPECT_GT(checked, 100);

    ASSERT_EQ(curve.size(), 2000u);
    for (std::size_t i = 0; i < curve.size(); i += 100) {
        const double time = 8.25 * double(i + 1) / 2000;  // Mt = 0.5 s/cm across 16.5 cm, Mfi1 = 1
        EXPECT_NEAR(curve[i].y1, angle(J1, time), 1e-5) << "sample " << i + 1;
    }
    // at the end of the sweep the curve lies t²/2·M0·(1/J1 − 1/(J1 + J4)) below the rotor
    const double end = 8.25;
    EXPECT_NEAR(angle(J1 + J4, end) - curve.back().y1, end * end / 2 * M0 * (1 / J1 - 1 / (J1 + J4)), 1e-5);
    EXPECT_GT(angle(J1 + J4, end) - curve.back().y1, 3) << "far apart on the oscillogram";
}

}  // namespace
}  // namespace vendrimar
