#pragma once
#include "control/Sim.h"

namespace VENDRIMAR_NS {

// The Click handler of "Начать": reads the window into a fresh initial state and runs it.
void Start(Sim& sim);

}  // namespace VENDRIMAR_NS
