#pragma once
// Lagrange's equations of the first kind. The three bodies keep the elastic model's coordinates
// q = (fi1, fi2, X2, Y2, X3) and its state layout: Y(1..5) = q, Y(6..10) = w1, w2, VX2, VY2, VX3.
// In place of the springs, the two joints are constraints:
//
//     Φ1 = XA2 − X1 = 0,  Φ2 = YA2 − Y1 = 0     rod end A at the crank pin
//     Φ3 = XB2 − X3 = 0,  Φ4 = YB2      = 0     rod end B at the piston pin (the guide's y = 0)
//
// with A, B = (X2, Y2) ∓ (L2/2)·(cos fi2, sin fi2) and the crank pin L1·(cos fi1, sin fi1). The
// guide's own equation, Y3 = 0, is met by the choice of coordinates: the piston has only X3. With
// the mass matrix M = diag(J1 + J4, J2, m2, m2, m3), the applied forces Q (the crank's weight and Ms
// on fi1, −m2·g on Y2, −Fg on X3) and the Jacobian Φq, the equations of motion and the constraints
// differentiated twice form one linear system for the accelerations and the multipliers λ:
//
//     | M   Φqᵀ | | q'' |   |  Q |
//     | Φq  0   | |  λ  | = |  γ |,    γ = −(Φq q')q q' − 2·ω·Φ' − ω²·Φ.
//
// M being diagonal, the multipliers are solved first from the four equations of the Schur
// complement Φq·M⁻¹·Φqᵀ, then the accelerations (FirstKind.cpp).
//
// λ is the force of the rod on the crank and on the piston, the elastic model's F21 and F23 as the
// springs grow stiff: the rod feels −λ at its ends, crank and piston +λ. The multipliers are
// therefore shown as F21X, F21Y, F23X, F23Y; friction there is none, so Fj21X … Fj23Y are 0.
//
// Constraint stabilisation: Baumgarte's, critically damped, ω = kBaumgarteRate. A violation decays
// as (1 + ω·t)·e^(−ω·t), in some 10 ms: much faster than a turn of the crank, much slower than a
// step (h·ω = 1e-3 at the default step; RK4 stays stable on it up to h ≈ 0.028 s). It lives in the
// model's equations, so the run loop and the step stay what they are for every model (a projection
// after the step would be a stage of its own outside the derivative routine), and on the exact
// motion, where Φ = Φ' = 0, it adds nothing: the integrator keeps its fourth order.
//
// The gas stroke is the one the step holds (HeldGasStroke, models/Loads.h), as in the virtual
// displacements.
//
// One evaluation is worked out on locals, each sine and cosine once, in three parts: the kinematics
// and the loads, the solve, the forces. DiffurFirstKind stores the first part, solves testing every
// statement and stores the rest; the straight-line step keeps the solve's pivots, tests the whole
// step at its end and stores the last evaluation.

#include <cmath>

#include "core/Math.h"
#include "core/SimState.h"
#include "models/LinearSystem.h"
#include "models/Loads.h"

namespace VENDRIMAR_NS {

inline constexpr double kBaumgarteRate = 100;  // 1/s

// The largest |Φ| (m) of the state in Y, the rod's ends against their pins.
double ConstraintViolation(const SimState& s);

inline constexpr int kFirstKindCoordinates = 5, kFirstKindConstraints = 4;

// The equations of motion with their constraints,
//
//     M·q'' + Φqᵀ·λ = Q,   Φq·q'' = c,
//
// for the accelerations q'' and the multipliers λ. M is diagonal, so q'' = M⁻¹·(Q − Φqᵀ·λ), and the
// constraints leave four equations for the multipliers alone, the Schur complement of M:
//
//     (Φq·M⁻¹·Φqᵀ)·λ = Φq·M⁻¹·Q − c.
//
// Its matrix is symmetric and, for positive masses and independent constraints, positive definite;
// it is solved with the same pivoting as any system, so that a zero pivot is the singular system's
// error. A body without mass has no M⁻¹: then the whole system of nine is eliminated at once, where
// the pivoting steps round the zero on M's diagonal.
struct FirstKindMotion {
    static constexpr int kQ = kFirstKindCoordinates, kC = kFirstKindConstraints;
    double mass[kQ];         // M's diagonal
    double jacobian[kC][kQ];  // Φq
    double applied[kQ];       // Q
    double constraint[kC];    // c = γ − 2ω·Φ' − ω²·Φ
    bool invertible() const {
        bool all = true;
        for (double m : mass) all = all && m != 0;
        return all;
    }
};

// The Schur complement written out: Φq has the rows (Y1, hs, 1, 0, 0), (−X1, −hc, 0, 1, 0),
// (0, −hs, 1, 0, −1), (0, hc, 0, 1, 0), with hs, hc = (L2/2)·(sin fi2, cos fi2), and only the crank,
// the rod's centre in y and the piston carry applied forces.
template <class Checks>
void SolveBySchurComplement(const FirstKindMotion& m, double (&qdd)[FirstKindMotion::kQ],
                            double (&lambda)[FirstKindMotion::kC], Checks& checks) {
    auto check = [](double v) { return Checks::check(v); };
    const double Y1 = m.jacobian[0][0], X1 = -m.jacobian[1][0];
    const double hs = m.jacobian[0][1], hc = m.jacobian[3][1];
    double p[FirstKindMotion::kQ];  // M⁻¹
    for (int k = 0; k < FirstKindMotion::kQ; ++k) p[k] = check(1 / m.mass[k]);
    const double ss = check(hs * hs * p[1]), cc = check(hc * hc * p[1]), sc = check(hs * hc * p[1]);
    const double crank = check(p[0] * m.applied[0]), rod = check(p[3] * m.applied[3]);
    const double piston = check(p[4] * m.applied[4]);  // M⁻¹·Q
    double a[4][5] = {
        {check(Y1 * Y1 * p[0] + ss + p[2]), check(-(X1 * Y1 * p[0]) - sc), check(p[2] - ss), sc,
         check(Y1 * crank - m.constraint[0])},
        {0, check(X1 * X1 * p[0] + cc + p[3]), sc, check(p[3] - cc), check(rod - X1 * crank - m.constraint[1])},
        {0, 0, check(ss + p[2] + p[4]), -sc, check(-piston - m.constraint[2])},
        {0, 0, 0, check(cc + p[3]), check(rod - m.constraint[3])},
    };
    for (int i = 1; i < 4; ++i)
        for (int j = 0; j < i; ++j) a[i][j] = a[j][i];  // symmetric
    SolveLinearSystem(a, lambda, checks);
    const double* l = lambda;
    qdd[0] = check(p[0] * (m.applied[0] - Y1 * l[0] + X1 * l[1]));
    qdd[1] = check(p[1] * (hc * l[1] - hs * l[0] + hs * l[2] - hc * l[3]));
    qdd[2] = check(p[2] * (-l[0] - l[2]));
    qdd[3] = check(p[3] * (m.applied[3] - l[1] - l[3]));
    qdd[4] = check(p[4] * (m.applied[4] + l[2]));
}

// With a body without mass, statement by statement only.
void SolveWholeSystem(const FirstKindMotion& m, double (&qdd)[FirstKindMotion::kQ],
                      double (&lambda)[FirstKindMotion::kC]);

// Every quantity one evaluation leaves in the record or tests on its way, F(1..10) included.
struct FirstKindEvaluation {
    double fi1, fi2, X2, Y2, X3, w1, w2, VX2, VY2, VX3;  // named copies of the state
    double sin1, cos1, sin2, cos2, half;
    double X1, Y1;  // this crank angle's pin
    double XA2, YA2, XB2, YB2, VX1, VY1, VXA2, VYA2, VXB2, VYB2;
    // the gas stroke held over the step: the record's, or, for the straight-line step, that of its
    // first evaluation, at the state the step begins from
    GasStroke stroke;
    bool strokeOfThisState;
    double Fg, Ms;
    double qdd[FirstKindMotion::kQ], lambda[FirstKindMotion::kC];
    double FX2, FY2, FX3, MJ1, MJ2;
    double F[11];  // slots 1..10
    // for the straight-line step: the solve's pivots, the masses, and the stored results that enter
    // no derivative, summed
    double watched;
};

inline void BeginFirstKind(const SimState& s, FirstKindEvaluation& e) {
    e.stroke = HeldGasStroke(s);
    e.strokeOfThisState = false;
}

// The first part at the state y (slots 1..10) and the stage time T: the bodies' points, their
// velocities and the loads.
inline void EvaluateFirstKindKinematics(const SimState& s, const double* y, double T, MomentLaw law,
                                        FirstKindEvaluation& e) {
    e.fi1 = y[1], e.fi2 = y[2], e.X2 = y[3], e.Y2 = y[4], e.X3 = y[5];
    e.w1 = y[6], e.w2 = y[7], e.VX2 = y[8], e.VY2 = y[9], e.VX3 = y[10];
    e.sin1 = math::sin(e.fi1), e.cos1 = math::cos(e.fi1);
    e.sin2 = math::sin(e.fi2), e.cos2 = math::cos(e.fi2);
    e.half = s.L2 / 2;

    // crank pin, rod ends and their velocities, as the elastic model forms them
    e.X1 = e.cos1 * s.L1;
    e.Y1 = e.sin1 * s.L1;
    e.XA2 = e.X2 - e.cos2 * s.L2 / 2;
    e.YA2 = e.Y2 - e.sin2 * s.L2 / 2;
    e.XB2 = e.cos2 * s.L2 / 2 + e.X2;
    e.YB2 = e.sin2 * s.L2 / 2 + e.Y2;
    e.VX1 = -s.L1 * e.w1 * e.sin1;
    e.VY1 = s.L1 * e.w1 * e.cos1;
    e.VXA2 = s.L2 * e.w2 * e.sin2 / 2 + e.VX2;
    e.VYA2 = e.VY2 - s.L2 * e.w2 * e.cos2 / 2;
    e.VXB2 = e.VX2 - s.L2 * e.w2 * e.sin2 / 2;
    e.VYB2 = s.L2 * e.w2 * e.cos2 / 2 + e.VY2;

    // loads: the gas of the stroke held
    if (e.strokeOfThisState) e.stroke = GasStrokeAt(e.X1, e.Y1, e.w1), e.strokeOfThisState = false;
    e.Fg = GasForceOf(s, e.stroke);
    e.Ms = ResistingMomentAt(s, law, T);
}

// The second part: the constraints, their rates and the linear system of the motion, solved.
template <class Checks>
void SolveFirstKind(const SimState& s, FirstKindEvaluation& e, Checks& checks) {
    constexpr int kC = FirstKindMotion::kC;
    auto check = [](double v) { return Checks::check(v); };
    // the constraints, their rates, and what their second derivatives need of the accelerations
    const double phi[kC] = {check(e.XA2 - e.X1), check(e.YA2 - e.Y1), check(e.XB2 - e.X3), e.YB2};
    const double rate[kC] = {check(e.VXA2 - e.VX1), check(e.VYA2 - e.VY1), check(e.VXB2 - e.VX3), e.VYB2};
    const double w1sq = check(e.w1 * e.w1), w2sq = check(e.w2 * e.w2);
    const double rodX = check(e.half * e.cos2 * w2sq), rodY = check(e.half * e.sin2 * w2sq);
    const double gamma[kC] = {check(-rodX - e.X1 * w1sq), check(-rodY - e.Y1 * w1sq), rodX, rodY};

    double c[kC];
    for (int i = 0; i < kC; ++i)
        c[i] = check(gamma[i] - (2 * kBaumgarteRate * rate[i] + (kBaumgarteRate * kBaumgarteRate) * phi[i]));

    // M·q'' + Φqᵀ·λ = Q,  Φq·q'' = γ − 2ω·Φ' − ω²·Φ
    const FirstKindMotion m{
        .mass = {check(s.J1 + s.J4), s.J2, s.m2, s.m2, s.m3},
        .jacobian = {{e.Y1, check(e.half * e.sin2), 1, 0, 0},
                     {-e.X1, check(-e.half * e.cos2), 0, 1, 0},
                     {0, check(-e.half * e.sin2), 1, 0, -1},
                     {0, check(e.half * e.cos2), 0, 1, 0}},
        .applied = {check(-s.m1 * s.g * s.L1 * e.cos1 / 2 - e.Ms), 0, 0, check(-s.m2 * s.g), -e.Fg},
        .constraint = {c[0], c[1], c[2], c[3]},
    };
    if (m.invertible()) SolveBySchurComplement(m, e.qdd, e.lambda, checks);
    else SolveWholeSystem(m, e.qdd, e.lambda);
}

// The third part: the multipliers as the joint forces, the resultants and moments the elastic model
// shows, and the derivatives.
inline void EvaluateFirstKindForces(const SimState& s, const double* y, FirstKindEvaluation& e) {
    const double F21X = e.lambda[0], F21Y = e.lambda[1], F23X = e.lambda[2], F23Y = e.lambda[3];
    e.FX2 = -F21X - F23X;
    e.FY2 = -F21Y - F23Y - s.m2 * s.g;
    e.FX3 = F23X - e.Fg;
    e.MJ1 = (-F21X) * s.L1 * e.sin1 + F21Y * s.L1 * e.cos1 - s.m1 * s.g * s.L1 * e.cos1 / 2 - e.Ms;
    e.MJ2 = (F23X - F21X) * s.L2 * e.sin2 / 2 + (F21Y - F23Y) * s.L2 * e.cos2 / 2;
    // the coordinates' derivatives are the velocities; the velocities' are the solved accelerations
    for (int k = 1; k <= 5; ++k) e.F[k] = y[k + 5];
    for (int k = 0; k < FirstKindMotion::kQ; ++k) e.F[6 + k] = e.qdd[k];
}

// The first part into the record, in the order of the model's statements.
template <class Stores>
void StoreFirstKindKinematics(SimState& s, const FirstKindEvaluation& e, MomentLaw law) {
    s.fi1 = e.fi1, s.fi2 = e.fi2, s.X2 = e.X2, s.Y2 = e.Y2, s.X3 = e.X3, s.Y3 = 0;
    s.w1 = e.w1, s.w2 = e.w2, s.VX2 = e.VX2, s.VY2 = e.VY2, s.VX3 = e.VX3, s.VY3 = 0;
    s.Fg = 0;
    for (double v : {e.sin1, e.cos1, e.sin2, e.cos2, e.half, e.X1, e.Y1}) Stores::test(v);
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
    StoreGasForce<Stores>(s, e.stroke, e.Fg);
    StoreResistingMoment<Stores>(s, law, e.Ms);
}

// The third part into the record.
template <class Stores>
void StoreFirstKindForces(SimState& s, const FirstKindEvaluation& e) {
    Stores::assign(s.F21X, e.lambda[0]);
    Stores::assign(s.F21Y, e.lambda[1]);
    Stores::assign(s.F23X, e.lambda[2]);
    Stores::assign(s.F23Y, e.lambda[3]);
    s.Fj21X = 0, s.Fj21Y = 0, s.Fj23X = 0, s.Fj23Y = 0;
    Stores::assign(s.FX2, e.FX2);
    Stores::assign(s.FY2, e.FY2);
    Stores::assign(s.FX3, e.FX3);
    s.FY3 = 0;
    Stores::assign(s.MJ1, e.MJ1);
    Stores::assign(s.MJ2, e.MJ2);
    for (int k = 1; k <= 10; ++k) s.F.unchecked(k) = e.F[k];
    s.I = 6;  // as the copying loop over I leaves it
}

}  // namespace VENDRIMAR_NS
