#pragma once
// The core's benchmarks, written once and compiled twice: with the statement checks (the program as
// it ships) and without them, so that one run shows what exact error reporting costs.
//
//   RK4Step/<model>/<build>       steps per second from the default state of each model
//   RunLoop/sweep/<build>         one default elastic sweep through the run loop, Start to Stop
//
// Both also count the allocations made after warm-up: per step, and per screen update (with the
// hundred steps that lead to it).

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchSim.h"
#include "control/RK4Step.h"
#include "control/RunSolver.h"
#include "control/Start.h"

namespace VENDRIMAR_NS {
namespace {

#if VENDRIMAR_CHECKS
constexpr const char* kBuild = "checked";
#else
constexpr const char* kBuild = "unchecked";
#endif

// Start in the default state of the model; the run ends at its first screen update.
void StartAndLeaveAtFirstUpdate(BenchSim& b) {
    b.win.onPump = [&b](long) { b.win.loadedWindows = 0; };
    Start(b.sim);
    b.win.onPump = nullptr;
    b.win.loadedWindows = 1;
}

void BM_RK4Step(benchmark::State& state, BenchModel model) {
    BenchSim b(model);
    StartAndLeaveAtFirstUpdate(b);
    // the steps of one sweep, again and again from the same state, so that no run drifts away
    const SimState start = b.sim.s;
    long stepInSweep = 0;
    // the run loop reads the selections once per turn of the event pump, where alone they change
    const Selections selections = ReadSelections(b.win);
    const long long allocationsBefore = vendrimar::bench::allocationCount();
    for (auto _ : state) {
        if (++stepInSweep == kSweepSteps) {
            b.sim.s = start;
            stepInSweep = 0;
        }
        RK4Step(b.sim.s, selections);
    }
    const long long allocations = vendrimar::bench::allocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(b.sim.s.Y(1));
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// Start pressed in the default state; Stop pressed in the pump of the sweep's last update, so that
// one more step and its update end the run: 825,001 steps and 8,251 updates.
void BM_RunLoopSweep(benchmark::State& state) {
    constexpr long kWarmUpdates = 100;
    long long allocations = 0;
    long measuredUpdates = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchSim b(BenchModel::Elastic);
        long long atWarm = 0;
        b.win.onPump = [&](long pump) {
            if (pump == kWarmUpdates) atWarm = vendrimar::bench::allocationCount();
            if (pump == kSweepUpdates) {
                allocations += vendrimar::bench::allocationCount() - atWarm;
                measuredUpdates += kSweepUpdates - kWarmUpdates;
                Stop(b.sim);
            }
        };
        state.ResumeTiming();

        Start(b.sim);

        state.PauseTiming();
        if (b.win.pumps != kSweepUpdates || !b.win.lastMessage.empty())
            state.SkipWithError("the sweep did not run to its end");
        state.ResumeTiming();
    }
    state.counters["updates"] = benchmark::Counter(kSweepUpdates + 1);
    state.counters["allocs_per_update"] =
        benchmark::Counter(measuredUpdates ? static_cast<double>(allocations) / measuredUpdates : 0);
}

const bool registered = [] {
    for (BenchModel m : {BenchModel::Elastic, BenchModel::Lagrange, BenchModel::TestRotor}) {
        const std::string name = std::string("RK4Step/") + modelName(m) + "/" + kBuild;
        benchmark::RegisterBenchmark(name.c_str(), BM_RK4Step, m);
    }
    benchmark::RegisterBenchmark((std::string("RunLoop/sweep/") + kBuild).c_str(), BM_RunLoopSweep)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace VENDRIMAR_NS
