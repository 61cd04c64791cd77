#pragma once
// The joint forces of the rigid mechanism and what its guide carries. The rigid models of one
// coordinate give the crank's motion alone; the forces follow from it by Newton's laws for rod and
// piston, with the exact rigid kinematics (the velocity ratios of VirtualDisplacements.cpp):
//
//     piston, along the guide    m3·aX3 = F23X − Fg
//     rod                        m2·aX2 = −F21X − F23X,   m2·aY2 = −F21Y − F23Y − m2·g,
//                                J2·ε2 = r × (F23 − F21),  r = A − C the crank pin from the rod's centre
//
// (F21 the rod on the crank, F23 the rod on the piston). The piston stays on the guide (y = 0), so
// the guide pushes it up by N = m3·g − F23Y; a negative N is a pull that a guide which can only push
// would not give: the piston would lift off.

#include "core/SimState.h"

namespace VENDRIMAR_NS {

struct JointForces {
    double F21X = 0, F21Y = 0, F23X = 0, F23Y = 0;
};

// At the crank angle fi1, its velocity w1 and acceleration w1dot, under the gas force Fg.
JointForces RigidJointForces(const SimState& s, double fi1, double w1, double w1dot, double Fg);

// The guide's normal force on the piston, N, from the rod's vertical force on it.
inline double GuideNormalForce(const SimState& s, double F23Y) { return s.m3 * s.g - F23Y; }

}  // namespace VENDRIMAR_NS
