#pragma once
// The Runge-Kutta step and the derivative routines as the program made them statement by statement,
// frozen here as the reference for what a fault leaves: every statement that computes a real stores
// its result and then tests it, every loop goes slot by slot on the record's own counters, nothing
// is kept in a local across a statement. Any faster step of the program must leave the record
// exactly as this one does, after a fault as after a clean step. The exact rigid models hold the gas
// stroke of the step's start; a step of theirs that ends in another gas force the program splits,
// which this reference does not.

#include <functional>

#include "core/SimState.h"

namespace vendrimar::reference {

struct Selections {
    bool test = false, elastic = false, lagrange = false, virtualDisplacements = false;
    bool sinusoidalMoment = false;
    bool allMethods = false;  // the virtual displacements' exact model instead of the reuse
    bool firstKind = false;   // Lagrange's equations of the first kind, with the four methods on
};

// Where the step was when it stopped: the stage (1 to 4) and what it was doing.
struct Progress {
    enum Phase { TimeBase, Derivatives, Increments, WeightedSum, Done };
    int stage = 0;
    Phase phase = TimeBase;
    // called as each stage's derivatives begin, with the record as they find it
    std::function<void(const SimState&, int stage)> atDerivatives;
};

void RK4Step(SimState& s, const Selections& sel, Progress& progress);

}  // namespace vendrimar::reference
