#pragma once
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
//
// One evaluation is worked out on locals first, each sine and cosine once, and then stored into
// the record statement by statement: Diffur2 tests every statement as it stores it, the
// straight-line step stores the last evaluation of a step that it has tested as a whole.

#include <cmath>

#include "core/CrankSines.h"
#include "core/Math.h"
#include "core/SimState.h"
#include "models/Loads.h"

namespace VENDRIMAR_NS {

// Every quantity one evaluation leaves in the record, F(1..6) included.
struct LagrangeEvaluation {
    double fi1, w1;
    double S1, S2, C2, Q;
    double JaInertia, JbInertia, Jpr;  // what Ja and Jb hold while Jpr is formed
    double Ja, Jb, Jd;
    double Q2, Q3;  // Q·Q and Q³, denominators: a fault in one would leave its quotient finite
    GasStroke stroke;
    double Fg;
    double MsLaw, Ms;  // the resisting moment, and with the gas moment added
    // The gas moment and what it stores. Held from one evaluation of a step to the next: the crank
    // pin X1, Y1 is also what the gas test of the next evaluation reads.
    bool gasMoment;  // this evaluation met the gas
    double X1, Y1, radicand, L2x, slope, fi2;
    double inertia;  // Jpr + J4, the crank's denominator
    double F[7];     // slots 1..6
};

// The record's crank pin and rod, as the first evaluation of a step finds them.
inline void BeginLagrange(const SimState& s, LagrangeEvaluation& e) {
    e.X1 = s.X1, e.Y1 = s.Y1, e.L2x = s.L2x, e.fi2 = s.fi2;
    e.radicand = 0, e.slope = 0;
}

// The crank's equation: its right-hand side, over Jpr + J4.
inline double CrankMomentSum(const SimState& s, double cos1, double w1, double Ms, double Jd) {
    return (-Ms) - cos1 * s.L1 * s.g * (s.m1 + s.m2) / 2 - (w1 * w1) * Jd;
}

// The model at the state y (slots 1..10) and the stage time T.
inline void EvaluateLagrange(const SimState& s, const double* y, double T, MomentLaw law,
                             LagrangeEvaluation& e) {
    e.fi1 = y[1];
    e.w1 = y[6];
    const auto [sin1, cos1] = CrankSineCosine(e.fi1);
    const double sin21 = math::sin(2 * e.fi1), cos21 = math::cos(2 * e.fi1);

    // kinematic series in Lam
    e.S1 = sin1 + 0.25 * s.Lam * sin21;
    e.S2 = sin1 + 0.5 * s.Lam * sin21;
    e.C2 = cos1 + 0.5 * s.Lam * cos21;
    e.Q = (1 - 0.25 * s.Lam * s.Lam) + 0.25 * s.Lam * s.Lam * cos21;

    // reduced moment of inertia: crank, rod translation and rotation, piston (formed with g, which cancels)
    e.Q2 = e.Q * e.Q;
    e.JaInertia = ((cos1 * cos1) / e.Q2 + (3 * (cos1 * cos1) + 12 * (e.S1 * e.S1))) * (s.m2 * s.g);
    e.JbInertia = (e.S2 * e.S2) * (12 * s.m3 * s.g);
    e.Jpr = (s.L1 * s.L1) * (4 * s.m1 * s.g + e.JaInertia + e.JbInertia) / 12 / s.g;

    // half its derivative by fi1; Ja is minus the derivative of cos²(fi1)/Q²
    e.Q3 = math::pow(e.Q, 3);
    e.Ja = ((1 - 0.75 * (s.Lam * s.Lam)) - 0.25 * (s.Lam * s.Lam) * cos21) * sin21 / e.Q3;
    e.Jb = 24 * s.m3 * s.g * e.S2 * (s.Lam * cos21 + cos1);
    e.Jd = (s.L1 * s.L1) * (s.m2 * s.g * (24 * e.S1 * e.C2 - 3 * sin21 - e.Ja) + e.Jb) / 24 / s.g;

    // loads: the gas test reads the crank pin as it was stored last
    e.stroke = GasStrokeAt(e.X1, e.Y1, e.w1);
    e.Fg = GasForceOf(s, e.stroke);
    e.MsLaw = ResistingMomentAt(s, law, T);
    e.Ms = e.MsLaw;

    // the gas moment: the piston moves by (−Y1 + X1·tan fi2) per unit of crank angle
    e.gasMoment = e.Fg != 0;
    if (e.gasMoment) {
        e.X1 = cos1 * s.L1;
        e.Y1 = sin1 * s.L1;
        e.radicand = s.L2 * s.L2 - e.Y1 * e.Y1;
        e.L2x = std::sqrt(e.radicand);
        e.slope = -e.Y1 / e.L2x;
        e.fi2 = math::atan(e.slope);
        e.Ms = (e.Ms - e.Fg * e.Y1) + e.Fg * e.X1 * math::tan(e.fi2);
    }

    // the derivatives of the coordinates are the velocities; only F(1) = w1 matters here
    for (int k = 1; k <= 5; ++k) e.F[k] = y[k + 5];
    e.inertia = e.Jpr + s.J4;
    e.F[6] = CrankMomentSum(s, cos1, e.w1, e.Ms, e.Jd) / e.inertia;
}

// The evaluation into the record, in the order of the model's statements.
template <class Stores>
void StoreLagrange(SimState& s, const LagrangeEvaluation& e, MomentLaw law) {
    s.fi1 = e.fi1;
    s.w1 = e.w1;
    s.Fg = 0;
    Stores::assign(s.S1, e.S1);
    Stores::assign(s.S2, e.S2);
    Stores::assign(s.C2, e.C2);
    Stores::assign(s.Q, e.Q);
    Stores::test(e.Q2);
    Stores::assign(s.Ja, e.JaInertia);
    Stores::assign(s.Jb, e.JbInertia);
    Stores::assign(s.Jpr, e.Jpr);
    Stores::test(e.Q3);
    Stores::assign(s.Ja, e.Ja);
    Stores::assign(s.Jb, e.Jb);
    Stores::assign(s.Jd, e.Jd);
    StoreGasForce<Stores>(s, e.stroke, e.Fg);
    StoreResistingMoment<Stores>(s, law, e.MsLaw);
    if (e.gasMoment) {
        Stores::assign(s.X1, e.X1);
        Stores::assign(s.Y1, e.Y1);
        Stores::testRoot(e.radicand);
        Stores::assign(s.L2x, e.L2x);
        Stores::test(e.slope);
        Stores::assign(s.fi2, e.fi2);
        Stores::assign(s.Ms, e.Ms);
    }
    for (int k = 1; k <= 5; ++k) s.F.unchecked(k) = e.F[k];
    s.I = 6;  // as the copying loop over I leaves it
    Stores::test(e.inertia);
    Stores::assign(s.F.unchecked(6), e.F[6]);
}

}  // namespace VENDRIMAR_NS
