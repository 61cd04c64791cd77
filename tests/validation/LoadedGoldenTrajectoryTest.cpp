// Golden trajectories under load: the final state of one fixed elastic run and one fixed Lagrange run
// with the gas force on the piston and the sinusoidal resisting moment on the crank, compared bit
// for bit, beside the unloaded goldens. The values were recorded once from a real run of this build
// (g++ 12, x86-64, -ffp-contract=off, RelWithDebInfo); any changed bit fails here and must be
// explained before the values are recorded anew. The elastic run's values were recorded anew with the
// program's own mathematical functions (core/Math.h), as in GoldenTrajectoryTest.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "validation/GoldenBits.h"
#include "validation/ModelRun.h"

namespace vendrimar::validation {
namespace {

using enum TextBox;

struct LoadedGolden {
    const char* name;
    bool lagrange;
    double Y[11];  // slots 1..10 at the end of the run
    double E, T;
    double Fg, Ms;  // the loads of the last evaluation: the gas force, the resisting moment
};

void PrintTo(const LoadedGolden& g, std::ostream* os) { *os << g.name; }

class LoadedGoldenTrajectoryTest : public ::testing::TestWithParam<LoadedGolden> {};

// From the defaults with w10 = 10 rad/s, a gas force of 300 N and the moment 5·sin(7·T) N·m: 200
// updates of 100 steps (0.2 s), then Stop's extra step. The gas has worked on the piston through
// the first working stroke (the energy is about 430 J against 65 J at Start) and is off at the end.
TEST_P(LoadedGoldenTrajectoryTest, FinalStateIsBitForBitTheRecordedOne) {
    const LoadedGolden& g = GetParam();
    testing::Harness t;
    t.setText(Text7, "10");
    t.setText(Text17, "300");
    t.setText(Text8, "5");
    t.setText(Text9, "7");
    t.win.select(OptionButton::Option4);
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
    ExpectBits("Fg", s.Fg, g.Fg);
    ExpectBits("Ms", s.Ms, g.Ms);
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, LoadedGoldenTrajectoryTest,
    ::testing::Values(
        LoadedGolden{"elastic_gas_sine", false,
                     {0, 0x1.ee96b1ad5494p+0, -0x1.f2697592efb05p-2, 0x1.0f9ae01798b83p-1,
                      0x1.def6d78424bc5p-2, 0x1.6a1286dc01166p+0, 0x1.e8adc4bcbd832p+3,
                      0x1.86c461c34eb89p+1, -0x1.9b742a49a9af3p+3, -0x1.5962dfdd364d7p+1,
                      -0x1.6dc280aec47a6p+3},
                     0x1.b707add7db25cp+8, 0x1.99a415f45e90cp-3, 0, 0x1.3b59fd8b6c7b9p+2},
        LoadedGolden{"lagrange_gas_sine", true,
                     {0, 0x1.f354fd8c7e3d3p+0, 0, 0, 0, 0, 0x1.e56c658d9773ap+3, 0, 0, 0, 0},
                     0x1.a74d14cd14b0cp+8, 0x1.99a415f45e90cp-3, 0, 0x1.3b59fd8b6c7b9p+2}),
    [](const ::testing::TestParamInfo<LoadedGolden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar::validation
