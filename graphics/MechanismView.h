#pragma once
#include "core/Sim.h"

namespace VENDRIMAR_NS {

void DrawMechanismGrid(Sim& sim);  // scale, 1-cm grid and axes of Picture1
void DrawMechanism(Sim& sim);      // erase the last figure, draw the mechanism and its joint forces
void DrawTestRotor(Sim& sim);      // test mode: the rotor circle and its crank-pin marker

}  // namespace VENDRIMAR_NS
