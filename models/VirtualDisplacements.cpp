// The model of the virtual-displacements option: the rigid slider-crank with the one coordinate fi1,
// its equation from the principle of virtual work written for powers.
//
// Every point of the rigid mechanism moves with the crank, so every velocity is w1 times a velocity
// ratio that depends on fi1 alone. From the rigid kinematics (crank pin X1 = L1·cos fi1,
// Y1 = L1·sin fi1; the rod's horizontal projection L2x = sqrt(L2² − Y1²); its angle fi2 with
// L2·sin fi2 = −Y1, L2·cos fi2 = L2x), exactly, with no series in L1/L2:
//
//     rod angle      u2  = dfi2/dfi1 = −X1/L2x             u2' = Y1·(1 − u2²)/L2x
//     rod centre     a2x = dX2/dfi1  = Y1·(u2/2 − 1)       a2x' = −X1 − (L2x·u2² − Y1·u2')/2
//                    a2y = dY2/dfi1  = X1/2                a2y' = −Y1/2
//     piston         a3  = dX3/dfi1  = Y1·(u2 − 1)         a3'  = −X1 − L2x·u2² + Y1·u2'
//
// (' is d/dfi1; u2' follows from differentiating L2·cos fi2·u2 = −X1 once more.) The power of the
// inertia forces, Σ m·a·v + Σ J·ε·ω, equals the power of the loads for every motion the constraints
// allow; with v = a(fi1)·w1 and a = a(fi1)·w1' + a'(fi1)·w1² that reads
//
//     (Jpr + J4)·w1' + Jd·w1² = −Ms − (m1 + m2)·g·L1·cos(fi1)/2,
//     Jpr = J1 + J2·u2² + m2·(a2x² + a2y²) + m3·a3²,   Jd = J2·u2·u2' + m2·(a2x·a2x' + a2y·a2y') + m3·a3·a3',
//
// Jd being half the derivative of Jpr. The weights of crank and rod act at the height Y1/2 of both
// centres; Ms holds the resisting moment plus the gas force's share Fg·a3 (the gas pushes the piston
// towards the pivot, −x, so its power is −Fg·a3·w1: it resists with the sign of a3). The gas test
// reads the crank pin as it was stored last, as the Lagrange model's does, and a stage that meets the
// gas stores its own pin: both rigid models switch the gas alike.
//
// Since Jpr is exact, the mechanism's energy ½·(Jpr + J4)·w1² + V is the program's total energy, and
// its change over a run is the work of the loads plus the integrator's error alone.
//
// Slots: Y(1) = fi1 and Y(6) = w1 carry the model. F(1) = w1, F(6) = w1'; F(2..5) and F(7..10) are
// 0, so slots 2..5 and 7..10 keep what Start loaded there (the run loop shows the rigid kinematics of
// fi1 and w1 in their place).

#include <cmath>

#include "models/Lagrange.h"
#include "models/Loads.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

void Diffur3(SimState& s, MomentLaw law) {
    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    s.Fg = 0;
    const double sin1 = chk(std::sin(s.fi1)), cos1 = chk(std::cos(s.fi1));

    // the rigid kinematics of this crank angle
    const double X1 = chk(cos1 * s.L1);
    const double Y1 = chk(sin1 * s.L1);
    const double L2x = checkedSqrt(s.L2 * s.L2 - Y1 * Y1);

    // velocity ratios and their derivatives by fi1
    const double u2 = chk(-X1 / chk(L2x));
    const double u2sq = chk(u2 * u2);
    const double du2 = chk(Y1 * (1 - u2sq) / L2x);
    const double a2x = chk(Y1 * (u2 / 2 - 1));
    const double da2x = chk(-X1 - (L2x * u2sq - Y1 * du2) / 2);
    const double a2y = chk(X1 / 2);
    const double da2y = chk(-Y1 / 2);
    const double a3 = chk(Y1 * (u2 - 1));
    const double da3 = chk(-X1 - L2x * u2sq + Y1 * du2);

    // reduced moment of inertia without the flywheel, and half its derivative
    set(s.Jpr, s.J1 + s.J2 * u2sq + s.m2 * (a2x * a2x + a2y * a2y) + s.m3 * (a3 * a3));
    set(s.Jd, s.J2 * u2 * du2 + s.m2 * (a2x * da2x + a2y * da2y) + s.m3 * a3 * da3);

    // loads: the gas test reads the crank pin as it was stored last
    StoreRigidLoads<TestEachStatement>(s, law);
    if (s.Fg != 0) {
        s.X1 = X1;
        s.Y1 = Y1;
        s.L2x = L2x;
        set(s.Ms, s.Ms + s.Fg * a3);
    }

    // F(1) = w1; the other slots are no state of this model
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = 0;
    for (s.I = 7; s.I <= 10; ++s.I) s.F(s.I) = 0;
    s.F(1) = s.w1;
    set(s.F(6), CrankMomentSum(s, cos1, s.w1, s.Ms, s.Jd) / chk(s.Jpr + s.J4));
}

}  // namespace VENDRIMAR_NS
