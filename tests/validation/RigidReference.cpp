// The exact rigid slider-crank. Every derivative below is by the crank angle fi; a time derivative
// of a position x(fi) is x1·w, its second x2·w² + x1·w'.

#include "core/Math.h"
#include "validation/RigidReference.h"

#include <array>
#include <cmath>

#include <boost/numeric/odeint.hpp>

namespace vendrimar::validation {
namespace {

double CrankInertia(const Mechanism& m) { return m.m1 * m.L1 * m.L1 / 3; }  // bar about its end
double RodInertia(const Mechanism& m) { return m.m2 * m.L2 * m.L2 / 12; }   // bar about its centre

}  // namespace

double ResistingMoment(const Mechanism& m, double t) {
    return m.sinusoidal ? m.M0 * math::sin(m.w0 * (t + m.momentDelay)) : m.M0;
}

double GasForce(const Mechanism& m, double fi, double w) {
    const double x = m.L1 * math::cos(fi), y = m.L1 * math::sin(fi);
    if (x <= 0 || y == 0) return 0;
    return (y > 0 && w >= 0) ? m.Fr : 0.2 * m.Fr;
}

Geometry GeometryAt(const Mechanism& m, double fi) {
    const double s = math::sin(fi), c = math::cos(fi), L1 = m.L1, L2 = m.L2;
    Geometry g{};
    // the rod reaches the guide: r² + (L1·sin fi)² = L2²
    g.r = std::sqrt(L2 * L2 - L1 * L1 * s * s);
    const double r1 = -L1 * L1 * s * c / g.r;
    const double r2 = -L1 * L1 * (c * c - s * s) / g.r + L1 * L1 * s * c * r1 / (g.r * g.r);
    g.xB = L1 * c + g.r;
    g.xB1 = -L1 * s + r1;
    g.xB2 = -L1 * c + r2;
    g.xG1 = -L1 * s + r1 / 2;
    g.xG2 = -L1 * c + r2 / 2;
    g.yG1 = L1 * c / 2;
    g.yG2 = -L1 * s / 2;
    // L2·sin psi = −L1·sin fi and L2·cos psi = r
    g.psi = math::atan2(-L1 * s, g.r);
    g.psi1 = -L1 * c / g.r;
    g.psi2 = L1 * s / g.r + L1 * c * r1 / (g.r * g.r);
    return g;
}

Inertia ReducedInertia(const Mechanism& m, double fi) {
    const Geometry g = GeometryAt(m, fi);
    const double J2 = RodInertia(m);
    Inertia in{};
    in.J = CrankInertia(m) + m.J4 + m.m2 * (g.xG1 * g.xG1 + g.yG1 * g.yG1) + J2 * g.psi1 * g.psi1 +
           m.m3 * g.xB1 * g.xB1;
    in.dJ = 2 * (m.m2 * (g.xG1 * g.xG2 + g.yG1 * g.yG2) + J2 * g.psi1 * g.psi2 + m.m3 * g.xB1 * g.xB2);
    return in;
}

double PotentialEnergy(const Mechanism& m, double fi) {
    const double y = m.L1 * math::sin(fi);  // crank pin height; both centres of mass at y/2
    return m.m1 * m.g * (y / 2 + m.L1 / 2) + m.m2 * m.g * (y / 2 + m.L1 / 2);
}

double TotalEnergy(const Mechanism& m, double fi, double w) {
    return ReducedInertia(m, fi).J * w * w / 2 + PotentialEnergy(m, fi);
}

double LoadMoment(const Mechanism& m, double fi, double w, double t) {
    const double gas = GasForce(m, fi, w);
    return ResistingMoment(m, t) + (gas == 0 ? 0 : gas * GeometryAt(m, fi).xB1);
}

double CrankAcceleration(const Mechanism& m, double fi, double w, double t) {
    const Inertia in = ReducedInertia(m, fi);
    const double weights = (m.m1 + m.m2) * m.g * m.L1 * math::cos(fi) / 2;
    return (-weights - LoadMoment(m, fi, w, t) - in.dJ * w * w / 2) / in.J;
}

JointForces RigidJointForces(const Mechanism& m, double fi, double w, double t) {
    const Geometry g = GeometryAt(m, fi);
    const double a = CrankAcceleration(m, fi, w, t);
    const double aB = g.xB2 * w * w + g.xB1 * a;
    const double aGx = g.xG2 * w * w + g.xG1 * a;
    const double aGy = g.yG2 * w * w + g.yG1 * a;
    const double psiAcc = g.psi2 * w * w + g.psi1 * a;
    JointForces f{};
    f.F23X = m.m3 * aB + GasForce(m, fi, w);  // along the guide the rod drives the piston against the gas
    f.F21X = -m.m2 * aGx - f.F23X;      // the rod feels −F21 and −F23
    // Euler for the rod about its centre: J2·psi'' = (L2/2)·[sin psi·(F23X − F21X) + cos psi·(F21Y − F23Y)]
    // with F21Y = −m2·(aGy + g) − F23Y; L2·sin psi = −L1·sin fi and L2·cos psi = r
    const double halfSin = -m.L1 * math::sin(fi) / 2, halfCos = g.r / 2;
    f.F23Y = ((f.F23X - f.F21X) * halfSin - m.m2 * (aGy + m.g) * halfCos - RodInertia(m) * psiAcc) /
             (2 * halfCos);
    f.F21Y = -m.m2 * (aGy + m.g) - f.F23Y;
    return f;
}

std::vector<Sample> Integrate(const Mechanism& m, double fi0, double w0, const std::vector<double>& times) {
    using State = std::array<double, 3>;  // fi, w and the work of the loads
    namespace odeint = boost::numeric::odeint;
    const auto rhs = [&m](const State& x, State& dxdt, double t) {
        dxdt[0] = x[1];
        dxdt[1] = CrankAcceleration(m, x[0], x[1], t);
        dxdt[2] = -LoadMoment(m, x[0], x[1], t) * x[1];
    };
    std::vector<Sample> out;
    out.reserve(times.size() + 1);
    const auto observe = [&out](const State& x, double t) { out.push_back({t, x[0], x[1], x[2]}); };

    std::vector<double> grid;
    grid.reserve(times.size() + 1);
    grid.push_back(0.0);
    grid.insert(grid.end(), times.begin(), times.end());
    State x{fi0, w0, 0};
    auto stepper = odeint::make_controlled(1e-12, 1e-12, odeint::runge_kutta_dopri5<State>());
    odeint::integrate_times(stepper, rhs, x, grid.begin(), grid.end(), 1e-4, observe);
    out.erase(out.begin());  // the start itself
    return out;
}

}  // namespace vendrimar::validation
