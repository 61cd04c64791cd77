#pragma once
// An independent reference for the rigid slider-crank, for validating the program's models.
//
// Written from the mechanics alone, with no series in L1/L2: the crank pin at L1·(cos fi, sin fi),
// the piston pin at (L1·cos fi + r, 0) with r = sqrt(L2² − L1²·sin² fi), the rod's centre midway,
// the rod's angle psi with sin psi = −L1·sin fi / L2. The kinetic energy is ½·J(fi)·w² with the
// exact reduced moment of inertia J (crank and flywheel about the pivot, rod translation and
// rotation, piston), and Lagrange's equation of the one coordinate fi reads
//
//     J(fi)·w' + ½·J'(fi)·w² = −(m1 + m2)·g·L1·cos(fi)/2 − Ms(t) − Fg(fi, w)·xB'(fi),
//
// the weights of crank and rod (both centres at height L1·sin(fi)/2), the resisting moment and the
// generalised force of the gas: Fg pushes the piston pin at xB towards the pivot, so it does the work
// −Fg·dxB. It is integrated by Boost.Odeint's Dormand-Prince 5 with dense output at tolerances of
// 1e-12; the gas force is held between its switches, each located by bisection on the dense output.

#include <vector>

namespace vendrimar::validation {

// The mechanism as a student enters it (SI units). Crank and rod are uniform bars.
struct Mechanism {
    double m1 = 1, m2 = 2, m3 = 3;  // crank, rod, piston, kg
    double L1 = 1, L2 = 2;          // m
    double J4 = 0;                  // flywheel, kg·m²
    double M0 = 0;                  // resisting moment (its amplitude when sinusoidal), N·m
    bool sinusoidal = false;        // Ms = M0·sin(w0·t) instead of M0
    double w0 = 0;                  // rad/s
    double momentDelay = 0;         // the moment acts as of the time t + momentDelay
    double Fr = 0;                  // gas force of the working stroke, N
    double g = 9.81;
};

// The resisting moment at time t, positive against forward rotation.
double ResistingMoment(const Mechanism& m, double t);

// A two-stroke cycle: the gas acts while the crank pin is on the piston's side of the pivot; turning
// forward (w >= 0), the full Fr after the dead centre (pin above the axis), a fifth of it, the
// compression, before it; turning backward a fifth on both sides. Nothing on the axis itself.
double GasForce(const Mechanism& m, double fi, double w);

// Positions of the rigid mechanism and their first and second derivatives by the crank angle.
struct Geometry {
    double xB, xB1, xB2;     // piston pin
    double xG1, xG2;         // rod centre, x
    double yG1, yG2;         // rod centre, y
    double psi, psi1, psi2;  // rod angle
    double r;                // horizontal projection of the rod
};
Geometry GeometryAt(const Mechanism& m, double fi);

struct Inertia {
    double J;   // exact reduced moment of inertia about the crank axis, flywheel included
    double dJ;  // its derivative by fi
};
Inertia ReducedInertia(const Mechanism& m, double fi);

// Height measured from −L1/2, as the program's energy does.
double PotentialEnergy(const Mechanism& m, double fi);
double TotalEnergy(const Mechanism& m, double fi, double w);

// The loads reduced to the crank, with the resisting sign: Ms(t) + Fg·xB'(fi). The power of the
// loads is minus this times w.
double LoadMoment(const Mechanism& m, double fi, double w, double t);

// The crank's angular acceleration from the equation of motion.
double CrankAcceleration(const Mechanism& m, double fi, double w, double t = 0);

// The joint forces the rigid mechanism needs, signed as the elastic model's: F21 of the rod on the
// crank at the crank pin, F23 of the rod on the piston at the piston pin. From Newton's and Euler's
// laws for piston and rod with the accelerations of the equation of motion.
struct JointForces {
    double F21X, F21Y, F23X, F23Y;
};
JointForces RigidJointForces(const Mechanism& m, double fi, double w, double t = 0);

struct Sample {
    double t, fi, w;
    double work;  // of the loads since t = 0, integrated with the motion
};
// The motion from (fi0, w0) at t = 0, sampled at the given ascending times (all >= 0).
std::vector<Sample> Integrate(const Mechanism& m, double fi0, double w0, const std::vector<double>& times);

}  // namespace vendrimar::validation
