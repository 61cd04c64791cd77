#pragma once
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
//
// One evaluation is worked out on locals first, each sine and cosine once, and then stored into
// the record statement by statement: Diffur1 tests every statement as it stores it, the
// straight-line step stores the last evaluation of a step that it has tested as a whole.

#include <cmath>

#include "core/CrankSines.h"
#include "core/Math.h"
#include "core/SimState.h"
#include "models/Loads.h"

namespace VENDRIMAR_NS {

// Every quantity one evaluation leaves in the record, F(1..10) included; the fields in the record's
// order, so that a store of them all copies whole runs.
struct ElasticEvaluation {
    double fi1, fi2, w1, w2;                   // named copies of the state
    double X1, Y1, X2, Y2, X3, Y3;             // crank pin, rod centre (copies), piston (copy), Y3 = 0
    double VX1, VY1, VX2, VY2, VX3, VY3;       // their velocities, VY3 = 0
    double XA2, YA2, XB2, YB2;                 // rod ends
    double VXA2, VYA2, VXB2, VYB2;             // their velocities
    double F21X, F21Y, F23X, F23Y;             // joint forces
    double Fj21X, Fj21Y, Fj23X, Fj23Y;         // their friction parts
    double FX2, FY2, FX3, FY3;                 // resultants, FY3 = 0
    double Fg, Ms, MJ1, MJ2;
    GasStroke stroke;
    double inertia;  // J1 + J4, the crank's denominator: a fault in it would leave F(6) finite
    double F[11];    // slots 1..10
};

// The model at the state y (slots 1..10) and the stage time T.
inline void EvaluateElastic(const SimState& s, const double* y, double T, MomentLaw law,
                            ElasticEvaluation& e) {
    e.fi1 = y[1], e.fi2 = y[2], e.X2 = y[3], e.Y2 = y[4], e.X3 = y[5], e.Y3 = 0;
    e.w1 = y[6], e.w2 = y[7], e.VX2 = y[8], e.VY2 = y[9], e.VX3 = y[10], e.VY3 = 0;
    const auto [sin1, cos1] = CrankSineCosine(e.fi1);
    const double sin2 = math::sin(e.fi2), cos2 = math::cos(e.fi2);

    // crank pin and rod ends
    e.X1 = cos1 * s.L1;
    e.Y1 = sin1 * s.L1;
    e.XA2 = e.X2 - cos2 * s.L2 / 2;
    e.YA2 = e.Y2 - sin2 * s.L2 / 2;
    e.XB2 = cos2 * s.L2 / 2 + e.X2;
    e.YB2 = sin2 * s.L2 / 2 + e.Y2;

    // their velocities: the rod ends move with the centre plus the rotation about it
    e.VX1 = -s.L1 * e.w1 * sin1;
    e.VY1 = s.L1 * e.w1 * cos1;
    e.VXA2 = s.L2 * e.w2 * sin2 / 2 + e.VX2;
    e.VYA2 = e.VY2 - s.L2 * e.w2 * cos2 / 2;
    e.VXB2 = e.VX2 - s.L2 * e.w2 * sin2 / 2;
    e.VYB2 = s.L2 * e.w2 * cos2 / 2 + e.VY2;

    // joint friction on the velocity of each rod end relative to its pin
    e.Fj21X = (e.VXA2 - e.VX1) * s.kj;
    e.Fj21Y = (e.VYA2 - e.VY1) * s.kj;
    e.Fj23X = (e.VXB2 - e.VX3) * s.kj;
    e.Fj23Y = (e.VYB2 - e.VY3) * s.kj;

    // joint forces: the spring on the gap between rod end and pin, plus the friction
    e.F21X = (e.XA2 - e.X1) * s.kF + e.Fj21X;
    e.F21Y = (e.YA2 - e.Y1) * s.kF + e.Fj21Y;
    e.F23X = (e.XB2 - e.X3) * s.kF + e.Fj23X;
    e.F23Y = (e.YB2 - e.Y3) * s.kF + e.Fj23Y;

    // loads
    e.stroke = GasStrokeAt(e.X1, e.Y1, e.w1);
    e.Fg = GasForceOf(s, e.stroke);
    e.Ms = ResistingMomentAt(s, law, T);

    // resultants on the rod and the piston
    e.FX2 = -e.F21X - e.F23X;
    e.FY2 = -e.F21Y - e.F23Y - s.m2 * s.g;
    e.FX3 = e.F23X - e.Fg;
    e.FY3 = 0;

    // moments: the joint force at the crank pin, the crank's weight at mid-crank, the resistance;
    // on the rod the moments of −F21 at A and −F23 at B about its centre
    e.MJ1 = (-e.F21X) * s.L1 * sin1 + e.F21Y * s.L1 * cos1 - s.m1 * s.g * s.L1 * cos1 / 2 - e.Ms;
    e.MJ2 = (e.F23X - e.F21X) * s.L2 * sin2 / 2 + (e.F21Y - e.F23Y) * s.L2 * cos2 / 2;

    // the coordinates change with their velocities, the velocities with force over mass
    for (int k = 1; k <= 5; ++k) e.F[k] = y[k + 5];
    e.inertia = s.J1 + s.J4;
    e.F[6] = e.MJ1 / e.inertia;
    e.F[7] = e.MJ2 / s.J2;
    e.F[8] = e.FX2 / s.m2;
    e.F[9] = e.FY2 / s.m2;
    e.F[10] = e.FX3 / s.m3;
}

// The evaluation into the record, in the order of the model's statements.
template <class Stores>
void StoreElastic(SimState& s, const ElasticEvaluation& e, MomentLaw law) {
    s.fi1 = e.fi1, s.fi2 = e.fi2, s.X2 = e.X2, s.Y2 = e.Y2, s.X3 = e.X3, s.Y3 = e.Y3;
    s.w1 = e.w1, s.w2 = e.w2, s.VX2 = e.VX2, s.VY2 = e.VY2, s.VX3 = e.VX3, s.VY3 = e.VY3;
    s.Fg = 0;
    Stores::assign(s.X1, e.X1);
    Stores::assign(s.Y1, e.Y1);
    Stores::assign(s.XA2, e.XA2);
    Stores::assign(s.YA2, e.YA2);
    Stores::assign(s.XB2, e.XB2);
    Stores::assign(s.YB2, e.YB2);
    Stores::assign(s.VX1, e.VX1);
    Stores::assign(s.VY1, e.VY1);
    Stores::assign(s.VXA2, e.VXA2);
    Stores::assign(s.VYA2, e.VYA2);
    Stores::assign(s.VXB2, e.VXB2);
    Stores::assign(s.VYB2, e.VYB2);
    Stores::assign(s.Fj21X, e.Fj21X);
    Stores::assign(s.Fj21Y, e.Fj21Y);
    Stores::assign(s.Fj23X, e.Fj23X);
    Stores::assign(s.Fj23Y, e.Fj23Y);
    Stores::assign(s.F21X, e.F21X);
    Stores::assign(s.F21Y, e.F21Y);
    Stores::assign(s.F23X, e.F23X);
    Stores::assign(s.F23Y, e.F23Y);
    StoreGasForce<Stores>(s, e.stroke, e.Fg);
    StoreResistingMoment<Stores>(s, law, e.Ms);
    Stores::assign(s.FX2, e.FX2);
    Stores::assign(s.FY2, e.FY2);
    Stores::assign(s.FX3, e.FX3);
    s.FY3 = e.FY3;
    Stores::assign(s.MJ1, e.MJ1);
    Stores::assign(s.MJ2, e.MJ2);
    for (int k = 1; k <= 5; ++k) s.F.unchecked(k) = e.F[k];
    s.I = 6;  // as the copying loop over I leaves it
    Stores::test(e.inertia);
    for (int k = 6; k <= 10; ++k) Stores::assign(s.F.unchecked(k), e.F[k]);
}

}  // namespace VENDRIMAR_NS
