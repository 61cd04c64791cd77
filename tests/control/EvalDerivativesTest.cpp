// EvalDerivatives: the selections alone decide which derivative routine runs, and under which law.

#include "control/EvalDerivatives.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Math.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

// Marks a simulation state with sentinel values, calls EvalDerivatives once on it, and infers from
// the marks that changed which derivative routine ran. A second test tells the two moment laws
// apart by the Ms they leave. The last one sets option buttons in the fake window and checks the
// selections that ReadSelections makes of them.
enum class Routine { Diffur0, Diffur1, Diffur2, Diffur3, None };

// Marks in fields that only some routines write: which of them changed tells which routine ran.
struct Marked {
    Marked() {
        SimState& s = t.s;
        // L2 > L1 keeps L2² − Y1² positive at any crank angle; at fi1 = 0.3 it is 4 − sin²(0.3),
        // about 3.91.
        s.m1 = 1, s.m2 = 2, s.m3 = 3, s.L1 = 1, s.L2 = 2, s.Lam = 0.5;
        s.J1 = 1.0 / 3, s.J2 = 2.0 / 3, s.kF = 1e9, s.kj = 1e4, s.N = 10;
        // w0·T = 1 separates the laws: the constant one gives Ms = 2, the sinusoidal one 2·sin(1),
        // about 1.68. Neither can reach the mark −7, since |Ms| stays within M0.
        s.M0 = 2, s.w0 = 10, s.T = 0.1;
        s.Y(1) = 0.3, s.Y(6) = 1;
        s.Jpr = 5, s.Jd = 0;  // what Diffur3 reuses
        s.Ms = -7;       // written by every routine but Diffur3
        s.XA2 = -123;    // by the elastic model alone
        s.F(2) = -5;     // by all but the test rotor
    }
    // The order of the tests matters: a changed XA2 decides at once, whatever the routine did to
    // the other marks.
    Routine ran() const {
        const SimState& s = t.s;
        if (s.XA2 != -123) return Routine::Diffur1;
        if (s.Jpr != 5) return Routine::Diffur2;
        if (s.Ms != -7 && s.F(2) == -5) return Routine::Diffur0;
        if (s.Ms == -7 && s.F(2) != -5) return Routine::Diffur3;
        // An untouched state ends here, with Ms still −7 and F(2) still −5.
        return Routine::None;
    }
    testing::Harness t;
};

struct Case {
    const char* name;
    Selections sel;
    Routine expected;
};

TEST(EvalDerivatives, RunsTheRoutineTheSelectionsName) {
    const Case cases[] = {
        {"elastic", {.methods = MethodBit(Method::Elastic)}, Routine::Diffur1},
        {"Lagrange", {.methods = MethodBit(Method::Lagrange)}, Routine::Diffur2},
        {"virtual displacements", {.methods = MethodBit(Method::VirtualDisplacements)}, Routine::Diffur3},
        {"test mode with the elastic method", {.test = true, .methods = MethodBit(Method::Elastic)}, Routine::Diffur0},
        {"test mode with the Lagrange method", {.test = true, .methods = MethodBit(Method::Lagrange)}, Routine::Diffur0},
        {"no method", {}, Routine::None},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so that marks overwritten by one routine cannot decide the
        // next case.
        Marked m;
        EvalDerivatives(m.t.s, c.sel);
        EXPECT_EQ(m.ran(), c.expected) << c.name;
    }
}

TEST(EvalDerivatives, PassesTheMomentLawOn) {
    for (const bool test : {true, false}) {
        Marked constant, sinusoidal;
        EvalDerivatives(constant.t.s, {.test = test, .methods = MethodBit(Method::Elastic), .moment = MomentLaw::Constant});
        EvalDerivatives(sinusoidal.t.s, {.test = test, .methods = MethodBit(Method::Elastic), .moment = MomentLaw::Sinusoidal});
        EXPECT_EQ(constant.t.s.Ms, 2) << test;
        EXPECT_EQ(sinusoidal.t.s.Ms, math::sin(10 * 0.1) * 2) << test;
    }
}

TEST(ReadSelections, TakesEachFromItsOption) {
    testing::Harness t;  // the window's defaults: solution, elastic, Ms=M0
    Selections sel = ReadSelections(t.win);
    EXPECT_FALSE(sel.test);
    EXPECT_TRUE(sel.selected(Method::Elastic));
    EXPECT_FALSE(sel.selected(Method::Lagrange));
    EXPECT_FALSE(sel.selected(Method::VirtualDisplacements));
    EXPECT_EQ(sel.moment, MomentLaw::Constant);

    using enum OptionButton;
    t.win.select(Option1);
    t.win.select(Option9);
    t.win.select(Option4);
    // The selections are a copy taken at the call, so they must be read again after the clicks.
    sel = ReadSelections(t.win);
    EXPECT_TRUE(sel.test);
    // The methods are a set of bits, so the old method's bit is checked to be gone as well as the
    // new one present.
    EXPECT_FALSE(sel.selected(Method::Elastic));
    EXPECT_TRUE(sel.selected(Method::Lagrange));
    EXPECT_EQ(sel.moment, MomentLaw::Sinusoidal);

    t.win.select(Option10);
    EXPECT_TRUE(ReadSelections(t.win).selected(Method::VirtualDisplacements));
}

}  // namespace
}  // namespace vendrimar
