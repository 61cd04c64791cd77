#include "control/PendingStep.h"

#include "control/RK4Step.h"

namespace VENDRIMAR_NS {

bool PendingStep::complete(SimState& s) {
    if (!pending_) return false;
    pending_ = false;
    // the record as the step found it, in all that the step reads
    for (int k = 1; k <= 10; ++k) s.Y.unchecked(k) = s.Y0.unchecked(k);
    s.Tn = start_.Tn;
    if (start_.crankPinKept) s.X1 = start_.X1, s.Y1 = start_.Y1, s.L2x = start_.L2x, s.fi2 = start_.fi2;
    RK4Step(s, sel_);
    return true;
}

}  // namespace VENDRIMAR_NS
