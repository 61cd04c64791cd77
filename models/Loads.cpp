// The two loads every model applies: the resisting moment on the crank and the gas force on the piston.

#include <cmath>

#include "models/Models.h"

namespace VENDRIMAR_NS {

// Ms resists forward (counter-clockwise) rotation: it enters the crank's equation with a minus sign.
void ResistingMoment(SimState& s, MomentLaw law) {
    s.Ms = s.M0;
    if (law == MomentLaw::Sinusoidal) set(s.Ms, std::sin(s.w0 * s.T) * s.M0);
}

// A two-stroke cycle, one working stroke per turn. The gas acts only while the crank pin is on the
// piston's side of the pivot (X1 > 0): turning forward, the quadrant after the dead centre (Y1 > 0)
// is the working stroke with the full Fr, the quadrant before it the compression with 0.2·Fr;
// turning backward both carry 0.2·Fr. On the axis itself (Y1 = 0) there is none. The caller has
// set Fg to 0; it pushes the piston towards the crank axis.
void GasForce(SimState& s) {
    if (s.X1 > 0 && s.Y1 > 0) {
        if (s.w1 >= 0) s.Fg = s.Fr;
        else set(s.Fg, 0.2 * s.Fr);
    } else if (s.X1 > 0 && s.Y1 < 0) {
        set(s.Fg, 0.2 * s.Fr);
    }
}

}  // namespace VENDRIMAR_NS
