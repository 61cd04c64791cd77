#include "graphics/MechanismView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "fakes/RecordingSurface.h"
#include "graphics/DrawOps.h"

namespace vendrimar {
namespace {

using testing::circleOp;
using testing::DrawOp;
using testing::expectOps;
using testing::lineOp;
using testing::scaleOp;

constexpr Colour kRed = RGB(250, 0, 0);
constexpr Colour kCyan = RGB(0, 250, 250);
constexpr Colour kYellow = RGB(250, 250, 0);
constexpr Colour kGreen = RGB(0, 200, 0);
constexpr Colour kBlue = RGB(0, 0, 250);
constexpr Colour kDarkBlue = RGB(0, 0, 180);
constexpr Colour kGrey = RGB(200, 200, 200);
constexpr Colour kErase = kEraseColour;

struct MechanismViewTest : ::testing::Test {
    // the default mechanism (L1 = 1 m, L2 = 2 m) in its rigid position for fi1 = 0, Mx = 0.5 m/cm
    void rigidAtZero() {
        s.L1 = 1;
        s.Mx = 0.5;
        s.MF = 10;
        s.X1 = 1, s.Y1 = 0, s.X2 = 2, s.Y2 = 0, s.X3 = 3, s.Y3 = 0;
    }
    // what Start leaves for the first update: the pins unshifted, the force tips of an earlier run
    void asStartLeftIt() {
        s.x1s = 2, s.y1s = 0, s.x2s = 4, s.y2s = 0, s.x3s = 6, s.y3s = 0;
        s.xF21 = 2.5, s.yF21 = 0.75, s.xF23 = 5, s.yF23 = -1;
    }
    std::vector<DrawOp> opsSince(size_t first) const {
        return {view.ops.begin() + static_cast<std::ptrdiff_t>(first), view.ops.end()};
    }

    testing::RecordingSurface view, chart;
    SimState s;
};

TEST_F(MechanismViewTest, GridIs242FullLengthSegmentsThenTheGreyAxes) {
    DrawMechanismGrid(s, view);

    ASSERT_EQ(view.ops.size(), 1u + 242u + 2u);
    EXPECT_EQ(view.ops[0], scaleOp(-5, 5, 5, -5));
    // the loops start at I = J = -5: a horizontal then a vertical segment, each corner to corner
    EXPECT_EQ(view.ops[1], lineOp(5, -5, -5, -5, kColour1));
    EXPECT_EQ(view.ops[2], lineOp(-5, 5, -5, -5, kColour1));

    // together the segments cover every full line x = k and y = k of the view
    std::set<std::pair<char, int>> fullLines;
    for (size_t k = 1; k <= 242; ++k) {
        const DrawOp& op = view.ops[k];
        ASSERT_EQ(op.kind, DrawOp::Line);
        ASSERT_EQ(op.colour, kColour1);
        if (op.y1 == op.y2 && std::abs(op.x1 - op.x2) == 10) fullLines.insert({'y', int(op.y1)});
        if (op.x1 == op.x2 && std::abs(op.y1 - op.y2) == 10) fullLines.insert({'x', int(op.x1)});
    }
    EXPECT_EQ(fullLines.size(), 22u);

    EXPECT_EQ(view.ops[243], lineOp(-5, 0, 5, 0, kGrey));
    EXPECT_EQ(view.ops[244], lineOp(0, -5, 0, 5, kGrey));
    EXPECT_EQ(s.I, 6);
    EXPECT_EQ(int(s.J), 6);
    EXPECT_TRUE(chart.ops.empty());
}

// The first update of a run erases at the unshifted pins Start stored and at the old force tips,
// then draws the default mechanism: pivot (-2, 0), crank pin at the centre, rod centre (2, 0),
// piston pin (4, 0) with its rectangle from 3.5 to 4.5 and -0.3 to 0.3; forces zero.
TEST_F(MechanismViewTest, FirstUpdateErasesThirteenAtStartCoordinatesThenDrawsFourteen) {
    rigidAtZero();
    asStartLeftIt();

    DrawMechanism(s, view);

    const float r = 0.1f;
    expectOps(view.ops, {
        circleOp(2, 0, r, kErase), circleOp(4, 0, r, kErase), circleOp(6, 0, r, kErase),
        lineOp(5.5f, 0.3f, 6.5f, 0.3f, kErase), lineOp(5.5f, -0.3f, 6.5f, -0.3f, kErase),
        lineOp(5.5f, 0.3f, 5.5f, -0.3f, kErase), lineOp(6.5f, 0.3f, 6.5f, -0.3f, kErase),
        lineOp(6, 0, 2, 0, kErase),                       // rod
        lineOp(-2, 0, 2, 0, kErase),                      // crank, from the pivot of the scale now
        lineOp(2.5f, 0, 2, 0, kErase), lineOp(2, 0.75f, 2, 0, kErase),
        lineOp(5, 0, 6, 0, kErase), lineOp(6, -1, 6, 0, kErase),

        circleOp(-2, 0, r, kRed), circleOp(0, 0, r, kRed), circleOp(4, 0, r, kRed),
        circleOp(2, 0, r, kRed),
        lineOp(3.5f, 0.3f, 4.5f, 0.3f, kCyan), lineOp(3.5f, -0.3f, 4.5f, -0.3f, kCyan),
        lineOp(3.5f, 0.3f, 3.5f, -0.3f, kCyan), lineOp(4.5f, 0.3f, 4.5f, -0.3f, kCyan),
        lineOp(4, 0, 0, 0, kYellow),
        lineOp(-2, 0, 0, 0, kGreen),
        lineOp(0, 0, 0, 0, kBlue), lineOp(0, 0, 0, 0, kDarkBlue),
        lineOp(4, 0, 4, 0, kBlue), lineOp(4, 0, 4, 0, kDarkBlue),
    });
    EXPECT_EQ(s.x1s, 0);
    EXPECT_EQ(s.x2s, 2);
    EXPECT_EQ(s.x3s, 4);
    EXPECT_EQ(s.xF21, s.x1s);  // zero forces: the tips sit on the pins
    EXPECT_EQ(s.yF23, s.y3s);
}

// With the scale unchanged, an update erases exactly what the one before drew, the pivot excepted.
TEST_F(MechanismViewTest, NextUpdateErasesThePreviousFigure) {
    rigidAtZero();
    s.X1 = 0.625, s.Y1 = 0.75, s.X2 = 1.875, s.Y2 = 0.375, s.X3 = 2.75;
    s.F21X = 12.5, s.F21Y = -7.5, s.F23X = -3, s.F23Y = 25;
    DrawMechanism(s, view);
    const std::vector<DrawOp> drawn = opsSince(13);

    s.X1 = -1, s.Y1 = 0, s.X2 = 0, s.X3 = 1;
    DrawMechanism(s, view);
    std::vector<DrawOp> erased = opsSince(27);
    erased.resize(13);

    // erase order: pin, rod centre, piston pin; draw order: pivot, pin, piston pin, rod centre
    const int drawnIndexOfErased[] = {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int k = 0; k < 13; ++k) {
        DrawOp expected = drawn[static_cast<size_t>(drawnIndexOfErased[k])];
        expected.colour = kErase;
        EXPECT_EQ(erased[static_cast<size_t>(k)], expected) << "erase operation " << k;
    }
    // the force components start at their pins: crank pin (-0.75, 1.5), piston pin (3.5, 0)
    EXPECT_EQ(drawn[10], lineOp(0.5f, 1.5f, -0.75f, 1.5f, kBlue));
    EXPECT_EQ(drawn[11], lineOp(-0.75f, 0.75f, -0.75f, 1.5f, kDarkBlue));
    EXPECT_EQ(drawn[13], lineOp(3.5f, 2.5f, 3.5f, 0, kDarkBlue));
}

// A new Mx during a run: the old figure is erased where it was, but the crank from the new pivot.
TEST_F(MechanismViewTest, ChangedScaleErasesTheCrankFromTheNewPivot) {
    rigidAtZero();
    DrawMechanism(s, view);
    s.Mx = 0.25;
    DrawMechanism(s, view);
    EXPECT_EQ(view.ops[27 + 8], lineOp(-4, 0, 0, 0, kErase));
    EXPECT_EQ(view.ops[27 + 13], circleOp(-4, 0, 0.1f, kRed));
}

TEST_F(MechanismViewTest, ZeroLengthScaleFailsAtTheErasedCrank) {
    rigidAtZero();
    asStartLeftIt();
    s.Mx = 0;
    try {
        DrawMechanism(s, view);
        FAIL() << "no error";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Arithmetic);
    }
    EXPECT_EQ(view.ops.size(), 8u);  // three circles, the piston and the rod stay drawn
    EXPECT_EQ(s.x1s, 2);             // the new coordinates were never reached
}

TEST_F(MechanismViewTest, ZeroForceScaleFailsAtTheFirstForceTip) {
    rigidAtZero();
    s.MF = 0;
    try {
        DrawMechanism(s, view);
        FAIL() << "no error";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Arithmetic);
    }
    EXPECT_EQ(view.ops.size(), 13u + 10u);  // the mechanism is drawn, its forces are not
    EXPECT_TRUE(std::isnan(s.xF21));        // 0 / 0 stored by its statement
    EXPECT_EQ(s.yF21, 0);
}

// A position a double holds but a float cannot fails at its first drawing, not in its statement.
TEST_F(MechanismViewTest, CoordinateBeyondSinglePrecisionIsADrawingError) {
    rigidAtZero();
    s.X1 = 1e39;
    try {
        DrawMechanism(s, view);
        FAIL() << "no error";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Drawing);
    }
    EXPECT_EQ(view.ops.size(), 13u + 1u);  // erased, and the pivot drawn
    EXPECT_EQ(s.x3s, 4);                   // every new coordinate was stored
}

TEST_F(MechanismViewTest, TestRotorMovesItsMarkerAboutTheCentre) {
    s.L1 = 1, s.Mx = 0.5;
    s.x1s = 4, s.y1s = 0;
    s.x2s = 7, s.xF21 = 9;
    s.X1 = 0, s.Y1 = 1;  // fi1 = π/2

    DrawTestRotor(s, view);

    expectOps(view.ops, {circleOp(4, 0, 0.1f, kErase), circleOp(0, 2, 0.1f, kColour1),
                         circleOp(0, 0, 2, kColour1)});
    EXPECT_EQ(s.x1s, 0);
    EXPECT_EQ(s.y1s, 2);
    EXPECT_EQ(s.x2s, 7);  // nothing but the crank pin moves
    EXPECT_EQ(s.xF21, 9);
}

}  // namespace
}  // namespace vendrimar
