#include "control/Load.h"

#include "core/Constants.h"
#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"

namespace VENDRIMAR_NS {

void Load(Sim& sim) {
    SetConstants(sim.s);
    DrawMechanismGrid(sim);
    DrawChartGrid(sim);
}

}  // namespace VENDRIMAR_NS
