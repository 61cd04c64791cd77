// The reference itself, checked before anything is checked against it: its inertia derivative, two
// independent derivations of the crank's acceleration, and the work-energy balance of its solution.

#include <gtest/gtest.h>

#include <cmath>

#include "validation/RigidReference.h"

namespace vendrimar::validation {
namespace {

TEST(RigidReference, InertiaDerivativeMatchesCentralDifferences) {
    const Mechanism m;
    for (double fi = -3; fi <= 7; fi += 0.1) {
        const double d = 1e-5;
        const double numeric = (ReducedInertia(m, fi + d).J - ReducedInertia(m, fi - d).J) / (2 * d);
        // the central difference errs by J'''·d²/6, some 1e-10 for inertias of a few kg·m²
        EXPECT_NEAR(ReducedInertia(m, fi).dJ, numeric, 1e-8) << "fi = " << fi;
    }
}

// Lagrange's equation of the one coordinate against Newton and Euler for each link: the joint forces
// that piston and rod need, applied to the crank, must give it the same angular acceleration.
TEST(RigidReference, NewtonEulerOnTheCrankAgreesWithLagrange) {
    Mechanism m;
    m.J4 = 0.7;
    m.M0 = 3;
    for (double w : {0.0, 10.0, -25.0}) {
        for (double fi = -3; fi <= 7; fi += 0.23) {
            const JointForces f = RigidJointForces(m, fi, w);
            const double s = std::sin(fi), c = std::cos(fi);
            const double moment = -f.F21X * m.L1 * s + f.F21Y * m.L1 * c - m.m1 * m.g * m.L1 * c / 2 - m.M0;
            const double a = CrankAcceleration(m, fi, w);
            EXPECT_NEAR(moment / (m.m1 * m.L1 * m.L1 / 3 + m.J4), a, 1e-9 * (1 + std::abs(a)))
                << "fi = " << fi << ", w = " << w;
        }
    }
}

// The solution keeps the balance E(t) − E(0) = −M0·(fi(t) − fi(0)) to the integrator's tolerance.
TEST(RigidReference, SolutionKeepsTheWorkEnergyBalance) {
    for (double M0 : {0.0, 5.0}) {
        Mechanism m;
        m.M0 = M0;
        std::vector<double> times;
        for (int i = 1; i <= 200; ++i) times.push_back(i * 0.01);
        const double E0 = TotalEnergy(m, 0, 10);
        for (const Sample& p : Integrate(m, 0, 10, times)) {
            const double balance = TotalEnergy(m, p.fi, p.w) - E0 + M0 * p.fi;
            EXPECT_NEAR(balance, 0, 1e-9 * E0) << "t = " << p.t;
        }
    }
}

}  // namespace
}  // namespace vendrimar::validation
