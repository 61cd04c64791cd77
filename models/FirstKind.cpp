// Lagrange's equations of the first kind; the model, its constraints and their stabilisation are in
// FirstKind.h.

#include "models/FirstKind.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"
#include "models/Kinematics.h"
#include "models/LinearSystem.h"
#include "models/Loads.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {
namespace {

constexpr int kCoordinates = 5, kConstraints = 4;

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
struct Motion {
    double mass[kCoordinates];                     // M's diagonal
    double jacobian[kConstraints][kCoordinates];  // Φq
    double applied[kCoordinates];                  // Q
    double constraint[kConstraints];               // c = γ − 2ω·Φ' − ω²·Φ
};

void SolveBySchurComplement(const Motion& m, double (&qdd)[kCoordinates], double (&lambda)[kConstraints]) {
    double inverse[kCoordinates], accelerationOfQ[kCoordinates];
    for (int k = 0; k < kCoordinates; ++k) {
        inverse[k] = chk(1 / m.mass[k]);
        accelerationOfQ[k] = chk(inverse[k] * m.applied[k]);
    }
    double a[kConstraints][kConstraints + 1];
    for (int i = 0; i < kConstraints; ++i) {
        for (int j = i; j < kConstraints; ++j) {
            double sum = 0;
            for (int k = 0; k < kCoordinates; ++k) sum = chk(sum + m.jacobian[i][k] * inverse[k] * m.jacobian[j][k]);
            a[i][j] = a[j][i] = sum;
        }
        double rhs = 0;
        for (int k = 0; k < kCoordinates; ++k) rhs = chk(rhs + m.jacobian[i][k] * accelerationOfQ[k]);
        a[i][kConstraints] = chk(rhs - m.constraint[i]);
    }
    SolveLinearSystem(a, lambda);
    for (int k = 0; k < kCoordinates; ++k) {
        double force = m.applied[k];
        for (int i = 0; i < kConstraints; ++i) force = chk(force - m.jacobian[i][k] * lambda[i]);
        qdd[k] = chk(inverse[k] * force);
    }
}

void SolveWhole(const Motion& m, double (&qdd)[kCoordinates], double (&lambda)[kConstraints]) {
    constexpr int kUnknowns = kCoordinates + kConstraints;
    double a[kUnknowns][kUnknowns + 1] = {};
    for (int k = 0; k < kCoordinates; ++k) {
        a[k][k] = m.mass[k];
        a[k][kUnknowns] = m.applied[k];
    }
    for (int i = 0; i < kConstraints; ++i) {
        for (int k = 0; k < kCoordinates; ++k) a[kCoordinates + i][k] = a[k][kCoordinates + i] = m.jacobian[i][k];
        a[kCoordinates + i][kUnknowns] = m.constraint[i];
    }
    double x[kUnknowns];
    SolveLinearSystem(a, x);
    for (int k = 0; k < kCoordinates; ++k) qdd[k] = x[k];
    for (int i = 0; i < kConstraints; ++i) lambda[i] = x[kCoordinates + i];
}

void Solve(const Motion& m, double (&qdd)[kCoordinates], double (&lambda)[kConstraints]) {
    bool invertible = true;
    for (double mass : m.mass) invertible = invertible && mass != 0;
    if (invertible) SolveBySchurComplement(m, qdd, lambda);
    else SolveWhole(m, qdd, lambda);
}

}  // namespace

void DiffurFirstKind(SimState& s, MomentLaw law) {
    CopyStateToNames(s);
    s.Fg = 0;
    const double sin1 = chk(math::sin(s.fi1)), cos1 = chk(math::cos(s.fi1));
    const double sin2 = chk(math::sin(s.fi2)), cos2 = chk(math::cos(s.fi2));
    const double half = chk(s.L2 / 2);

    // crank pin, rod ends and their velocities, as the elastic model forms them
    const double X1 = chk(cos1 * s.L1);
    const double Y1 = chk(sin1 * s.L1);
    set(s.XA2, s.X2 - cos2 * s.L2 / 2);
    set(s.YA2, s.Y2 - sin2 * s.L2 / 2);
    set(s.XB2, cos2 * s.L2 / 2 + s.X2);
    set(s.YB2, sin2 * s.L2 / 2 + s.Y2);
    set(s.VX1, -s.L1 * s.w1 * sin1);
    set(s.VY1, s.L1 * s.w1 * cos1);
    set(s.VXA2, s.L2 * s.w2 * sin2 / 2 + s.VX2);
    set(s.VYA2, s.VY2 - s.L2 * s.w2 * cos2 / 2);
    set(s.VXB2, s.VX2 - s.L2 * s.w2 * sin2 / 2);
    set(s.VYB2, s.L2 * s.w2 * cos2 / 2 + s.VY2);

    // loads: the gas test reads the crank pin as it was stored last
    StoreRigidLoads<TestEachStatement>(s, law);
    if (s.Fg != 0) {
        s.X1 = X1;
        s.Y1 = Y1;
    }

    // the constraints, their rates, and what their second derivatives need of the accelerations
    const double phi[4] = {chk(s.XA2 - X1), chk(s.YA2 - Y1), chk(s.XB2 - s.X3), s.YB2};
    const double rate[4] = {chk(s.VXA2 - s.VX1), chk(s.VYA2 - s.VY1), chk(s.VXB2 - s.VX3), s.VYB2};
    const double w1sq = chk(s.w1 * s.w1), w2sq = chk(s.w2 * s.w2);
    const double rodX = chk(half * cos2 * w2sq), rodY = chk(half * sin2 * w2sq);
    const double gamma[4] = {chk(-rodX - X1 * w1sq), chk(-rodY - Y1 * w1sq), rodX, rodY};

    // M·q'' + Φqᵀ·λ = Q,  Φq·q'' = γ − 2ω·Φ' − ω²·Φ
    Motion m{
        .mass = {chk(s.J1 + s.J4), s.J2, s.m2, s.m2, s.m3},
        .jacobian = {{Y1, chk(half * sin2), 1, 0, 0},
                     {-X1, chk(-half * cos2), 0, 1, 0},
                     {0, chk(-half * sin2), 1, 0, -1},
                     {0, chk(half * cos2), 0, 1, 0}},
        .applied = {chk(-s.m1 * s.g * s.L1 * cos1 / 2 - s.Ms), 0, 0, chk(-s.m2 * s.g), -s.Fg},
        .constraint = {},
    };
    for (int i = 0; i < kConstraints; ++i)
        m.constraint[i] = chk(gamma[i] - (2 * kBaumgarteRate * rate[i] + (kBaumgarteRate * kBaumgarteRate) * phi[i]));
    double qdd[kCoordinates], lambda[kConstraints];
    Solve(m, qdd, lambda);

    // the multipliers are the joint forces, without friction
    set(s.F21X, lambda[0]);
    set(s.F21Y, lambda[1]);
    set(s.F23X, lambda[2]);
    set(s.F23Y, lambda[3]);
    s.Fj21X = 0;
    s.Fj21Y = 0;
    s.Fj23X = 0;
    s.Fj23Y = 0;

    // resultants and moments, as the elastic model shows them
    set(s.FX2, -s.F21X - s.F23X);
    set(s.FY2, -s.F21Y - s.F23Y - s.m2 * s.g);
    set(s.FX3, s.F23X - s.Fg);
    s.FY3 = 0;
    set(s.MJ1, (-s.F21X) * s.L1 * sin1 + s.F21Y * s.L1 * cos1 - s.m1 * s.g * s.L1 * cos1 / 2 - s.Ms);
    set(s.MJ2, (s.F23X - s.F21X) * s.L2 * sin2 / 2 + (s.F21Y - s.F23Y) * s.L2 * cos2 / 2);

    // the coordinates' derivatives are the velocities; the velocities' are the solved accelerations
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
    for (int k = 0; k < kCoordinates; ++k) s.F(6 + k) = qdd[k];
}

double ConstraintViolation(const SimState& s) {
    const double fi1 = s.Y(1), fi2 = s.Y(2), X2 = s.Y(3), Y2 = s.Y(4), X3 = s.Y(5);
    const double cos2 = chk(math::cos(fi2) * s.L2 / 2), sin2 = chk(math::sin(fi2) * s.L2 / 2);
    const double phi[4] = {chk(X2 - cos2 - math::cos(fi1) * s.L1), chk(Y2 - sin2 - math::sin(fi1) * s.L1),
                           chk(X2 + cos2 - X3), chk(Y2 + sin2)};
    double worst = 0;
    for (double p : phi) worst = std::max(worst, std::fabs(p));
    return worst;
}

}  // namespace VENDRIMAR_NS
