// Golden trajectories: the final state of one fixed elastic run and one fixed Lagrange run, compared
// bit for bit. The values were recorded once from a real run of this build (g++ 12, x86-64,
// -ffp-contract=off, RelWithDebInfo) and are checked to be the same at every optimisation level and
// under the sanitizers. Any changed bit (a reordered formula, a fused multiply-add, a new flag)
// fails here and must be explained before the values are recorded anew. The elastic run's values were
// recorded anew when the program took glibc's sin and cos into its own build (core/Math.h): they are
// what the C library's variant without fused multiply-add gives, where a processor with fma had
// given others.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "validation/GoldenBits.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

struct Golden {
    const char* name;
    bool lagrange;
    double Y[11];  // slots 1..10 at the end of the run
    double E, T;
};

void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

class GoldenTrajectoryTest : public ::testing::TestWithParam<Golden> {};

// From the defaults with w10 = 10 rad/s: 200 updates of 100 steps (0.2 s), then Stop's extra step.
TEST_P(GoldenTrajectoryTest, FinalStateIsBitForBitTheRecordedOne) {
    const Golden& g = GetParam();
    testing::Harness t;
    t.setText(Text7, "10");
    if (g.lagrange) t.win.select(OptionButton::Option9);
    RunAndProbe(t, 200);
    ASSERT_TRUE(t.win.messages.empty());
    const SimState& s = t.s;
    for (int k = 1; k <= 10; ++k) {
        if (g.lagrange && k != 1 && k != 6) continue;  // the model's other slots carry nothing
        ExpectBits("Y(" + std::to_string(k) + ")", s.Y(k), g.Y[k]);
    }
    ExpectBits("E", s.E, g.E);
    ExpectBits("T", s.T, g.T);
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, GoldenTrajectoryTest,
    ::testing::Values(
        Golden{"elastic", false,
               {0, 0x1.0b9a716a95d3dp+0, -0x1.ca0c41302fa8bp-2, 0x1.673a4d2292a6fp+0,
                0x1.baecc946fd5aap-2, 0x1.270533824c25p+1, 0x1.beaf31657c121p+1,
                -0x1.f108a3ab7b84p-1, -0x1.b82b1cee189p+1, 0x1.c021cc4d2eabfp-1,
                -0x1.edea679fdf245p+1},
               0x1.02dbce1b7cae1p+6, 0x1.99a415f45e90cp-3},
        Golden{"lagrange", true,
               {0, 0x1.0d40f2e6a7087p+0, 0, 0, 0, 0, 0x1.c55c2aaf7fbb4p+1, 0, 0, 0, 0},
               0x1.07f37a46f5774p+6, 0x1.99a415f45e90cp-3}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar::validation
