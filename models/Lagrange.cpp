// The Lagrange model: the rigid slider-crank with the one coordinate fi1, Lagrange's equation of the
// second kind written with the reduced moment of inertia Jpr about the crank axis:
//
//     (Jpr + J4)·w1' = −Ms − (m1 + m2)·g·L1·cos(fi1)/2 − Jd·w1²,   Jd = ½·dJpr/dfi1.
//
// The velocity ratios in Jpr are the usual second-order series in Lam = L1/L2: the rod's centre
// moves in x as −L1·w1·S1, the piston as −L1·w1·S2, and Q stands for sqrt(1 − Lam²·sin² fi1). The
// gas force enters through its generalised force, added to Ms with the resisting sign. Only Y(1)
// and Y(6) carry the model; the run loop rebuilds the rest from them by the rigid kinematics.
//
// The gas-force test reads the crank pin as it was stored last (by the run loop after the previous
// step, or by a previous stage of this step that met the gas), so the gas switches on at the first
// step that begins with the pin inside a gas quadrant.

#include <cmath>

#include "models/Models.h"

namespace VENDRIMAR_NS {
namespace {

// the derivatives of the coordinates are the velocities; only F(1) = w1 matters here
void CopyVelocities(SimState& s) {
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
}

// the crank's equation with the Jpr, Jd and Ms the record holds
void CrankAcceleration(SimState& s) {
    set(s.F(6), ((-s.Ms) - std::cos(s.fi1) * s.L1 * s.g * (s.m1 + s.m2) / 2 - (s.w1 * s.w1) * s.Jd) /
                    chk(s.Jpr + s.J4));
}

}  // namespace

void Diffur2(SimState& s, MomentLaw law) {
    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    s.Fg = 0;

    // kinematic series in Lam
    set(s.S1, std::sin(s.fi1) + 0.25 * s.Lam * std::sin(2 * s.fi1));
    set(s.S2, std::sin(s.fi1) + 0.5 * s.Lam * std::sin(2 * s.fi1));
    set(s.C2, std::cos(s.fi1) + 0.5 * s.Lam * std::cos(2 * s.fi1));
    set(s.Q, (1 - 0.25 * s.Lam * s.Lam) + 0.25 * s.Lam * s.Lam * std::cos(2 * s.fi1));

    // reduced moment of inertia: crank, rod translation and rotation, piston (formed with g, which cancels)
    const double cos1 = std::cos(s.fi1);
    set(s.Ja, ((cos1 * cos1) / chk(s.Q * s.Q) + (3 * (cos1 * cos1) + 12 * (s.S1 * s.S1))) * (s.m2 * s.g));
    set(s.Jb, (s.S2 * s.S2) * (12 * s.m3 * s.g));
    set(s.Jpr, (s.L1 * s.L1) * (4 * s.m1 * s.g + s.Ja + s.Jb) / 12 / s.g);

    // half its derivative by fi1; Ja is minus the derivative of cos²(fi1)/Q²
    set(s.Ja, ((1 - 0.75 * (s.Lam * s.Lam)) - 0.25 * (s.Lam * s.Lam) * std::cos(2 * s.fi1)) *
                  std::sin(2 * s.fi1) / chk(std::pow(s.Q, 3)));
    set(s.Jb, 24 * s.m3 * s.g * s.S2 * (s.Lam * std::cos(2 * s.fi1) + std::cos(s.fi1)));
    set(s.Jd, (s.L1 * s.L1) *
                  (s.m2 * s.g * (24 * s.S1 * s.C2 - 3 * std::sin(2 * s.fi1) - s.Ja) + s.Jb) / 24 / s.g);

    // loads
    GasForce(s);
    ResistingMoment(s, law);

    // the gas moment: the piston moves by (−Y1 + X1·tan fi2) per unit of crank angle
    if (s.Fg != 0) {
        set(s.X1, std::cos(s.fi1) * s.L1);
        set(s.Y1, std::sin(s.fi1) * s.L1);
        set(s.L2x, checkedSqrt(s.L2 * s.L2 - s.Y1 * s.Y1));
        set(s.fi2, std::atan(chk(-s.Y1 / s.L2x)));
        set(s.Ms, (s.Ms - s.Fg * s.Y1) + s.Fg * s.X1 * std::tan(s.fi2));
    }

    CopyVelocities(s);
    CrankAcceleration(s);
}

// The virtual-displacements variant reuses the Jpr, Jd and Ms that other routines left behind.
void Diffur3(SimState& s) {
    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    CopyVelocities(s);
    CrankAcceleration(s);
}

}  // namespace VENDRIMAR_NS
