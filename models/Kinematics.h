#pragma once
// The formula sets shared by Start, the run loop and the models.
#include "core/SimState.h"

namespace VENDRIMAR_NS {

// The rigid slider-crank from fi1 and w1: positions and velocities of crank pin, rod and piston.
// From the rod's centre on only (the part that follows the crank-pin refresh of the run loop).
void RigidKinematics(SimState& s);
void RigidKinematicsFromRod(SimState& s);

// Total mechanical energy of the current kinematic fields.
double TotalEnergy(const SimState& s);

// The velocities and heights the energy takes, and the energy of those (the masses and inertias
// from the record's parameters): rotation of crank and flywheel about the pivot, rotation of the
// rod about its centre, translation of the rod's centre and of the piston; the weights of crank
// (centre at Y1/2) and rod (centre Y2), both measured from the height −L1/2. The piston stays at
// y = 0 and adds no potential energy.
struct EnergyTerms {
    double w1, w2, VX2, VY2, VX3, Y1, Y2;
};
inline double TotalEnergyOf(const SimState& s, const EnergyTerms& k) {
    return (s.J1 + s.J4) * k.w1 * k.w1 / 2 + s.J2 * k.w2 * k.w2 / 2 +
           s.m2 * (k.VX2 * k.VX2 + k.VY2 * k.VY2) / 2 + s.m3 * k.VX3 * k.VX3 / 2 +
           s.m1 * s.g * (k.Y1 + s.L1) / 2 + s.m2 * s.g * (s.L1 / 2 + k.Y2);
}

// The named copies of the state vector: fi1 fi2 X2 Y2 X3 and their velocities (Y3 = VY3 = 0).
void CopyStateToNames(SimState& s);

}  // namespace VENDRIMAR_NS
