#include "faults/ReferenceStep.h"

#include <cmath>
#include <utility>

#include "core/Math.h"
#include "core/RunTimeError.h"

namespace vendrimar::reference {
namespace {

bool good(double v) { return std::fabs(v) <= 1.7976931348623157e308; }

// a statement: the result is stored, then tested
void set(double& target, double v) {
    target = v;
    if (!good(v)) raise(ErrorKind::Arithmetic);
}

// an intermediate whose fault the statement's result could hide
double chk(double v) {
    if (!good(v)) raise(ErrorKind::Arithmetic);
    return v;
}

double checkedSqrt(double v) {
    if (!(v >= 0.0)) raise(ErrorKind::Arithmetic);
    return std::sqrt(chk(v));
}

void ResistingMoment(SimState& s, const Selections& sel) {
    s.Ms = s.M0;
    if (sel.sinusoidalMoment) set(s.Ms, math::sin(s.w0 * s.T) * s.M0);
}

void GasForce(SimState& s) {
    if (s.X1 > 0 && s.Y1 > 0) {
        if (s.w1 >= 0) s.Fg = s.Fr;
        else set(s.Fg, 0.2 * s.Fr);
    } else if (s.X1 > 0 && s.Y1 < 0) {
        set(s.Fg, 0.2 * s.Fr);
    }
}

// The exact rigid models' gas: by the stroke the step holds, 1 working, 2 compression.
void HeldGasForce(SimState& s) {
    if (s.Stroke == 1) s.Fg = s.Fr;
    else if (s.Stroke == 2) set(s.Fg, 0.2 * s.Fr);
}

void Diffur0(SimState& s, const Selections& sel) {
    ResistingMoment(s, sel);
    s.F(1) = s.Y(6);
    set(s.F(6), -s.Ms / chk(s.J1 + s.J4));
}

void Diffur1(SimState& s, const Selections& sel) {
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
    s.Fg = 0;
    set(s.X1, math::cos(s.fi1) * s.L1);
    set(s.Y1, math::sin(s.fi1) * s.L1);
    set(s.XA2, s.X2 - math::cos(s.fi2) * s.L2 / 2);
    set(s.YA2, s.Y2 - math::sin(s.fi2) * s.L2 / 2);
    set(s.XB2, math::cos(s.fi2) * s.L2 / 2 + s.X2);
    set(s.YB2, math::sin(s.fi2) * s.L2 / 2 + s.Y2);
    set(s.VX1, -s.L1 * s.w1 * math::sin(s.fi1));
    set(s.VY1, s.L1 * s.w1 * math::cos(s.fi1));
    set(s.VXA2, s.L2 * s.w2 * math::sin(s.fi2) / 2 + s.VX2);
    set(s.VYA2, s.VY2 - s.L2 * s.w2 * math::cos(s.fi2) / 2);
    set(s.VXB2, s.VX2 - s.L2 * s.w2 * math::sin(s.fi2) / 2);
    set(s.VYB2, s.L2 * s.w2 * math::cos(s.fi2) / 2 + s.VY2);
    set(s.Fj21X, (s.VXA2 - s.VX1) * s.kj);
    set(s.Fj21Y, (s.VYA2 - s.VY1) * s.kj);
    set(s.Fj23X, (s.VXB2 - s.VX3) * s.kj);
    set(s.Fj23Y, (s.VYB2 - s.VY3) * s.kj);
    set(s.F21X, (s.XA2 - s.X1) * s.kF + s.Fj21X);
    set(s.F21Y, (s.YA2 - s.Y1) * s.kF + s.Fj21Y);
    set(s.F23X, (s.XB2 - s.X3) * s.kF + s.Fj23X);
    set(s.F23Y, (s.YB2 - s.Y3) * s.kF + s.Fj23Y);
    GasForce(s);
    ResistingMoment(s, sel);
    set(s.FX2, -s.F21X - s.F23X);
    set(s.FY2, -s.F21Y - s.F23Y - s.m2 * s.g);
    set(s.FX3, s.F23X - s.Fg);
    s.FY3 = 0;
    set(s.MJ1, (-s.F21X) * s.L1 * math::sin(s.fi1) + s.F21Y * s.L1 * math::cos(s.fi1) -
                   s.m1 * s.g * s.L1 * math::cos(s.fi1) / 2 - s.Ms);
    set(s.MJ2, (s.F23X - s.F21X) * s.L2 * math::sin(s.fi2) / 2 +
                   (s.F21Y - s.F23Y) * s.L2 * math::cos(s.fi2) / 2);
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
    set(s.F(6), s.MJ1 / chk(s.J1 + s.J4));
    set(s.F(7), s.MJ2 / s.J2);
    set(s.F(8), s.FX2 / s.m2);
    set(s.F(9), s.FY2 / s.m2);
    set(s.F(10), s.FX3 / s.m3);
}

void CrankAcceleration(SimState& s) {
    set(s.F(6), ((-s.Ms) - math::cos(s.fi1) * s.L1 * s.g * (s.m1 + s.m2) / 2 - (s.w1 * s.w1) * s.Jd) /
                    chk(s.Jpr + s.J4));
}

void Diffur2(SimState& s, const Selections& sel) {
    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    s.Fg = 0;
    set(s.S1, math::sin(s.fi1) + 0.25 * s.Lam * math::sin(2 * s.fi1));
    set(s.S2, math::sin(s.fi1) + 0.5 * s.Lam * math::sin(2 * s.fi1));
    set(s.C2, math::cos(s.fi1) + 0.5 * s.Lam * math::cos(2 * s.fi1));
    set(s.Q, (1 - 0.25 * s.Lam * s.Lam) + 0.25 * s.Lam * s.Lam * math::cos(2 * s.fi1));
    set(s.Ja, ((math::cos(s.fi1) * math::cos(s.fi1)) / chk(s.Q * s.Q) +
               (3 * (math::cos(s.fi1) * math::cos(s.fi1)) + 12 * (s.S1 * s.S1))) *
                  (s.m2 * s.g));
    set(s.Jb, (s.S2 * s.S2) * (12 * s.m3 * s.g));
    set(s.Jpr, (s.L1 * s.L1) * (4 * s.m1 * s.g + s.Ja + s.Jb) / 12 / s.g);
    set(s.Ja, ((1 - 0.75 * (s.Lam * s.Lam)) - 0.25 * (s.Lam * s.Lam) * math::cos(2 * s.fi1)) *
                  math::sin(2 * s.fi1) / chk(math::pow(s.Q, 3)));
    set(s.Jb, 24 * s.m3 * s.g * s.S2 * (s.Lam * math::cos(2 * s.fi1) + math::cos(s.fi1)));
    set(s.Jd, (s.L1 * s.L1) *
                  (s.m2 * s.g * (24 * s.S1 * s.C2 - 3 * math::sin(2 * s.fi1) - s.Ja) + s.Jb) / 24 / s.g);
    GasForce(s);
    ResistingMoment(s, sel);
    if (s.Fg != 0) {
        set(s.X1, math::cos(s.fi1) * s.L1);
        set(s.Y1, math::sin(s.fi1) * s.L1);
        set(s.L2x, checkedSqrt(s.L2 * s.L2 - s.Y1 * s.Y1));
        set(s.fi2, math::atan(chk(-s.Y1 / s.L2x)));
        set(s.Ms, (s.Ms - s.Fg * s.Y1) + s.Fg * s.X1 * math::tan(s.fi2));
    }
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
    CrankAcceleration(s);
}

void Diffur3(SimState& s) {
    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
    CrankAcceleration(s);
}

// The virtual-displacements model of the four methods: the exact reduced inertia and half its
// derivative, the gas test by the crank pin stored last.
void ExactVirtualDisplacements(SimState& s, const Selections& sel) {
    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    s.Fg = 0;
    const double sin1 = chk(math::sin(s.fi1)), cos1 = chk(math::cos(s.fi1));
    const double X1 = chk(cos1 * s.L1);
    const double Y1 = chk(sin1 * s.L1);
    const double L2x = checkedSqrt(s.L2 * s.L2 - Y1 * Y1);
    const double u2 = chk(-X1 / chk(L2x));
    const double u2sq = chk(u2 * u2);
    const double du2 = chk(Y1 * (1 - u2sq) / L2x);
    const double a2x = chk(Y1 * (u2 / 2 - 1));
    const double da2x = chk(-X1 - (L2x * u2sq - Y1 * du2) / 2);
    const double a2y = chk(X1 / 2);
    const double da2y = chk(-Y1 / 2);
    const double a3 = chk(Y1 * (u2 - 1));
    const double da3 = chk(-X1 - L2x * u2sq + Y1 * du2);
    set(s.Jpr, s.J1 + s.J2 * u2sq + s.m2 * (a2x * a2x + a2y * a2y) + s.m3 * (a3 * a3));
    set(s.Jd, s.J2 * u2 * du2 + s.m2 * (a2x * da2x + a2y * da2y) + s.m3 * a3 * da3);
    HeldGasForce(s);
    ResistingMoment(s, sel);
    if (s.Fg != 0) set(s.Ms, s.Ms + s.Fg * a3);
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = 0;
    for (s.I = 7; s.I <= 10; ++s.I) s.F(s.I) = 0;
    s.F(1) = s.w1;
    set(s.F(6), ((-s.Ms) - cos1 * s.L1 * s.g * (s.m1 + s.m2) / 2 - (s.w1 * s.w1) * s.Jd) / chk(s.Jpr + s.J4));
}

// Lagrange's equations of the first kind: the five accelerations and the four multipliers from
// M·q'' + Φqᵀ·λ = Q, Φq·q'' = γ − 2ω·Φ' − ω²·Φ, through the 4×4 Schur complement Φq·M⁻¹·Φqᵀ
// written out when every mass is there, else by eliminating the whole 9×9 system; Gaussian
// elimination with partial pivoting.
template <int N>
void SolveLinearSystem(double (&a)[N][N + 1], double (&x)[N]) {
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (a[pivot][col] == 0) raise(ErrorKind::Arithmetic);
        if (pivot != col)
            for (int c = col; c <= N; ++c) std::swap(a[col][c], a[pivot][c]);
        for (int r = col + 1; r < N; ++r) {
            if (a[r][col] == 0) continue;
            const double factor = chk(a[r][col] / a[col][col]);
            for (int c = col; c <= N; ++c) a[r][c] = chk(a[r][c] - factor * a[col][c]);
        }
    }
    for (int r = N - 1; r >= 0; --r) {
        double sum = a[r][N];
        for (int c = r + 1; c < N; ++c) sum = chk(sum - a[r][c] * x[c]);
        x[r] = chk(sum / a[r][r]);
    }
}

void FirstKind(SimState& s, const Selections& sel) {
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
    s.Fg = 0;
    const double sin1 = chk(math::sin(s.fi1)), cos1 = chk(math::cos(s.fi1));
    const double sin2 = chk(math::sin(s.fi2)), cos2 = chk(math::cos(s.fi2));
    const double half = chk(s.L2 / 2);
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
    HeldGasForce(s);
    ResistingMoment(s, sel);
    const double phi[4] = {chk(s.XA2 - X1), chk(s.YA2 - Y1), chk(s.XB2 - s.X3), s.YB2};
    const double rate[4] = {chk(s.VXA2 - s.VX1), chk(s.VYA2 - s.VY1), chk(s.VXB2 - s.VX3), s.VYB2};
    const double w1sq = chk(s.w1 * s.w1), w2sq = chk(s.w2 * s.w2);
    const double rodX = chk(half * cos2 * w2sq), rodY = chk(half * sin2 * w2sq);
    const double gamma[4] = {chk(-rodX - X1 * w1sq), chk(-rodY - Y1 * w1sq), rodX, rodY};
    const double mass[5] = {chk(s.J1 + s.J4), s.J2, s.m2, s.m2, s.m3};
    const double jacobian[4][5] = {{Y1, chk(half * sin2), 1, 0, 0},
                                   {-X1, chk(-half * cos2), 0, 1, 0},
                                   {0, chk(-half * sin2), 1, 0, -1},
                                   {0, chk(half * cos2), 0, 1, 0}};
    const double applied[5] = {chk(-s.m1 * s.g * s.L1 * cos1 / 2 - s.Ms), 0, 0, chk(-s.m2 * s.g), -s.Fg};
    double constraint[4];
    for (int i = 0; i < 4; ++i) constraint[i] = chk(gamma[i] - (2 * 100.0 * rate[i] + (100.0 * 100.0) * phi[i]));
    double qdd[5], lambda[4];
    if (mass[0] != 0 && mass[1] != 0 && mass[2] != 0 && mass[3] != 0 && mass[4] != 0) {
        const double Y1j = jacobian[0][0], X1j = -jacobian[1][0], hs = jacobian[0][1], hc = jacobian[3][1];
        double p[5];
        for (int k = 0; k < 5; ++k) p[k] = chk(1 / mass[k]);
        const double ss = chk(hs * hs * p[1]), cc = chk(hc * hc * p[1]), sc = chk(hs * hc * p[1]);
        const double crank = chk(p[0] * applied[0]), rod = chk(p[3] * applied[3]), piston = chk(p[4] * applied[4]);
        double a[4][5] = {
            {chk(Y1j * Y1j * p[0] + ss + p[2]), chk(-(X1j * Y1j * p[0]) - sc), chk(p[2] - ss), sc,
             chk(Y1j * crank - constraint[0])},
            {0, chk(X1j * X1j * p[0] + cc + p[3]), sc, chk(p[3] - cc), chk(rod - X1j * crank - constraint[1])},
            {0, 0, chk(ss + p[2] + p[4]), -sc, chk(-piston - constraint[2])},
            {0, 0, 0, chk(cc + p[3]), chk(rod - constraint[3])},
        };
        for (int i = 1; i < 4; ++i)
            for (int j = 0; j < i; ++j) a[i][j] = a[j][i];
        SolveLinearSystem(a, lambda);
        const double* l = lambda;
        qdd[0] = chk(p[0] * (applied[0] - Y1j * l[0] + X1j * l[1]));
        qdd[1] = chk(p[1] * (hc * l[1] - hs * l[0] + hs * l[2] - hc * l[3]));
        qdd[2] = chk(p[2] * (-l[0] - l[2]));
        qdd[3] = chk(p[3] * (applied[3] - l[1] - l[3]));
        qdd[4] = chk(p[4] * (applied[4] + l[2]));
    } else {
        double a[9][10] = {};
        for (int k = 0; k < 5; ++k) {
            a[k][k] = mass[k];
            a[k][9] = applied[k];
        }
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 5; ++k) a[5 + i][k] = a[k][5 + i] = jacobian[i][k];
            a[5 + i][9] = constraint[i];
        }
        double x[9];
        SolveLinearSystem(a, x);
        for (int k = 0; k < 5; ++k) qdd[k] = x[k];
        for (int i = 0; i < 4; ++i) lambda[i] = x[5 + i];
    }
    set(s.F21X, lambda[0]);
    set(s.F21Y, lambda[1]);
    set(s.F23X, lambda[2]);
    set(s.F23Y, lambda[3]);
    s.Fj21X = 0;
    s.Fj21Y = 0;
    s.Fj23X = 0;
    s.Fj23Y = 0;
    set(s.FX2, -s.F21X - s.F23X);
    set(s.FY2, -s.F21Y - s.F23Y - s.m2 * s.g);
    set(s.FX3, s.F23X - s.Fg);
    s.FY3 = 0;
    set(s.MJ1, (-s.F21X) * s.L1 * sin1 + s.F21Y * s.L1 * cos1 - s.m1 * s.g * s.L1 * cos1 / 2 - s.Ms);
    set(s.MJ2, (s.F23X - s.F21X) * s.L2 * sin2 / 2 + (s.F21Y - s.F23Y) * s.L2 * cos2 / 2);
    for (s.I = 1; s.I <= 5; ++s.I) s.F(s.I) = s.Y(s.I + 5);
    for (int k = 0; k < 5; ++k) s.F(6 + k) = qdd[k];
}

void EvalDerivatives(SimState& s, const Selections& sel, Progress& p, int stage) {
    p.stage = stage;
    p.phase = Progress::Derivatives;
    if (p.atDerivatives) p.atDerivatives(s, stage);
    if (sel.test) {
        Diffur0(s, sel);
    } else {
        if (sel.elastic) Diffur1(s, sel);
        if (sel.lagrange) Diffur2(s, sel);
        if (sel.virtualDisplacements) {
            if (sel.allMethods) ExactVirtualDisplacements(s, sel);
            else Diffur3(s);
        }
        if (sel.firstKind) FirstKind(s, sel);
    }
    p.phase = Progress::Increments;
}

}  // namespace

void RK4Step(SimState& s, const Selections& sel, Progress& p) {
    p.stage = 0;
    p.phase = Progress::TimeBase;
    if (sel.allMethods && (sel.virtualDisplacements || sel.firstKind)) {
        // the gas stroke of the start, held over the step
        const double X1 = chk(math::cos(s.Y(1)) * s.L1), Y1 = chk(math::sin(s.Y(1)) * s.L1), w1 = s.Y(6);
        s.Stroke = X1 > 0 && Y1 > 0 ? (w1 >= 0 ? 1 : 2) : X1 > 0 && Y1 < 0 ? 2 : 0;
    }
    set(s.Tn, s.Tn + s.h);
    s.T = s.Tn;
    for (s.K = 1; s.K <= s.N; s.K = s.K + 1) s.Y0(s.K) = s.Y(s.K);
    EvalDerivatives(s, sel, p, 1);
    for (s.K = 1; s.K <= s.N; s.K = s.K + 1) {
        set(s.K1(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), s.K1(s.K) / 2 + s.Y0(s.K));
    }
    set(s.T, s.h / 2 + s.Tn);
    EvalDerivatives(s, sel, p, 2);
    for (s.K = 1; s.K <= s.N; s.K = s.K + 1) {
        set(s.K2(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), s.K2(s.K) / 2 + s.Y0(s.K));
    }
    EvalDerivatives(s, sel, p, 3);
    for (s.K = 1; s.K <= s.N; s.K = s.K + 1) {
        set(s.K3(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), s.Y0(s.K) + s.K3(s.K));
    }
    set(s.T, s.Tn + s.h);
    EvalDerivatives(s, sel, p, 4);
    for (s.K = 1; s.K <= s.N; s.K = s.K + 1) set(s.K4(s.K), s.h * s.F(s.K));
    p.phase = Progress::WeightedSum;
    for (s.K = 1; s.K <= s.N; s.K = s.K + 1)
        set(s.Y(s.K), (2 * s.K2(s.K) + s.K1(s.K) + 2 * s.K3(s.K) + s.K4(s.K)) / 6 + s.Y0(s.K));
    p.phase = Progress::Done;
}

}  // namespace vendrimar::reference
