// The straight-line steps. Every formula is the program's, term for term and in its order of
// operations (a product chain left to right, a square formed on its own), so the results agree bit
// for bit; only what a formula's value does not depend on is left out: the stores into a record, the
// tests of every statement, the option reads through the window, the second sine of the same angle.

#include "bench/Yardstick.h"

#include <cmath>
#include <utility>

#include "core/Math.h"

// bench/YardstickScalar.cpp compiles these steps once more, without the vectorisers
#ifdef VENDRIMAR_YARDSTICK_SCALAR
namespace vendrimar::yardstick::scalar {
#else
namespace vendrimar::yardstick {
#endif
namespace {

constexpr int kSlots = 10;

// Ms = M0, or M0·sin(w0·T) under the sinusoidal law; positive resists forward rotation.
[[gnu::always_inline]] inline double ResistingMoment(const Parameters& p, double t) {
    return p.sinusoidalMoment ? math::sin(p.w0 * t) * p.M0 : p.M0;
}

// The two-stroke gas law from the crank pin and the sense of rotation.
[[gnu::always_inline]] inline double GasForce(const Parameters& p, double x1, double y1, double w1) {
    if (x1 > 0 && y1 > 0) return w1 >= 0 ? p.Fr : 0.2 * p.Fr;
    if (x1 > 0 && y1 < 0) return 0.2 * p.Fr;
    return 0;
}

// The exact rigid models' gas: the force of the state the step begins from (its first evaluation's)
// holds over the step; a step whose new state lies where the force is another is the program's to
// split, so the steps measured here should meet none.
struct HeldGas {
    double Fg = 0;
    bool decided = false;
    double force(const Parameters& p, double x1, double y1, double w1) {
        if (!decided) Fg = GasForce(p, x1, y1, w1), decided = true;
        return Fg;
    }
    bool leftBy(const Parameters& p, const State& st) const {
        if (p.Fr == 0) return false;
        return GasForce(p, math::cos(st.Y[1]) * p.L1, math::sin(st.Y[1]) * p.L1, st.Y[6]) != Fg;
    }
};

// The classical step with the time base advanced first, the stages as the program forms them.
template <class Derivatives>
[[gnu::always_inline]] inline void Step(const Parameters& p, State& st, Derivatives derivatives) {
    const double h = p.h;
    double y0[kSlots + 1], y[kSlots + 1], f[kSlots + 1];
    double k1[kSlots + 1], k2[kSlots + 1], k3[kSlots + 1];
    for (int k = 1; k <= kSlots; ++k) {
        y0[k] = st.Y[k];
        y[k] = st.Y[k];
        f[k] = st.F[k];
    }
    const double tn = st.Tn + h;

    derivatives(tn, y, f);
    for (int k = 1; k <= kSlots; ++k) {
        k1[k] = h * f[k];
        y[k] = k1[k] / 2 + y0[k];
    }
    const double half = h / 2 + tn;
    derivatives(half, y, f);
    for (int k = 1; k <= kSlots; ++k) {
        k2[k] = h * f[k];
        y[k] = k2[k] / 2 + y0[k];
    }
    derivatives(half, y, f);
    for (int k = 1; k <= kSlots; ++k) {
        k3[k] = h * f[k];
        y[k] = y0[k] + k3[k];
    }
    derivatives(tn + h, y, f);
    for (int k = 1; k <= kSlots; ++k) {
        const double k4 = h * f[k];
        st.Y[k] = (2 * k2[k] + k1[k] + 2 * k3[k] + k4) / 6 + y0[k];
        st.F[k] = f[k];
    }
    st.Tn = tn;
}

}  // namespace

void StepElastic(const Parameters& p, State& st) {
    Step(p, st, [&p](double t, const double* y, double* f) {
        const double fi1 = y[1], fi2 = y[2], X2 = y[3], Y2 = y[4], X3 = y[5];
        const double w1 = y[6], w2 = y[7], VX2 = y[8], VY2 = y[9], VX3 = y[10];
        const double Y3 = 0, VY3 = 0;
        const double s1 = math::sin(fi1), c1 = math::cos(fi1);
        const double s2 = math::sin(fi2), c2 = math::cos(fi2);
        const double L1 = p.L1, L2 = p.L2;

        const double X1 = c1 * L1, Y1 = s1 * L1;
        const double XA2 = X2 - c2 * L2 / 2, YA2 = Y2 - s2 * L2 / 2;
        const double XB2 = c2 * L2 / 2 + X2, YB2 = s2 * L2 / 2 + Y2;
        const double VX1 = -L1 * w1 * s1, VY1 = L1 * w1 * c1;
        const double VXA2 = L2 * w2 * s2 / 2 + VX2, VYA2 = VY2 - L2 * w2 * c2 / 2;
        const double VXB2 = VX2 - L2 * w2 * s2 / 2, VYB2 = L2 * w2 * c2 / 2 + VY2;
        const double Fj21X = (VXA2 - VX1) * p.kj, Fj21Y = (VYA2 - VY1) * p.kj;
        const double Fj23X = (VXB2 - VX3) * p.kj, Fj23Y = (VYB2 - VY3) * p.kj;
        const double F21X = (XA2 - X1) * p.kF + Fj21X, F21Y = (YA2 - Y1) * p.kF + Fj21Y;
        const double F23X = (XB2 - X3) * p.kF + Fj23X, F23Y = (YB2 - Y3) * p.kF + Fj23Y;
        const double Fg = GasForce(p, X1, Y1, w1);
        const double Ms = ResistingMoment(p, t);
        const double FX2 = -F21X - F23X;
        const double FY2 = -F21Y - F23Y - p.m2 * p.g;
        const double FX3 = F23X - Fg;
        const double MJ1 = (-F21X) * L1 * s1 + F21Y * L1 * c1 - p.m1 * p.g * L1 * c1 / 2 - Ms;
        const double MJ2 = (F23X - F21X) * L2 * s2 / 2 + (F21Y - F23Y) * L2 * c2 / 2;

        for (int i = 1; i <= 5; ++i) f[i] = y[i + 5];
        f[6] = MJ1 / (p.J1 + p.J4);
        f[7] = MJ2 / p.J2;
        f[8] = FX2 / p.m2;
        f[9] = FY2 / p.m2;
        f[10] = FX3 / p.m3;
    });
}

void StepLagrange(const Parameters& p, State& st) {
    // the crank pin the gas test reads: the stored one, until a stage that meets the gas stores anew
    double X1 = st.X1, Y1 = st.Y1;
    Step(p, st, [&p, &X1, &Y1](double t, const double* y, double* f) {
        const double fi1 = y[1], w1 = y[6];
        const double L1 = p.L1, Lam = p.Lam, g = p.g;
        const double s1 = math::sin(fi1), c1 = math::cos(fi1);
        const double s2 = math::sin(2 * fi1), c2 = math::cos(2 * fi1);

        const double S1 = s1 + 0.25 * Lam * s2;
        const double S2 = s1 + 0.5 * Lam * s2;
        const double C2 = c1 + 0.5 * Lam * c2;
        const double Q = (1 - 0.25 * Lam * Lam) + 0.25 * Lam * Lam * c2;

        const double JaInertia = ((c1 * c1) / (Q * Q) + (3 * (c1 * c1) + 12 * (S1 * S1))) * (p.m2 * g);
        const double JbInertia = (S2 * S2) * (12 * p.m3 * g);
        const double Jpr = (L1 * L1) * (4 * p.m1 * g + JaInertia + JbInertia) / 12 / g;

        const double Ja = ((1 - 0.75 * (Lam * Lam)) - 0.25 * (Lam * Lam) * c2) * s2 / math::pow(Q, 3);
        const double Jb = 24 * p.m3 * g * S2 * (Lam * c2 + c1);
        const double Jd = (L1 * L1) * (p.m2 * g * (24 * S1 * C2 - 3 * s2 - Ja) + Jb) / 24 / g;

        const double Fg = GasForce(p, X1, Y1, w1);
        double Ms = ResistingMoment(p, t);
        if (Fg != 0) {
            X1 = c1 * L1;
            Y1 = s1 * L1;
            const double L2x = std::sqrt(p.L2 * p.L2 - Y1 * Y1);
            const double fi2 = math::atan(-Y1 / L2x);
            Ms = (Ms - Fg * Y1) + Fg * X1 * math::tan(fi2);
        }

        for (int i = 1; i <= 5; ++i) f[i] = y[i + 5];
        f[6] = ((-Ms) - c1 * L1 * g * (p.m1 + p.m2) / 2 - (w1 * w1) * Jd) / (Jpr + p.J4);
    });
    st.X1 = X1;
    st.Y1 = Y1;
}

void StepVirtualDisplacements(const Parameters& p, State& st) {
    // the derivatives of the slots that are no state of this model are 0 in every evaluation
    for (int i = 1; i <= 10; ++i) st.F[i] = 0;
    HeldGas held;
    Step(p, st, [&p, &held](double t, const double* y, double* f) {
        const double fi1 = y[1], w1 = y[6];
        const double L1 = p.L1, L2 = p.L2;
        const double s1 = math::sin(fi1), c1 = math::cos(fi1);

        const double X1 = c1 * L1, Y1 = s1 * L1;
        const double L2x = std::sqrt(L2 * L2 - Y1 * Y1);
        const double u2 = -X1 / L2x;
        const double u2sq = u2 * u2;
        const double du2 = Y1 * (1 - u2sq) / L2x;
        const double a2x = Y1 * (u2 / 2 - 1);
        const double da2x = -X1 - (L2x * u2sq - Y1 * du2) / 2;
        const double a2y = X1 / 2, da2y = -Y1 / 2;
        const double a3 = Y1 * (u2 - 1);
        const double da3 = -X1 - L2x * u2sq + Y1 * du2;
        const double Jpr = p.J1 + p.J2 * u2sq + p.m2 * (a2x * a2x + a2y * a2y) + p.m3 * (a3 * a3);
        const double Jd = p.J2 * u2 * du2 + p.m2 * (a2x * da2x + a2y * da2y) + p.m3 * a3 * da3;

        const double Fg = held.force(p, X1, Y1, w1);
        double Ms = ResistingMoment(p, t);
        if (Fg != 0) Ms = Ms + Fg * a3;

        f[1] = w1;
        f[6] = ((-Ms) - c1 * L1 * p.g * (p.m1 + p.m2) / 2 - (w1 * w1) * Jd) / (Jpr + p.J4);
    });
    st.switched = held.leftBy(p, st);
}

// Gaussian elimination with partial pivoting of a 4×4 system, its right-hand side the last column.
[[gnu::always_inline]] inline void Solve4(double (&a)[4][5], double (&x)[4]) {
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (pivot != col)
            for (int c = col; c <= 4; ++c) std::swap(a[col][c], a[pivot][c]);
        for (int r = col + 1; r < 4; ++r) {
            if (a[r][col] == 0) continue;
            const double factor = a[r][col] / a[col][col];
            for (int c = col; c <= 4; ++c) a[r][c] = a[r][c] - factor * a[col][c];
        }
    }
    for (int r = 3; r >= 0; --r) {
        double sum = a[r][4];
        for (int c = r + 1; c < 4; ++c) sum = sum - a[r][c] * x[c];
        x[r] = sum / a[r][r];
    }
}

void StepFirstKind(const Parameters& p, State& st) {
    HeldGas held;
    Step(p, st, [&p, &held](double t, const double* y, double* f) {
        const double fi1 = y[1], fi2 = y[2], X2 = y[3], Y2 = y[4], X3 = y[5];
        const double w1 = y[6], w2 = y[7], VX2 = y[8], VY2 = y[9], VX3 = y[10];
        const double s1 = math::sin(fi1), c1 = math::cos(fi1);
        const double s2 = math::sin(fi2), c2 = math::cos(fi2);
        const double L1 = p.L1, L2 = p.L2, half = L2 / 2;

        const double X1 = c1 * L1, Y1 = s1 * L1;
        const double XA2 = X2 - c2 * L2 / 2, YA2 = Y2 - s2 * L2 / 2;
        const double XB2 = c2 * L2 / 2 + X2, YB2 = s2 * L2 / 2 + Y2;
        const double VX1 = -L1 * w1 * s1, VY1 = L1 * w1 * c1;
        const double VXA2 = L2 * w2 * s2 / 2 + VX2, VYA2 = VY2 - L2 * w2 * c2 / 2;
        const double VXB2 = VX2 - L2 * w2 * s2 / 2, VYB2 = L2 * w2 * c2 / 2 + VY2;
        const double Fg = held.force(p, X1, Y1, w1);
        const double Ms = ResistingMoment(p, t);

        // the constraints Φ, their rates and γ; Baumgarte's ω = 100 1/s
        const double phi[4] = {XA2 - X1, YA2 - Y1, XB2 - X3, YB2};
        const double rate[4] = {VXA2 - VX1, VYA2 - VY1, VXB2 - VX3, VYB2};
        const double w1sq = w1 * w1, w2sq = w2 * w2;
        const double rodX = half * c2 * w2sq, rodY = half * s2 * w2sq;
        const double gamma[4] = {-rodX - X1 * w1sq, -rodY - Y1 * w1sq, rodX, rodY};
        const double mass[5] = {p.J1 + p.J4, p.J2, p.m2, p.m2, p.m3};
        const double applied[5] = {-p.m1 * p.g * L1 * c1 / 2 - Ms, 0, 0, -p.m2 * p.g, -Fg};

        // the multipliers from Φq·M⁻¹·Φqᵀ written out, then the accelerations
        double p[5];
        for (int k = 0; k < 5; ++k) p[k] = 1 / mass[k];
        const double hs = half * s2, hc = half * c2;
        const double ss = hs * hs * p[1], cc = hc * hc * p[1], sc = hs * hc * p[1];
        const double crank = p[0] * applied[0], rod = p[3] * applied[3], piston = p[4] * applied[4];
        double c[4];
        for (int i = 0; i < 4; ++i) c[i] = gamma[i] - (2 * 100.0 * rate[i] + (100.0 * 100.0) * phi[i]);
        double a[4][5] = {
            {Y1 * Y1 * p[0] + ss + p[2], -(X1 * Y1 * p[0]) - sc, p[2] - ss, sc, Y1 * crank - c[0]},
            {0, X1 * X1 * p[0] + cc + p[3], sc, p[3] - cc, rod - X1 * crank - c[1]},
            {0, 0, ss + p[2] + p[4], -sc, -piston - c[2]},
            {0, 0, 0, cc + p[3], rod - c[3]},
        };
        for (int i = 1; i < 4; ++i)
            for (int j = 0; j < i; ++j) a[i][j] = a[j][i];
        double l[4];
        Solve4(a, l);

        for (int i = 1; i <= 5; ++i) f[i] = y[i + 5];
        f[6] = p[0] * (applied[0] - Y1 * l[0] + X1 * l[1]);
        f[7] = p[1] * (hc * l[1] - hs * l[0] + hs * l[2] - hc * l[3]);
        f[8] = p[2] * (-l[0] - l[2]);
        f[9] = p[3] * (applied[3] - l[1] - l[3]);
        f[10] = p[4] * (applied[4] + l[2]);
    });
    st.switched = held.leftBy(p, st);
}

void StepTestRotor(const Parameters& p, State& st) {
    Step(p, st, [&p](double t, const double* y, double* f) {
        const double Ms = ResistingMoment(p, t);
        f[1] = y[6];
        f[6] = -Ms / (p.J1 + p.J4);
    });
}

}  // namespace vendrimar::yardstick (::scalar)
