#pragma once
// The test rotor: crank and flywheel as one rigid rotor about the crank axis, braked by Ms alone
// (no gravity, no rod, no piston), J·fi1'' = −Ms. Its exact solution is drawn beside the integrated
// points, so the user can judge the integrator.

#include "core/SimState.h"
#include "models/Loads.h"

namespace VENDRIMAR_NS {

// What one evaluation leaves in the record: Ms, F(1) and F(6).
struct RotorEvaluation {
    double Ms;
    double inertia;  // J1 + J4, the denominator: a fault in it would leave F(6) finite
    double F[11];    // slots 1..10, of which the rotor writes 1 and 6
};

inline void EvaluateRotor(const SimState& s, const double* y, double T, MomentLaw law, RotorEvaluation& e) {
    e.Ms = ResistingMomentAt(s, law, T);
    e.F[1] = y[6];
    e.inertia = s.J1 + s.J4;
    e.F[6] = -e.Ms / e.inertia;
}

template <class Stores>
void StoreRotor(SimState& s, const RotorEvaluation& e, MomentLaw law) {
    StoreResistingMoment<Stores>(s, law, e.Ms);
    s.F.unchecked(1) = e.F[1];
    Stores::test(e.inertia);
    Stores::assign(s.F.unchecked(6), e.F[6]);
}

}  // namespace VENDRIMAR_NS
