#pragma once
#include "control/StageObserver.h"
#include "core/SimState.h"
#include "core/WindowOps.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

// The option selections that decide which derivative routine runs and under which load law.
struct Selections {
    bool test = false;                  // Option1 "Тест"
    bool elastic = false;               // Option8, the elastic-joint model
    bool lagrange = false;              // Option9, the Lagrange model
    bool virtualDisplacements = false;  // Option10
    bool firstKind = false;             // Option11, which runs only with the four methods on
    bool allMethods = false;  // the four methods switched on: Option10 and Option11 run models of their own
    MomentLaw moment = MomentLaw::Constant;  // Option4 "Ms=M0*Sin(w0*T)" selected: Sinusoidal
    StageObserver* stages = nullptr;  // told of every evaluation of a step; no window option
};

// The selections as the window shows them now.
Selections ReadSelections(WindowOps& win);

// The rigid models of one coordinate, whose rod and piston the run loop places by the rigid
// kinematics after every step: the Lagrange model and, with the four methods on, the virtual
// displacements.
inline bool CrankCarriesTheModel(const Selections& sel) {
    return !sel.test && (sel.lagrange || (sel.allMethods && sel.virtualDisplacements));
}

// The derivative routine of the mode and method selected: the one place that knows which model runs.
// With the four methods on, Option10 runs the virtual-displacements model and Option11 the model of
// Lagrange's equations of the first kind; with them off, neither option can be selected.
void EvalDerivatives(SimState& s, const Selections& sel);

}  // namespace VENDRIMAR_NS
