#include "control/ClearGraphics.h"

#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"

namespace VENDRIMAR_NS {

void ClearGraphics(Sim& sim) {
    sim.Picture1.Cls();
    sim.Picture2.Cls();
    DrawMechanismGrid(sim);
    DrawChartGrid(sim);
}

}  // namespace VENDRIMAR_NS
