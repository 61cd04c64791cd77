// Lagrange's equations of the first kind; the model, its constraints and their stabilisation are in
// FirstKind.h.

#include "models/FirstKind.h"

#include <algorithm>
#include <cmath>

#include "models/Kinematics.h"
#include "models/LinearSystem.h"
#include "models/Loads.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {
namespace {

// unknowns: the five accelerations, then the four multipliers
constexpr int kUnknowns = 9;

}  // namespace

void Diffur4(SimState& s, MomentLaw law) {
    CopyStateToNames(s);
    s.Fg = 0;
    const double sin1 = chk(std::sin(s.fi1)), cos1 = chk(std::cos(s.fi1));
    const double sin2 = chk(std::sin(s.fi2)), cos2 = chk(std::cos(s.fi2));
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

    // | M Φqᵀ ; Φq 0 | (q'', λ) = (Q, γ − 2ω·Φ' − ω²·Φ)
    double a[kUnknowns][kUnknowns + 1] = {};
    a[0][0] = chk(s.J1 + s.J4);
    a[1][1] = s.J2;
    a[2][2] = s.m2;
    a[3][3] = s.m2;
    a[4][4] = s.m3;
    const double jacobian[4][5] = {
        {Y1, chk(half * sin2), 1, 0, 0},
        {-X1, chk(-half * cos2), 0, 1, 0},
        {0, chk(-half * sin2), 1, 0, -1},
        {0, chk(half * cos2), 0, 1, 0},
    };
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) a[5 + i][j] = a[j][5 + i] = jacobian[i][j];
    a[0][kUnknowns] = chk(-s.m1 * s.g * s.L1 * cos1 / 2 - s.Ms);
    a[3][kUnknowns] = chk(-s.m2 * s.g);
    a[4][kUnknowns] = -s.Fg;
    for (int i = 0; i < 4; ++i)
        a[5 + i][kUnknowns] = chk(gamma[i] - (2 * kBaumgarteRate * rate[i] + (kBaumgarteRate * kBaumgarteRate) * phi[i]));
    double x[kUnknowns];
    SolveLinearSystem(a, x);

    // the multipliers are the joint forces, without friction
    set(s.F21X, x[5]);
    set(s.F21Y, x[6]);
    set(s.F23X, x[7]);
    set(s.F23Y, x[8]);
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
    for (int k = 0; k < 5; ++k) s.F(6 + k) = x[k];
}

double ConstraintViolation(const SimState& s) {
    const double fi1 = s.Y(1), fi2 = s.Y(2), X2 = s.Y(3), Y2 = s.Y(4), X3 = s.Y(5);
    const double cos2 = chk(std::cos(fi2) * s.L2 / 2), sin2 = chk(std::sin(fi2) * s.L2 / 2);
    const double phi[4] = {chk(X2 - cos2 - std::cos(fi1) * s.L1), chk(Y2 - sin2 - std::sin(fi1) * s.L1),
                           chk(X2 + cos2 - X3), chk(Y2 + sin2)};
    double worst = 0;
    for (double p : phi) worst = std::max(worst, std::fabs(p));
    return worst;
}

}  // namespace VENDRIMAR_NS
