// The exact rigid models' step with the gas switch located inside it; what and why in the header.

#include "control/GasSwitchStep.h"

#include <cfloat>

#include "control/RK4Step.h"
#include "control/StraightLineStep.h"
#include "core/Math.h"
#include "models/Loads.h"

namespace VENDRIMAR_NS {
namespace {

// The events one step locates at most; a step with more takes its rest in the last stroke reached.
constexpr int kMaxSwitches = 8;
constexpr int kMaxIterations = 100;

GasStroke StrokeOfY(const SimState& s) { return GasStrokeOfCrank(s, s.Y(1), s.Y(6)); }

// The quantities whose signs decide the stroke: the crank pin's X1 and Y1, and w1.
struct Switching {
    double X1, Y1, w1;
};
Switching SwitchingOfY(const SimState& s) {
    return {chk(math::cos(s.Y(1)) * s.L1), chk(math::sin(s.Y(1)) * s.L1), s.Y(6)};
}
enum class Quantity { X1, Y1, w1 };
double ValueOf(const Switching& q, Quantity which) {
    switch (which) {
        case Quantity::X1: return q.X1;
        case Quantity::Y1: return q.Y1;
        case Quantity::w1: break;
    }
    return q.w1;
}
// The side of its switch a value lies on, as GasStrokeAt reads it.
bool SideOf(double v, Quantity which) { return which == Quantity::w1 ? v >= 0 : v > 0; }

// A part of the step: its start state, the time of its first stage, its length.
struct Part {
    double y[Vec22::kSlots];
    double t, length;
};

// Steps the held stroke over `length` from the part's start; the new state is left in Y.
void StepPart(SimState& s, const Selections& sel, const Part& part, double length) {
    for (int k = 1; k <= s.N; ++k) s.Y(k) = part.y[k];
    s.h = length;
    s.Tn = part.t;
    RK4Stages(s, sel);
}

// Where in (0, length] the quantity, on its start side at 0 and on the other at length, crosses:
// the Illinois method on the states that held steps from the start reach. Returns a time at which
// the quantity is on the other side, within a few units of the last place of the crossing.
double Crossing(SimState& s, const Selections& quiet, const Part& part, double length, Quantity which,
                double atStart, double atEnd) {
    const bool startSide = SideOf(atStart, which);
    double lo = 0, hi = length, flo = atStart, fhi = atEnd;
    int kept = 0;  // which end stayed last: -1 lo, +1 hi
    for (int i = 0; i < kMaxIterations && hi - lo > 4 * DBL_EPSILON * length; ++i) {
        double t = hi - fhi * (hi - lo) / (fhi - flo);
        if (!(t > lo && t < hi)) t = lo + (hi - lo) / 2;
        if (!(t > lo && t < hi)) break;  // lo and hi are neighbours
        StepPart(s, quiet, part, t);
        const double f = ValueOf(SwitchingOfY(s), which);
        if (SideOf(f, which) == startSide) {
            lo = t, flo = f;
            if (kept == 1) fhi /= 2;
            kept = 1;
        } else {
            hi = t, fhi = f;
            if (kept == -1) flo /= 2;
            kept = -1;
        }
    }
    return hi;
}

// The earliest crossing of any switching quantity between the part's start and the end state a
// held step of its whole length reached; the length itself when none changed its side.
double EarliestSwitch(SimState& s, const Selections& quiet, const Part& part, const Switching& start,
                      const Switching& end) {
    double earliest = part.length;
    for (Quantity which : {Quantity::X1, Quantity::Y1, Quantity::w1}) {
        const double a = ValueOf(start, which), b = ValueOf(end, which);
        if (SideOf(a, which) == SideOf(b, which)) continue;
        const double t = Crossing(s, quiet, part, part.length, which, a, b);
        if (t < earliest) earliest = t;
    }
    return earliest;
}

bool SameForce(const SimState& s, GasStroke a, GasStroke b) { return GasForceOf(s, a) == GasForceOf(s, b); }

void SplitStep(SimState& s, const Selections& sel, double tn, double h) {
    Selections quiet = sel;  // the trial parts are no stages of the run
    quiet.stages = nullptr;
    Part part{};
    for (int k = 1; k <= s.N; ++k) part.y[k] = s.Y0(k);
    part.t = tn;
    part.length = h;
    for (int event = 0;; ++event) {
        const GasStroke held = HeldGasStroke(s);
        for (int k = 1; k <= s.N; ++k) s.Y(k) = part.y[k];
        const Switching start = SwitchingOfY(s);
        StepPart(s, quiet, part, part.length);
        if (event == kMaxSwitches || SameForce(s, StrokeOfY(s), held)) break;
        const double at = EarliestSwitch(s, quiet, part, start, SwitchingOfY(s));
        if (at >= part.length) break;  // on the step's end: the next step begins in the new stroke
        StepPart(s, sel, part, at);
        for (int k = 1; k <= s.N; ++k) part.y[k] = s.Y(k);
        part.t = part.t + at;
        part.length = part.length - at;
        HoldGasStroke(s, StrokeOfY(s));
    }
    // the last part once more, told to the stages' observer
    if (sel.stages) StepPart(s, sel, part, part.length);
    s.h = h;
    s.Tn = tn;
    set(s.T, s.Tn + s.h);
}

}  // namespace

void GasSwitchStep(SimState& s, const Selections& sel) {
    // a step that meets no switch and no fault: straight through, if it can be taken so
    if (!sel.stages && StraightLineStep(s, sel)) return;
    HoldGasStroke(s, StrokeOfY(s));
    const double h = s.h;
    Selections quiet = sel;
    quiet.stages = nullptr;
    RK4StepStatementByStatement(s, quiet);
    const bool crossed = s.Fr != 0 && !SameForce(s, StrokeOfY(s), HeldGasStroke(s));
    if (!crossed) {
        // an observed step is taken again for its observer
        if (sel.stages) {
            for (int k = 1; k <= s.N; ++k) s.Y(k) = s.Y0(k);
            RK4Stages(s, sel);
        }
        return;
    }
    SplitStep(s, sel, s.Tn, h);
}

}  // namespace VENDRIMAR_NS
