#pragma once
#include "control/Sim.h"

namespace VENDRIMAR_NS {

// The main window's Load, once its options are selected: the record's constants, then both grids.
void Load(Sim& sim);

}  // namespace VENDRIMAR_NS
