#include "control/EvalDerivatives.h"

namespace VENDRIMAR_NS {

Selections ReadSelections(WindowOps& win) {
    Selections sel;
    sel.test = win.optionValue(OptionButton::Option1);
    for (const MethodDef& d : kMethods)
        if (win.optionValue(d.option)) sel.methods |= MethodBit(d.method);
    sel.allMethods = win.allMethods();
    sel.moment = win.optionValue(OptionButton::Option4) ? MomentLaw::Sinusoidal : MomentLaw::Constant;
    return sel;
}

namespace {

// The routine a selected method runs: its row's, or while the four methods are off a further one's.
DerivativeRoutine RoutineOf(const MethodDef& d, const Selections& sel) {
    return sel.runs(d.method) ? d.derivatives : d.whileFurtherOff;
}

}  // namespace

const MethodDef* RunningMethod(const Selections& sel) {
    for (const MethodDef& d : kMethods)
        if (sel.selected(d.method) && RoutineOf(d, sel)) return &d;
    return nullptr;
}

bool CrankCarriesTheModel(const Selections& sel) {
    for (const MethodDef& d : kMethods)
        if (sel.runs(d.method) && d.state == StateLayout::Crank) return true;
    return false;
}

bool TracksConstraintViolation(const Selections& sel) {
    for (const MethodDef& d : kMethods)
        if (sel.runs(d.method) && d.forces == ForcesFormed::Multipliers) return true;
    return false;
}

bool LocatesTheGasSwitch(const Selections& sel) {
    if (sel.test) return false;
    for (const MethodDef& d : kMethods)
        if (sel.runs(d.method) && d.gasSwitchLocated) return true;
    return false;
}

void EvalDerivatives(SimState& s, const Selections& sel) {
    if (sel.test) {
        Diffur0(s, sel.moment);
        return;
    }
    for (const MethodDef& d : kMethods) {
        if (!sel.selected(d.method)) continue;
        if (const DerivativeRoutine routine = RoutineOf(d, sel)) routine(s, sel.moment);
    }
}

}  // namespace VENDRIMAR_NS
