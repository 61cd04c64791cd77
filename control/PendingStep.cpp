#include "control/PendingStep.h"

#include "control/RK4Step.h"
#include "control/StraightLineStep.h"

namespace VENDRIMAR_NS {
namespace {

bool SameSelections(const Selections& a, const Selections& b) {
    return a.test == b.test && a.elastic == b.elastic && a.lagrange == b.lagrange &&
           a.virtualDisplacements == b.virtualDisplacements && a.moment == b.moment;
}

}  // namespace

bool PendingStep::take(SimState& s, const Selections& sel, const AngleTrig* crank) {
    // a pending step of other selections wrote other fields, which this one would not write over
    if (pending_ && !SameSelections(sel, sel_)) return false;
    const double Tn = s.Tn, X1 = s.X1, Y1 = s.Y1, L2x = s.L2x, fi2 = s.fi2;
    if (!StraightLineStep<RecordWrites::ForTheNextStep>(s, sel, crank)) return false;
    pending_ = true;
    sel_ = sel;
    Tn_ = Tn, X1_ = X1, Y1_ = Y1, L2x_ = L2x, fi2_ = fi2;
    return true;
}

bool PendingStep::complete(SimState& s) {
    if (!pending_) return false;
    pending_ = false;
    // the record as the step found it, in all that the step reads
    for (int k = 1; k <= 10; ++k) s.Y.unchecked(k) = s.Y0.unchecked(k);
    s.Tn = Tn_, s.X1 = X1_, s.Y1 = Y1_, s.L2x = L2x_, s.fi2 = fi2_;
    RK4Step(s, sel_);
    return true;
}

}  // namespace VENDRIMAR_NS
