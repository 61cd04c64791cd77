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

// The named copies of the state vector: fi1 fi2 X2 Y2 X3 and their velocities (Y3 = VY3 = 0).
void CopyStateToNames(SimState& s);

}  // namespace VENDRIMAR_NS
