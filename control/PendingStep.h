#pragma once
#include "control/EvalDerivatives.h"
#include "control/StraightLineStep.h"
#include "core/SimState.h"
#include "models/AngleTrig.h"

namespace VENDRIMAR_NS {

// A clean step whose record is written only in part, for the run loop's passes between two screen
// updates: they read the new state and nothing else the step leaves, while writing the whole record
// costs about a tenth of the step. The step writes Y, Y0, Tn (and the Lagrange model's crank pin
// and rod, which its next step reads); complete() writes the rest, the stage increments K1..K4, the
// stage time T, F and the last evaluation's quantities, by taking the same step again from Y0, the
// same arithmetic on the same values, so the record is then bit for bit the one the step would have
// left. The caller completes the record before anything else reads it or writes into it: before a
// screen update, on any error, when the run ends, and before a step taken otherwise.
class PendingStep {
public:
    // Takes the step so and returns true; or returns false with the record and this left as they
    // were, when the step must be taken otherwise (a fault, N other than 10, no single model
    // selected, or other selections than those of a step still pending).
    bool take(SimState& s, const Selections& sel, const AngleTrig* crank) {
        // a pending step of other selections wrote other fields, which this one would not write over
        if (pending_ && !sameSelections(sel)) return false;
        // the rotor's idle slots are worked out once for all the steps left pending: none of those
        // steps writes F, and h changes only where the record is completed
        if (!pending_ && sel.test) idle_ = RotorIdleSlots::of(s);
        if (!StraightLineStep<RecordWrites::ForTheNextStep>(s, sel, crank, &start_, sel.test ? &idle_ : nullptr))
            return false;
        if (pending_) return true;  // its selections are already those
        pending_ = true;
        sel_ = sel;
        return true;
    }

    // Writes the rest of the record of the step still pending, if any; false if there was none.
    // Each field the step writes then holds its value, whatever was stored there meanwhile.
    bool complete(SimState& s);

    bool pending() const { return pending_; }

private:
    bool sameSelections(const Selections& sel) const {
        return sel.test == sel_.test && sel.elastic == sel_.elastic && sel.lagrange == sel_.lagrange &&
               sel.virtualDisplacements == sel_.virtualDisplacements && sel.moment == sel_.moment;
    }

    bool pending_ = false;
    Selections sel_;
    StepStart start_;  // what the step read that the run loop's pass writes over
    RotorIdleSlots idle_{};  // the test rotor's, from the first step left pending
};

}  // namespace VENDRIMAR_NS
