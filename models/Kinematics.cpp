// The rigid slider-crank: with the rod taken as rigid and the piston on the x axis, the crank angle
// fi1 and its velocity w1 fix every position and velocity. The crank pin is at L1·(cos fi1, sin fi1);
// the rod's far end stays on y = 0, so its horizontal projection is L2x = sqrt(L2² − Y1²), its angle
// fi2 = atan(−Y1 / L2x), and differentiating L2·sin fi2 = −Y1 gives w2 = −Lam·w1·cos fi1 / cos fi2.
// Also the energy of those fields, and the named copies of the state vector that every model reads.

#include <cmath>

#include "core/CrankSines.h"
#include "core/Math.h"
#include "models/Kinematics.h"

namespace VENDRIMAR_NS {

void RigidKinematics(SimState& s) {
    const auto [sine, cosine] = CrankSineCosine(s.fi1);
    set(s.X1, cosine * s.L1);
    set(s.Y1, sine * s.L1);
    set(s.VX1, -s.w1 * s.L1 * sine);
    set(s.VY1, s.w1 * s.L1 * cosine);
    RigidKinematicsFromRod(s);
}

void RigidKinematicsFromRod(SimState& s) {
    set(s.Y2, s.Y1 / 2);
    // |Y1| > L2 leaves the rod unable to reach the guide: the root of a negative number fails
    set(s.L2x, checkedSqrt(s.L2 * s.L2 - s.Y1 * s.Y1));
    set(s.X2, s.L2x / 2 + s.X1);
    set(s.fi2, math::atan(chk(-s.Y1 / s.L2x)));
    set(s.w2, -s.Lam * s.w1 * CrankSineCosine(s.fi1).cosine / math::cos(s.fi2));
    set(s.VX2, s.VX1 - s.L2 * s.w2 * math::sin(s.fi2) / 2);
    set(s.VY2, s.VY1 / 2);
    s.Y3 = 0;
    set(s.X3, s.X1 + s.L2x);
    s.VY3 = 0;
    set(s.VX3, s.VX1 - s.L2 * s.w2 * math::sin(s.fi2));
}

double TotalEnergy(const SimState& s) {
    return TotalEnergyOf(s, {s.w1, s.w2, s.VX2, s.VY2, s.VX3, s.Y1, s.Y2});
}

void CopyStateToNames(SimState& s) {
    s.fi1 = s.Y(1);
    s.fi2 = s.Y(2);
    s.X2 = s.Y(3);
    s.Y2 = s.Y(4);
    s.X3 = s.Y(5);
    s.Y3 = 0;
    s.w1 = s.Y(6);
    s.w2 = s.Y(7);
    s.VX2 = s.Y(8);
    s.VY2 = s.Y(9);
    s.VX3 = s.Y(10);
    s.VY3 = 0;
}

}  // namespace VENDRIMAR_NS
