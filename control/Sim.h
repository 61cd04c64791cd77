#pragma once
// The simulation as the window owns it: the record, the window it reads and writes, and its two
// drawing surfaces. Only the control routines (Start, the run loop, the buttons) take all of it;
// each passes the models and the drawings the parts they use.

#include "core/SimState.h"
#include "core/Surface.h"
#include "control/StageObserver.h"
#include "control/UpdateSink.h"
#include "core/WindowOps.h"

namespace VENDRIMAR_NS {

// Runs started from inside the event pump nest on the one thread; the depth is bounded.
inline constexpr int kMaxRunDepth = 32;

struct Sim {
    Sim(WindowOps& window, Surface& mechanismView, Surface& oscillogram)
        : win(window), Picture1(mechanismView), Picture2(oscillogram) {}

    SimState s;
    WindowOps& win;
    Surface& Picture1;  // mechanism view
    Surface& Picture2;  // oscillogram
    int runDepth = 0;   // calls of RunSolver now active
    UpdateSink* updates = nullptr;  // told of every Start and screen update: the run's recording
    StageObserver* stages = nullptr;  // told of every evaluation of every step: the comparison's work
};

}  // namespace VENDRIMAR_NS
