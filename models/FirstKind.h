#pragma once
// Lagrange's equations of the first kind. The three bodies keep the elastic model's coordinates
// q = (fi1, fi2, X2, Y2, X3) and its state layout: Y(1..5) = q, Y(6..10) = w1, w2, VX2, VY2, VX3.
// In place of the springs, the two joints are constraints:
//
//     Φ1 = XA2 − X1 = 0,  Φ2 = YA2 − Y1 = 0     rod end A at the crank pin
//     Φ3 = XB2 − X3 = 0,  Φ4 = YB2      = 0     rod end B at the piston pin (the guide's y = 0)
//
// with A, B = (X2, Y2) ∓ (L2/2)·(cos fi2, sin fi2) and the crank pin L1·(cos fi1, sin fi1). The
// guide's own equation, Y3 = 0, is met by the choice of coordinates: the piston has only X3. With
// the mass matrix M = diag(J1 + J4, J2, m2, m2, m3), the applied forces Q (the crank's weight and Ms
// on fi1, −m2·g on Y2, −Fg on X3) and the Jacobian Φq, the equations of motion and the constraints
// differentiated twice form one linear system for the accelerations and the multipliers λ:
//
//     | M   Φqᵀ | | q'' |   |  Q |
//     | Φq  0   | |  λ  | = |  γ |,    γ = −(Φq q')q q' − 2·ω·Φ' − ω²·Φ.
//
// M being diagonal, the multipliers are solved first from the four equations of the Schur
// complement Φq·M⁻¹·Φqᵀ, then the accelerations (FirstKind.cpp).
//
// λ is the force of the rod on the crank and on the piston, the elastic model's F21 and F23 as the
// springs grow stiff: the rod feels −λ at its ends, crank and piston +λ. The multipliers are
// therefore shown as F21X, F21Y, F23X, F23Y; friction there is none, so Fj21X … Fj23Y are 0.
//
// Constraint stabilisation: Baumgarte's, critically damped, ω = kBaumgarteRate. A violation decays
// as (1 + ω·t)·e^(−ω·t), in some 10 ms: much faster than a turn of the crank, much slower than a
// step (h·ω = 1e-3 at the default step; RK4 stays stable on it up to h ≈ 0.028 s). It lives in the
// model's equations, so the run loop and the step stay what they are for every model (a projection
// after the step would be a stage of its own outside the derivative routine), and on the exact
// motion, where Φ = Φ' = 0, it adds nothing: the integrator keeps its fourth order.
//
// The gas test reads the crank pin as it was stored last, as in both other rigid models.

#include "core/SimState.h"

namespace VENDRIMAR_NS {

inline constexpr double kBaumgarteRate = 100;  // 1/s

// The largest |Φ| (m) of the state in Y, the rod's ends against their pins.
double ConstraintViolation(const SimState& s);

}  // namespace VENDRIMAR_NS
