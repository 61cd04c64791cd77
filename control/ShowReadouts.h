#pragma once
// The read-outs as Start and a screen update write them, row by row of the read-out table, each by
// the number-to-text conversion; an update also tells the run's recording what every box shows.

#include "control/Sim.h"

namespace VENDRIMAR_NS {

// Start, once E0 is known: the rows written at Start.
void ShowStartReadouts(Sim& sim);

// A screen update of the solution mode: every row written at an update, in the table's order. A
// fault in one leaves the boxes before it written and tells the recording nothing.
void ShowSolutionReadouts(Sim& sim);

// A screen update of the test mode: the five rows it writes, in its own order; the other boxes keep
// what they show.
void ShowTestReadouts(Sim& sim);

}  // namespace VENDRIMAR_NS
