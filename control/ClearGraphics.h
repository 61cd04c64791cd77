#pragma once
#include "control/Sim.h"

namespace VENDRIMAR_NS {

// The Click handler of "Очистить графики": both pictures cleared, then both grids drawn afresh.
void ClearGraphics(Sim& sim);

}  // namespace VENDRIMAR_NS
