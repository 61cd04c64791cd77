// Lagrange's equations of the first kind; the model, its constraints and their stabilisation are in
// FirstKind.h.

#include "models/FirstKind.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

void SolveWholeSystem(const FirstKindMotion& m, double (&qdd)[FirstKindMotion::kQ],
                      double (&lambda)[FirstKindMotion::kC]) {
    constexpr int kQ = FirstKindMotion::kQ, kC = FirstKindMotion::kC, kUnknowns = kQ + kC;
    double a[kUnknowns][kUnknowns + 1] = {};
    for (int k = 0; k < kQ; ++k) {
        a[k][k] = m.mass[k];
        a[k][kUnknowns] = m.applied[k];
    }
    for (int i = 0; i < kC; ++i) {
        for (int k = 0; k < kQ; ++k) a[kQ + i][k] = a[k][kQ + i] = m.jacobian[i][k];
        a[kQ + i][kUnknowns] = m.constraint[i];
    }
    double x[kUnknowns];
    CheckEachStatement checks;
    SolveLinearSystem(a, x, checks);
    for (int k = 0; k < kQ; ++k) qdd[k] = x[k];
    for (int i = 0; i < kC; ++i) lambda[i] = x[kQ + i];
}

void DiffurFirstKind(SimState& s, MomentLaw law) {
    FirstKindEvaluation e;
    BeginFirstKind(s, e);
    const double* y = s.Y.array();
    EvaluateFirstKindKinematics(s, y, s.T, law, e);
    StoreFirstKindKinematics<TestEachStatement>(s, e, law);
    CheckEachStatement checks;
    SolveFirstKind(s, e, checks);
    EvaluateFirstKindForces(s, y, e);
    StoreFirstKindForces<TestEachStatement>(s, e);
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
