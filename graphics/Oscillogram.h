#pragma once
#include "core/Sim.h"

namespace VENDRIMAR_NS {

void DrawChartGrid(Sim& sim);       // scale and grid of Picture2
void PlotTraces(Sim& sim);          // one dot of every ticked quantity, and the gas-force bar
void DrawReferenceCurve(Sim& sim);  // test mode, at Start: exact rotor angle and moment marker
void PlotTestPoint(Sim& sim);       // test mode: a small ring at the integrated angle

}  // namespace VENDRIMAR_NS
