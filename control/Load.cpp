#include "control/Load.h"

#include "core/Constants.h"
#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"

namespace VENDRIMAR_NS {

void Load(Sim& sim) {
    SetConstants(sim.s);
    DrawMechanismGrid(sim.s, sim.Picture1);
    DrawChartGrid(sim.Picture2);
}

}  // namespace VENDRIMAR_NS
