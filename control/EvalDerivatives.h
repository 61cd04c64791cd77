#pragma once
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
    MomentLaw moment = MomentLaw::Constant;  // Option4 "Ms=M0*Sin(w0*T)" selected: Sinusoidal
};

// The selections as the window shows them now.
Selections ReadSelections(WindowOps& win);

// The derivative routine of the mode and method selected: the one place that knows which model runs.
void EvalDerivatives(SimState& s, const Selections& sel);

}  // namespace VENDRIMAR_NS
