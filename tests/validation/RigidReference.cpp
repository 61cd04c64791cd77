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

namespace {

// The loads and the motion with the gas force given, for the integration that holds it between
// switches.
double LoadMomentWithGas(const Mechanism& m, double fi, double t, double gas) {
    return ResistingMoment(m, t) + (gas == 0 ? 0 : gas * GeometryAt(m, fi).xB1);
}
double AccelerationWithGas(const Mechanism& m, double fi, double w, double t, double gas) {
    const Inertia in = ReducedInertia(m, fi);
    const double weights = (m.m1 + m.m2) * m.g * m.L1 * math::cos(fi) / 2;
    return (-weights - LoadMomentWithGas(m, fi, t, gas) - in.dJ * w * w / 2) / in.J;
}

}  // namespace

double LoadMoment(const Mechanism& m, double fi, double w, double t) {
    return LoadMomentWithGas(m, fi, t, GasForce(m, fi, w));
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
    // The gas force switches with the state. The integration holds it between switches, so that
    // the stepper meets a smooth equation, and locates each switch by bisection on the stepper's
    // dense output, where it starts anew with the force of the other side.
    double gas = GasForce(m, fi0, w0);
    const auto rhs = [&m, &gas](const State& x, State& dxdt, double t) {
        dxdt[0] = x[1];
        dxdt[1] = AccelerationWithGas(m, x[0], x[1], t, gas);
        dxdt[2] = -LoadMomentWithGas(m, x[0], t, gas) * x[1];
    };
    auto stepper = odeint::make_dense_output(1e-12, 1e-12, odeint::runge_kutta_dopri5<State>());
    const auto gasAt = [&m](const State& x) { return GasForce(m, x[0], x[1]); };

    std::vector<Sample> out;
    out.reserve(times.size());
    std::size_t next = 0;  // the next time to sample
    const auto sampleUpTo = [&](double until) {
        for (; next < times.size() && times[next] <= until; ++next) {
            State x{};
            stepper.calc_state(times[next], x);
            out.push_back({times[next], x[0], x[1], x[2]});
        }
    };
    double t = 0;
    State x{fi0, w0, 0};
    for (; next < times.size() && times[next] <= 0; ++next) out.push_back({times[next], fi0, w0, 0});
    stepper.initialize(x, t, 1e-4);
    while (next < times.size()) {
        const auto [from, to] = stepper.do_step(rhs);
        if (gasAt(stepper.current_state()) == gas) {
            sampleUpTo(to);
            continue;
        }
        // the first time in the step at which the gas force is another
        double lo = from, hi = to;
        State at{};
        for (int i = 0; i < 200 && lo < hi; ++i) {
            const double mid = lo + (hi - lo) / 2;
            if (mid == lo || mid == hi) break;
            stepper.calc_state(mid, at);
            (gasAt(at) == gas ? lo : hi) = mid;
        }
        sampleUpTo(hi);
        stepper.calc_state(hi, at);
        gas = gasAt(at);
        stepper.initialize(at, hi, 1e-6);
    }
    return out;
}

}  // namespace vendrimar::validation
