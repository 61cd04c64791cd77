// Every row of the method table, through the paths that read it: a set-up naming the method selects
// its option alone (and the four methods with a further one), reads back as that method, runs the
// row's model with the row's kinematics, and its data table names the row's caption.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "control/EvalDerivatives.h"
#include "control/Load.h"
#include "control/Start.h"
#include "lesson/DataTable.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/RunRecording.h"
#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

LessonSetUp SetUpOf(const MethodDef& d) {
    LessonSetUp s = DefaultSetUp();
    s.method = d.method;
    return s;
}

// Every row has its derivative routine; only a further method has one for while the four are off.
TEST(MethodTable, EveryRowHasItsRoutines) {
    for (const MethodDef& d : kMethods) {
        EXPECT_NE(d.derivatives, nullptr) << d.word;
        if (d.whileFurtherOff != nullptr) EXPECT_TRUE(d.further) << d.word;
    }
}

TEST(MethodTable, EveryRowSelectsItsOptionAloneAndReadsBack) {
    for (const MethodDef& d : kMethods) {
        HeadlessWindow window;
        window.apply(SetUpOf(d));
        for (const MethodDef& other : kMethods)
            EXPECT_EQ(window.optionValue(other.option), other.method == d.method) << d.word << " / " << other.word;
        EXPECT_EQ(window.allMethods(), d.further) << d.word;
        EXPECT_EQ(ReadSetUp(window).method, d.method) << d.word;
        const Selections sel = ReadSelections(window);
        EXPECT_EQ(RunningMethod(sel), &d) << d.word;
        EXPECT_EQ(CrankCarriesTheModel(sel), d.state == StateLayout::Crank) << d.word;
    }
}

// A short run of each row: the crank-only models leave slots 2..5 where Start put them and place the
// piston by the rigid kinematics; the others integrate them. The data table names the row's caption
// and has the violation column for a model of multipliers alone.
TEST(MethodTable, EveryRowRunsItsModelAndNamesItsCaption) {
    for (const MethodDef& d : kMethods) {
        HeadlessWindow window;
        window.apply(SetUpOf(d));
        HeadlessSurface mechanismView(kMechanismViewWidth, kMechanismViewHeight);
        HeadlessSurface oscillogram(kOscillogramWidth, kOscillogramHeight);
        Sim sim(window, mechanismView, oscillogram);
        RunRecording recording(window);
        sim.updates = &recording;
        Load(sim);
        SimState started;
        int updates = 0;
        window.onPump = [&] {
            if (updates++ == 0) started = sim.s;
            return sim.s.T < 0.05;
        };
        Start(sim);
        ASSERT_TRUE(window.messages.empty()) << d.word << ": " << window.messages.front();
        const SimState& s = sim.s;
        ASSERT_GT(updates, 1) << d.word;
        EXPECT_NE(s.Y(1), started.Y(1)) << d.word;
        if (d.state == StateLayout::Crank) {
            EXPECT_EQ(s.Y(5), started.Y(5)) << d.word;
            const double rod = std::sqrt(s.L2 * s.L2 - s.Y1 * s.Y1);
            EXPECT_NEAR(s.X3, s.X1 + rod, 1e-12) << d.word;
        } else {
            EXPECT_NE(s.Y(5), started.Y(5)) << d.word;
        }

        std::ostringstream csv;
        WriteCsv(csv, recording);
        EXPECT_NE(csv.str().find(";" + std::string(d.tableCaption) + ";"), std::string::npos) << d.word;
        EXPECT_EQ(csv.str().find("нарушение связей") != std::string::npos, d.forces == ForcesFormed::Multipliers)
            << d.word;
    }
}

}  // namespace
}  // namespace vendrimar::lesson
