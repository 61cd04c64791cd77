#pragma once
#include "core/SimState.h"
#include "core/Surface.h"

namespace VENDRIMAR_NS {

// The mechanism view, Picture1. The grid's loops count in the record's I and J; the figures read
// the kinematics and keep the coordinates drawn last in the record.
void DrawMechanismGrid(SimState& s, Surface& view);  // scale, 1-cm grid and axes
void DrawMechanism(SimState& s, Surface& view);      // erase the last figure, draw the mechanism and its joint forces
void DrawTestRotor(SimState& s, Surface& view);      // test mode: the rotor circle and its crank-pin marker

}  // namespace VENDRIMAR_NS
