#pragma once
// The simulation as the window owns it: the record, the window it reads and writes, and its two
// drawing surfaces. Every routine of the core, the models and the graphics works on this alone.

#include "core/SimState.h"
#include "core/Surface.h"
#include "core/WindowOps.h"

namespace VENDRIMAR_NS {

// The option selections that the derivative routines depend on. They can change only while the run
// loop pumps events between steps, so a step reads them once and every evaluation of it uses them.
struct Selections {
    bool test = false;                  // Option1 "Тест"
    bool elastic = false;               // Option8, the elastic-joint model
    bool lagrange = false;              // Option9, the Lagrange model
    bool virtualDisplacements = false;  // Option10
    bool sinusoidalMoment = false;      // Option4 "Ms=M0*Sin(w0*T)"
};

// Runs started from inside the event pump nest on the one thread; the depth is bounded.
inline constexpr int kMaxRunDepth = 32;

struct Sim {
    Sim(WindowOps& window, Surface& mechanismView, Surface& oscillogram)
        : win(window), Picture1(mechanismView), Picture2(oscillogram) {}

    SimState s;
    WindowOps& win;
    Surface& Picture1;  // mechanism view
    Surface& Picture2;  // oscillogram
    Selections sel;
    int runDepth = 0;   // calls of RunSolver now active
};

}  // namespace VENDRIMAR_NS
