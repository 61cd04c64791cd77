#pragma once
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
// towards the pivot, −x, so its power is −Fg·a3·w1: it resists with the sign of a3). The gas
// stroke is the one the step holds (HeldGasStroke, models/Loads.h), not tested at the stage.
//
// Since Jpr is exact, the mechanism's energy ½·(Jpr + J4)·w1² + V is the program's total energy, and
// its change over a run is the work of the loads plus the integrator's error alone.
//
// Slots: Y(1) = fi1 and Y(6) = w1 carry the model. F(1) = w1, F(6) = w1'; F(2..5) and F(7..10) are
// 0, so slots 2..5 and 7..10 keep what Start loaded there (the run loop shows the rigid kinematics of
// fi1 and w1 in their place).
//
// One evaluation is worked out on locals first, each sine and cosine once, and then stored into
// the record statement by statement: Diffur3 tests every statement as it stores it, the
// straight-line step stores the last evaluation of a step that it has tested as a whole.

#include <cmath>

#include "core/CrankSines.h"
#include "core/Math.h"
#include "core/SimState.h"
#include "models/Lagrange.h"
#include "models/Loads.h"

namespace VENDRIMAR_NS {

// Every quantity one evaluation leaves in the record or tests on its way, F(1..10) included.
struct VirtualEvaluation {
    double fi1, w1;
    double sin1, cos1;
    double X1, Y1, radicand, L2x;  // this crank angle's pin and rod
    double u2, u2sq, du2, a2x, da2x, a2y, da2y, a3, da3;
    double Jpr, Jd;
    // The gas stroke held over the step: the record's, or, for the straight-line step, that of its
    // first evaluation, at the state the step begins from.
    GasStroke stroke;
    bool strokeOfThisState;
    double Fg;
    double MsLaw, Ms;  // the resisting moment, and with the gas moment added
    bool gasMoment;
    double inertia;  // Jpr + J4, the crank's denominator
    double F[11];    // slots 1..10: w1, w1' and zeros
};

inline void BeginVirtual(const SimState& s, VirtualEvaluation& e) {
    e.stroke = HeldGasStroke(s);
    e.strokeOfThisState = false;
    for (double& f : e.F) f = 0;
}

// The model at the state y (slots 1..10) and the stage time T.
inline void EvaluateVirtual(const SimState& s, const double* y, double T, MomentLaw law, VirtualEvaluation& e) {
    e.fi1 = y[1];
    e.w1 = y[6];
    const auto [sin1, cos1] = CrankSineCosine(e.fi1);
    e.sin1 = sin1, e.cos1 = cos1;

    // the rigid kinematics of this crank angle
    e.X1 = e.cos1 * s.L1;
    e.Y1 = e.sin1 * s.L1;
    e.radicand = s.L2 * s.L2 - e.Y1 * e.Y1;
    e.L2x = std::sqrt(e.radicand);

    // velocity ratios and their derivatives by fi1
    e.u2 = -e.X1 / e.L2x;
    e.u2sq = e.u2 * e.u2;
    e.du2 = e.Y1 * (1 - e.u2sq) / e.L2x;
    e.a2x = e.Y1 * (e.u2 / 2 - 1);
    e.da2x = -e.X1 - (e.L2x * e.u2sq - e.Y1 * e.du2) / 2;
    e.a2y = e.X1 / 2;
    e.da2y = -e.Y1 / 2;
    e.a3 = e.Y1 * (e.u2 - 1);
    e.da3 = -e.X1 - e.L2x * e.u2sq + e.Y1 * e.du2;

    // reduced moment of inertia without the flywheel, and half its derivative
    e.Jpr = s.J1 + s.J2 * e.u2sq + s.m2 * (e.a2x * e.a2x + e.a2y * e.a2y) + s.m3 * (e.a3 * e.a3);
    e.Jd = s.J2 * e.u2 * e.du2 + s.m2 * (e.a2x * e.da2x + e.a2y * e.da2y) + s.m3 * e.a3 * e.da3;

    // loads: the gas of the stroke held
    if (e.strokeOfThisState) e.stroke = GasStrokeAt(e.X1, e.Y1, e.w1), e.strokeOfThisState = false;
    e.Fg = GasForceOf(s, e.stroke);
    e.MsLaw = ResistingMomentAt(s, law, T);
    e.Ms = e.MsLaw;
    e.gasMoment = e.Fg != 0;
    if (e.gasMoment) e.Ms = e.Ms + e.Fg * e.a3;

    e.F[1] = e.w1;
    e.inertia = e.Jpr + s.J4;
    e.F[6] = CrankMomentSum(s, e.cos1, e.w1, e.Ms, e.Jd) / e.inertia;
}

// The evaluation into the record, in the order of the model's statements.
template <class Stores>
void StoreVirtual(SimState& s, const VirtualEvaluation& e, MomentLaw law) {
    s.fi1 = e.fi1;
    s.w1 = e.w1;
    s.Fg = 0;
    for (double v : {e.sin1, e.cos1, e.X1, e.Y1}) Stores::test(v);
    Stores::testRoot(e.radicand);
    for (double v : {e.u2, e.u2sq, e.du2, e.a2x, e.da2x, e.a2y, e.da2y, e.a3, e.da3}) Stores::test(v);
    Stores::assign(s.Jpr, e.Jpr);
    Stores::assign(s.Jd, e.Jd);
    StoreGasForce<Stores>(s, e.stroke, e.Fg);
    StoreResistingMoment<Stores>(s, law, e.MsLaw);
    if (e.gasMoment) Stores::assign(s.Ms, e.Ms);
    for (int k = 1; k <= 10; ++k)
        if (k != 6) s.F.unchecked(k) = e.F[k];
    s.I = 11;  // as the loops over I that clear F leave it
    Stores::test(e.inertia);
    Stores::assign(s.F.unchecked(6), e.F[6]);
}

}  // namespace VENDRIMAR_NS
