#pragma once
// The program's own step as a Stepper, written once and compiled into the checked and the
// unchecked build (VENDRIMAR_NS picks which).

#include "bench/BenchSim.h"
#include "bench/Steppers.h"
#include "control/RK4Step.h"
#include "control/Start.h"

namespace VENDRIMAR_NS {

inline BenchModel BenchModelOf(vendrimar::bench::StepModel m) {
    using vendrimar::bench::StepModel;
    switch (m) {
        case StepModel::Elastic: return BenchModel::Elastic;
        case StepModel::Lagrange: return BenchModel::Lagrange;
        case StepModel::TestRotor: return BenchModel::TestRotor;
        case StepModel::VirtualDisplacements: return BenchModel::VirtualDisplacements;
        case StepModel::FirstKind: return BenchModel::FirstKind;
    }
    return BenchModel::Elastic;
}

// A default run of the model, left at its first screen update: the state every block starts from.
struct StartedRun {
    explicit StartedRun(vendrimar::bench::StepModel m) : b(BenchModelOf(m)) {
        b.win.onPump = [this](long) { b.win.loadedWindows = 0; };
        Start(b.sim);
        b.win.onPump = nullptr;
        b.win.loadedWindows = 1;
    }
    BenchSim b;
};

class ProgramStepper final : public vendrimar::bench::Stepper {
public:
    explicit ProgramStepper(vendrimar::bench::StepModel m)
        : run_(m), start_(run_.b.sim.s), selections_(ReadSelections(run_.b.win)) {}
    void restart() override { run_.b.sim.s = start_; }
    // The run loop reads the selections once per turn of the event pump, where alone they change.
    [[gnu::noinline]] void steps(long n) override {
        for (long i = 0; i < n; ++i) RK4Step(run_.b.sim.s, selections_);
    }
    double crankAngle() override { return run_.b.sim.s.Y(1); }

private:
    StartedRun run_;
    SimState start_;
    Selections selections_;
};

}  // namespace VENDRIMAR_NS
