#pragma once
// The two loads every model applies: the resisting moment on the crank and the gas force on the
// piston. Each is worked out as a value, then stored into the record as the models' statements
// store it.

#include <cmath>

#include "core/Math.h"
#include "core/SimState.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

// Ms at the stage time T: M0, or M0·sin(w0·T). It resists forward (counter-clockwise) rotation and
// enters the crank's equation with a minus sign.
inline double ResistingMomentAt(const SimState& s, MomentLaw law, double T) {
    return law == MomentLaw::Sinusoidal ? math::sin(s.w0 * T) * s.M0 : s.M0;
}

// Ms = M0 is a copy; the sinusoidal law's product is a statement of its own.
template <class Stores>
void StoreResistingMoment(SimState& s, MomentLaw law, double Ms) {
    s.Ms = s.M0;
    if (law == MomentLaw::Sinusoidal) Stores::assign(s.Ms, Ms);
}

// A two-stroke cycle, one working stroke per turn. The gas acts only while the crank pin is on the
// piston's side of the pivot (X1 > 0): turning forward, the quadrant after the dead centre (Y1 > 0)
// is the working stroke with the full Fr, the quadrant before it the compression with 0.2·Fr;
// turning backward both carry 0.2·Fr. On the axis itself (Y1 = 0) there is none. It pushes the
// piston towards the crank axis.
enum class GasStroke { None, Working, Compression };  // 0, 1, 2 in the record

inline GasStroke GasStrokeAt(double X1, double Y1, double w1) {
    if (X1 > 0 && Y1 > 0) return w1 >= 0 ? GasStroke::Working : GasStroke::Compression;
    if (X1 > 0 && Y1 < 0) return GasStroke::Compression;
    return GasStroke::None;
}

inline double GasForceOf(const SimState& s, GasStroke stroke) {
    switch (stroke) {
        case GasStroke::Working: return s.Fr;
        case GasStroke::Compression: return 0.2 * s.Fr;
        case GasStroke::None: break;
    }
    return 0;
}

// The caller has set Fg to 0. The full force is a copy of Fr, the compression share a product.
template <class Stores>
void StoreGasForce(SimState& s, GasStroke stroke, double Fg) {
    if (stroke == GasStroke::Working) s.Fg = Fg;
    else if (stroke == GasStroke::Compression) Stores::assign(s.Fg, Fg);
}

// The gas stroke of a state of the crank (fi1, w1), its pin formed as the models form it.
inline GasStroke GasStrokeOfCrank(const SimState& s, double fi1, double w1) {
    return GasStrokeAt(chk(math::cos(fi1) * s.L1), chk(math::sin(fi1) * s.L1), w1);
}

// The exact rigid models (virtual displacements, first kind) do not test the gas at each stage: the
// stroke of the state a step begins from holds over the whole step, so that the step integrates a
// smooth equation, and a step whose end lies in another stroke is split where the stroke changes
// (control/GasSwitchStep.h). The stroke held, as the record keeps it:
inline GasStroke HeldGasStroke(const SimState& s) { return static_cast<GasStroke>(static_cast<int>(s.Stroke)); }
inline void HoldGasStroke(SimState& s, GasStroke stroke) { s.Stroke = static_cast<int>(stroke); }

}  // namespace VENDRIMAR_NS
