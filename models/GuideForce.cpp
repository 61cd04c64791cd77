#include "models/GuideForce.h"

#include <cmath>

#include "core/Math.h"

namespace VENDRIMAR_NS {

JointForces RigidJointForces(const SimState& s, double fi1, double w1, double w1dot, double Fg) {
    const double X1 = math::cos(fi1) * s.L1, Y1 = math::sin(fi1) * s.L1;
    const double L2x = std::sqrt(s.L2 * s.L2 - Y1 * Y1);
    const double u2 = -X1 / L2x;
    const double du2 = Y1 * (1 - u2 * u2) / L2x;
    const double a2x = Y1 * (u2 / 2 - 1), da2x = -X1 - (L2x * u2 * u2 - Y1 * du2) / 2;
    const double a2y = X1 / 2, da2y = -Y1 / 2;
    const double a3 = Y1 * (u2 - 1), da3 = -X1 - L2x * u2 * u2 + Y1 * du2;
    const double w1sq = w1 * w1;
    const double aX2 = a2x * w1dot + da2x * w1sq, aY2 = a2y * w1dot + da2y * w1sq;
    const double aX3 = a3 * w1dot + da3 * w1sq;
    const double eps2 = u2 * w1dot + du2 * w1sq;
    // the crank pin from the rod's centre, which lies halfway to the piston pin
    const double rx = -L2x / 2, ry = Y1 / 2;

    JointForces f;
    f.F23X = s.m3 * aX3 + Fg;
    f.F21X = -s.m2 * aX2 - f.F23X;
    // J2·ε2 = rx·(2·F23Y + m2·(aY2 + g)) − ry·(2·F23X + m2·aX2)
    f.F23Y = ((s.J2 * eps2 + ry * (2 * f.F23X + s.m2 * aX2)) / rx - s.m2 * (aY2 + s.g)) / 2;
    f.F21Y = -s.m2 * (aY2 + s.g) - f.F23Y;
    return f;
}

}  // namespace VENDRIMAR_NS
