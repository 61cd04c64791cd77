// The elastic-joint model. Crank, rod and piston are separate rigid bodies: the crank turns about
// the pivot (fi1), the piston slides on the x axis (X3), the rod moves freely in the plane (centre
// X2, Y2, angle fi2). Its end A = centre − (L2/2)(cos fi2, sin fi2) belongs at the crank pin and its
// end B = centre + (L2/2)(cos fi2, sin fi2) at the piston pin; wherever an end and its pin are apart,
// a spring kF pulls them together and a damper kj resists their relative velocity.
//
// F21 is the force of the rod on the crank at the crank pin (the rod feels −F21 at A), F23 that on
// the piston at the piston pin (the rod feels −F23 at B). Gravity acts in −y; the guide carries the
// piston's weight. MJ1 and MJ2 are counter-clockwise positive. The state Y(1..10) is fi1, fi2, X2,
// Y2, X3 and their velocities w1, w2, VX2, VY2, VX3; its ten first-order equations:
//
//     fi1' = w1      fi2' = w2      X2' = VX2      Y2' = VY2      X3' = VX3
//     (J1 + J4)·w1' = −F21x·L1·sin fi1 + F21y·L1·cos fi1 − m1·g·L1·cos(fi1)/2 − Ms
//     J2·w2'        = (F23x − F21x)·(L2/2)·sin fi2 + (F21y − F23y)·(L2/2)·cos fi2
//     m2·VX2'       = −F21x − F23x
//     m2·VY2'       = −F21y − F23y − m2·g
//     m3·VX3'       = F23x − Fg
//
// with the joint forces of the springs and dampers, the pins P1 = L1·(cos fi1, sin fi1) and
// P3 = (X3, 0):
//
//     F21 = kF·(A − P1) + kj·(A' − P1'),   F23 = kF·(B − P3) + kj·(B' − P3').

#include <cmath>

#include "models/Kinematics.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

void Diffur1(SimState& s, MomentLaw law) {

    CopyStateToNames(s);
    s.Fg = 0;

    // crank pin and rod ends
    set(s.X1, std::cos(s.fi1) * s.L1);
    set(s.Y1, std::sin(s.fi1) * s.L1);
    set(s.XA2, s.X2 - std::cos(s.fi2) * s.L2 / 2);
    set(s.YA2, s.Y2 - std::sin(s.fi2) * s.L2 / 2);
    set(s.XB2, std::cos(s.fi2) * s.L2 / 2 + s.X2);
    set(s.YB2, std::sin(s.fi2) * s.L2 / 2 + s.Y2);

    // their velocities: the rod ends move with the centre plus the rotation about it
    set(s.VX1, -s.L1 * s.w1 * std::sin(s.fi1));
    set(s.VY1, s.L1 * s.w1 * std::cos(s.fi1));
    set(s.VXA2, s.L2 * s.w2 * std::sin(s.fi2) / 2 + s.VX2);
    set(s.VYA2, s.VY2 - s.L2 * s.w2 * std::cos(s.fi2) / 2);
    set(s.VXB2, s.VX2 - s.L2 * s.w2 * std::sin(s.fi2) / 2);
    set(s.VYB2, s.L2 * s.w2 * std::cos(s.fi2) / 2 + s.VY2);

    // joint friction on the velocity of each rod end relative to its pin
    set(s.Fj21X, (s.VXA2 - s.VX1) * s.kj);
    set(s.Fj21Y, (s.VYA2 - s.VY1) * s.kj);
    set(s.Fj23X, (s.VXB2 - s.VX3) * s.kj);
    set(s.Fj23Y, (s.VYB2 - s.VY3) * s.kj);

    // joint forces: the spring on the gap between rod end and pin, plus the friction
    set(s.F21X, (s.XA2 - s.X1) * s.kF + s.Fj21X);
    set(s.F21Y, (s.YA2 - s.Y1) * s.kF + s.Fj21Y);
    set(s.F23X, (s.XB2 - s.X3) * s.kF + s.Fj23X);
    set(s.F23Y, (s.YB2 - s.Y3) * s.kF + s.Fj23Y);

    // loads
    GasForce(s);
    ResistingMoment(s, law);

    // resultants on the rod and the piston
    set(s.FX2, -s.F21X - s.F23X);
    set(s.FY2, -s.F21Y - s.F23Y - s.m2 * s.g);
    set(s.FX3, s.F23X - s.Fg);
    s.FY3 = 0;

    // moments: the joint force at the crank pin, the crank's weight at mid-crank, the resistance;
    // on the rod the moments of −F21 at A and −F23 at B about its centre
    set(s.MJ1, (-s.F21X) * s.L1 * std::sin(s.fi1) + s.F21Y * s.L1 * std::cos(s.fi1) -
                   s.m1 * s.g * s.L1 * std::cos(s.fi1) / 2 - s.Ms);
    set(s.MJ2, (s.F23X - s.F21X) * s.L2 * std::sin(s.fi2) / 2 +
                   (s.F21Y - s.F23Y) * s.L2 * std::cos(s.fi2) / 2);

    // the coordinates change with their velocities, the velocities with force over mass
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
    set(s.F(6), s.MJ1 / chk(s.J1 + s.J4));
    set(s.F(7), s.MJ2 / s.J2);
    set(s.F(8), s.FX2 / s.m2);
    set(s.F(9), s.FY2 / s.m2);
    set(s.F(10), s.FX3 / s.m3);
}

}  // namespace VENDRIMAR_NS
