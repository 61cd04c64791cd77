#pragma once
#include "core/Sim.h"

namespace VENDRIMAR_NS {

// The Click handler of "Начать": reads the window into a fresh initial state and runs it.
void Start(Sim& sim);

// The rigid slider-crank from fi1 and w1: positions and velocities of crank pin, rod and piston.
// From the rod's centre on only (the part that follows the crank-pin refresh of the run loop).
void RigidKinematics(SimState& s);
void RigidKinematicsFromRod(SimState& s);

// Total mechanical energy of the current kinematic fields.
double TotalEnergy(const SimState& s);

}  // namespace VENDRIMAR_NS
