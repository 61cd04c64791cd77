// The order of the integrator on the program's own models: on a smooth motion whose loads do not
// depend on time (so the step's late stage times do not matter), halving h cuts the error of a
// fourth-order step sixteenfold. The error is measured against the same model at a step sixteen
// times finer than the finest tried, whose own error is 16⁴ times smaller again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "control/RK4Step.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

constexpr double kDuration = 0.96;  // s, a whole number of the coarsest steps
constexpr double kCoarsest = 4e-3;  // s

struct Smooth {
    const char* name;
    bool lagrange;
    const char* kF;  // kN/m
    const char* kj;  // kN·s/m
};

void PrintTo(const Smooth& c, std::ostream* os) { *os << c.name; }

// The state after kDuration at the step h, from the initial state Start loads (made with h = 0 so
// that the run it begins leaves that state as it is).
std::vector<double> StateAfter(const Smooth& c, double h) {
    testing::Harness t;
    t.setText(Text7, "10");
    t.setText(Text8, "5");
    t.setText(Text24, "0,3");
    t.setText(Text20, c.kF);
    t.setText(Text21, c.kj);
    t.setText(Text18, "0");
    if (c.lagrange) t.win.select(OptionButton::Option9);
    t.win.onPump = [&t](int) { Stop(t.sim); };
    t.startFrozen();
    EXPECT_TRUE(t.win.messages.empty());
    t.s.h = h;
    const long steps = std::lround(kDuration / h);
    for (long i = 0; i < steps; ++i) RK4Step(t.s, ReadSelections(t.win));
    std::vector<double> y;
    for (int k = 1; k <= 10; ++k)
        if (!c.lagrange || k == 1 || k == 6) y.push_back(t.s.Y(k));
    return y;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

class ConvergenceTest : public ::testing::TestWithParam<Smooth> {};

// A second-order step in place of RK4 would cut the error only fourfold.
TEST_P(ConvergenceTest, HalvingTheStepCutsTheErrorSixteenfold) {
    const Smooth& c = GetParam();
    const std::vector<double> reference = StateAfter(c, kCoarsest / 8 / 16);
    double previous = 0;
    for (int halvings = 0; halvings <= 3; ++halvings) {
        const double h = kCoarsest / (1 << halvings);
        const double error = Distance(StateAfter(c, h), reference);
        RecordProperty("error_at_h" + std::to_string(halvings), Figure(error));
        if (halvings > 0) {
            EXPECT_GT(previous / error, 12) << "h = " << h;
            EXPECT_LT(previous / error, 20) << "h = " << h;
        }
        previous = error;
    }
}

// The Lagrange model as it is; the elastic one with joints soft enough (kF = 1 kN/m, a joint
// frequency near 20 rad/s, h·ω <= 0.1) that the step resolves them, as it cannot at the defaults.
INSTANTIATE_TEST_SUITE_P(Models, ConvergenceTest,
                         ::testing::Values(Smooth{"lagrange", true, "1000000", "10"},
                                           Smooth{"softElastic", false, "1", "0,01"}),
                         [](const ::testing::TestParamInfo<Smooth>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar::validation
