// The reference itself, checked before anything is checked against it: its inertia derivative, two
// independent derivations of the crank's acceleration, and the work-energy balance of its solution.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Math.h"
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

// The loaded mechanisms the checks below go through: a flywheel with a constant moment, the
// sinusoidal moment, and the gas of the two-stroke cycle.
std::vector<Mechanism> LoadedMechanisms() {
    Mechanism constant;
    constant.J4 = 0.7;
    constant.M0 = 3;
    Mechanism sinusoidal;
    sinusoidal.M0 = 20, sinusoidal.sinusoidal = true, sinusoidal.w0 = 7, sinusoidal.momentDelay = 0.01;
    Mechanism gas;
    gas.Fr = 150;
    gas.M0 = -4;
    return {constant, sinusoidal, gas};
}

// Lagrange's equation of the one coordinate against Newton and Euler for each link: the joint forces
// that piston and rod need, applied to the crank, must give it the same angular acceleration.
TEST(RigidReference, NewtonEulerOnTheCrankAgreesWithLagrange) {
    for (const Mechanism& m : LoadedMechanisms()) {
        for (double w : {0.0, 10.0, -25.0}) {
            for (double fi = -3; fi <= 7; fi += 0.23) {
                const double t = 0.37;
                const JointForces f = RigidJointForces(m, fi, w, t);
                const double s = math::sin(fi), c = math::cos(fi);
                const double moment = -f.F21X * m.L1 * s + f.F21Y * m.L1 * c - m.m1 * m.g * m.L1 * c / 2 -
                                      ResistingMoment(m, t);
                const double a = CrankAcceleration(m, fi, w, t);
                EXPECT_NEAR(moment / (m.m1 * m.L1 * m.L1 / 3 + m.J4), a, 1e-9 * (1 + std::abs(a)))
                    << "fi = " << fi << ", w = " << w << ", Fr = " << m.Fr << ", M0 = " << m.M0;
            }
        }
    }
}

// The gas law by quadrant of the crank pin and sense of rotation, and its generalised force: the
// gas pushes the piston towards the pivot, so it drives the crank in the working stroke.
TEST(RigidReference, GasActsOnThePistonsSideOfThePivot) {
    Mechanism m;
    m.Fr = 100;
    EXPECT_EQ(GasForce(m, 0.5, 1), 100);
    EXPECT_EQ(GasForce(m, 0.5, -1), 20);
    EXPECT_EQ(GasForce(m, -0.5, 1), 20);
    EXPECT_EQ(GasForce(m, -0.5 + 2 * M_PI, -1), 20);
    EXPECT_EQ(GasForce(m, 0, 1), 0);
    EXPECT_EQ(GasForce(m, 2.5, 1), 0);
    EXPECT_EQ(GasForce(m, -2.5, -1), 0);
    EXPECT_LT(LoadMoment(m, 0.5, 1, 0), 0) << "the working stroke drives the crank";
    EXPECT_GT(LoadMoment(m, -0.5, 1, 0), 0) << "the compression brakes it";
}

// The solution keeps the balance E(t) − E(0) = work of the loads to the integrator's tolerance; the
// work is integrated with the motion, and for the constant moment alone it is −M0·(fi(t) − fi(0)).
TEST(RigidReference, SolutionKeepsTheWorkEnergyBalance) {
    std::vector<Mechanism> mechanisms = LoadedMechanisms();
    mechanisms.push_back(Mechanism{});
    for (const Mechanism& m : mechanisms) {
        std::vector<double> times;
        for (int i = 1; i <= 200; ++i) times.push_back(i * 0.01);
        const double E0 = TotalEnergy(m, 0, 10);
        for (const Sample& p : Integrate(m, 0, 10, times)) {
            EXPECT_NEAR(TotalEnergy(m, p.fi, p.w) - E0, p.work, 1e-9 * E0) << "t = " << p.t;
            if (m.Fr == 0 && !m.sinusoidal) {
                EXPECT_NEAR(p.work, -m.M0 * p.fi, 1e-9 * E0) << "t = " << p.t;
            }
        }
    }
}

}  // namespace
}  // namespace vendrimar::validation
