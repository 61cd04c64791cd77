#pragma once
// The mechanisms of several methods at one model time, one over the other in one view: for each its
// crank at its own angle, the rod and the piston placed by the rigid kinematics of that angle; the
// first pose (the exact motion) drawn solid and thick, the others as outlines in their own colours
// and dashes. `zoom` 1 shows the whole mechanism; larger enlarges about the first pose's crank pin,
// where the methods' drift shows first.

#include <string>
#include <vector>

#include "graphics/PlotPainter.h"

namespace vendrimar {

struct MechanismPose {
    std::string name;
    double fi1 = 0;  // rad; NaN: the method has no state at this time (its run ended)
    PlotPen pen;
};

void DrawMechanismsTogether(PlotPainter& p, const std::vector<MechanismPose>& poses, double L1, double L2,
                            double width, double height, double zoom, const std::string& caption);

}  // namespace vendrimar
