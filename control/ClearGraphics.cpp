#include "control/ClearGraphics.h"

#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"

namespace VENDRIMAR_NS {

void ClearGraphics(Sim& sim) {
    sim.Picture1.Cls();
    sim.Picture2.Cls();
    DrawMechanismGrid(sim.s, sim.Picture1);
    DrawChartGrid(sim.Picture2);
}

}  // namespace VENDRIMAR_NS
