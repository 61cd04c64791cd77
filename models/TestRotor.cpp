// The test rotor: crank and flywheel as one rigid rotor about the crank axis, braked by Ms alone
// (no gravity, no rod, no piston), J·fi1'' = −Ms. Its exact solution is drawn beside the integrated
// points, so the user can judge the integrator.

#include "models/Models.h"

namespace VENDRIMAR_NS {

void Diffur0(SimState& s, MomentLaw law) {
    ResistingMoment(s, law);
    s.F(1) = s.Y(6);
    set(s.F(6), -s.Ms / chk(s.J1 + s.J4));
}

}  // namespace VENDRIMAR_NS
