// Start: the window's boxes become a fresh initial state, the rigid mechanism at rest or turning,
// with undeformed joints whatever model the run integrates; then the run loop takes over.
// Nothing is rolled back on a failure: every field read or computed before it keeps its value.

#include "control/Start.h"

#include <cmath>

#include "control/RunSolver.h"
#include "control/ShowReadouts.h"
#include "core/BoxIO.h"
#include "core/Parameters.h"
#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"
#include "models/Kinematics.h"

namespace VENDRIMAR_NS {
namespace {


// Every box in the table's order; a bad one leaves the rows above it read and the rest unread.
void ReadParameters(SimState& s, WindowOps& win) {
    for (const Parameter& p : kParameters) {
        ReadParameter(s, win, p);
        if (p.key == "w0") s.w1 = s.w10;  // the crank's initial velocity, taken once w0 is read
    }
    s.fi1 = s.fi10;
}

void DeriveParameters(SimState& s) {
    s.N = 10;
    set(s.Lam, s.L1 / s.L2);
    set(s.J1, s.m1 * s.L1 * s.L1 / 3);
    set(s.J2, s.m2 * s.L2 * s.L2 / 12);
}

// The view's centimetres, without the shift by the crank length that the run's drawing applies.
void FirstScreenCoordinates(SimState& s) {
    set(s.x1s, s.X1 / s.Mx);
    set(s.y1s, s.Y1 / s.Mx);
    set(s.x2s, s.X2 / s.Mx);
    set(s.y2s, s.Y2 / s.Mx);
    set(s.x3s, s.X3 / s.Mx);
    s.y3s = 0;
}

void LoadState(SimState& s) {
    s.Y(1) = s.fi10;  // not fi1: the reference curve of the test mode has used it as a scratch cell
    s.Y(2) = s.fi2;
    s.Y(3) = s.X2;
    s.Y(4) = s.Y2;
    s.Y(5) = s.X3;
    s.Y(6) = s.w1;
    s.Y(7) = s.w2;
    s.Y(8) = s.VX2;
    s.Y(9) = s.VY2;
    s.Y(10) = s.VX3;
}

// The test rotor and the Lagrange model write only some of the derivatives, and the step advances
// the other slots with whatever an earlier run left there. A run that failed may have left some that
// are not finite; those would fail every later run of those models at its first step, so Start puts
// them at zero. Finite ones stay as they are.
void DropFailedDerivatives(SimState& s) {
    for (int k = 1; k <= 10; ++k)
        if (!std::isfinite(s.F(k))) s.F(k) = 0;
}

void ZeroAccumulators(SimState& s) {
    s.Tn = 0;
    s.Tsw = 0;
    s.E = 0;
    s.Fg = 0;
    s.Stroke = 0;
    s.F21X = 0;
    s.F21Y = 0;
    s.F23X = 0;
    s.F23Y = 0;
    s.MJ1 = 0;
    s.MJ2 = 0;
    s.StopReq = 0;
    s.Fj21X = 0;
    s.Fj21Y = 0;
    s.Fj23X = 0;
    s.Fj23Y = 0;
    s.PhiMax = 0;
}

}  // namespace

void Start(Sim& sim) {
    SimState& s = sim.s;
    try {
        ReadParameters(s, sim.win);
        DeriveParameters(s);
        RigidKinematics(s);
        set(s.E0, TotalEnergy(s));
        ShowStartReadouts(sim);
        FirstScreenCoordinates(s);
        // the grids go over the old pictures, so earlier runs stay visible beneath the new one
        DrawMechanismGrid(s, sim.Picture1);
        DrawChartGrid(sim.Picture2);
        if (!sim.win.optionValue(OptionButton::Option2))
            DrawReferenceCurve(s, sim.Picture2, sim.win.optionValue(OptionButton::Option5));
        LoadState(s);
        DropFailedDerivatives(s);
        ZeroAccumulators(s);
    } catch (const RunTimeError&) {
        sim.win.msgBox(kInputErrorMessage.text(), kTitle);
        return;
    }
    if (sim.updates) sim.updates->runStarted();
    RunSolver(sim);
}

}  // namespace VENDRIMAR_NS
