#pragma once
// Who watches the four evaluations of every Runge-Kutta step: the comparison integrates the work of
// the loads with the step's own stages and weights. A step with an observer is taken statement by
// statement (the straight-line step keeps its stages on locals); its numbers are the same.

#include "core/SimState.h"

namespace VENDRIMAR_NS {

class StageObserver {
public:
    virtual ~StageObserver() = default;
    // After the evaluation of stage 1 .. 4 of the step: the record holds the stage's point in Y, its
    // derivatives in F and the loads the model applied there.
    virtual void evaluated(const SimState& s, int stage) = 0;
};

}  // namespace VENDRIMAR_NS
