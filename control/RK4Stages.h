#pragma once
// The arithmetic of one slot in the stages of the Runge-Kutta step, shared by the step statement by
// statement and the straight-line step, so that both form every slot alike.

#include "core/Checked.h"

namespace VENDRIMAR_NS {

// Y(K) from a stage increment and the start point: halfway in the first two stages, the full way
// in the third.
inline double HalfWayTrial(double increment, double start) { return increment / 2 + start; }
inline double FullWayTrial(double increment, double start) { return start + increment; }

// The weighted sum, formed left to right: 2·K2 + K1 + 2·K3 + K4, over 6; plus the start point.
inline double WeightedIncrement(double k1, double k2, double k3, double k4) {
    return (2 * k2 + k1 + 2 * k3 + k4) / 6;
}
inline double NewState(double k1, double k2, double k3, double k4, double start) {
    return WeightedIncrement(k1, k2, k3, k4) + start;
}

}  // namespace VENDRIMAR_NS
