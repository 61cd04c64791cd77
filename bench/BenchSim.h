#pragma once
// A whole simulation for the benchmarks: the cheap window with its defaults, two surfaces that
// discard every figure, and the record as the window's load leaves it. Compiled into the checked and
// the unchecked benchmarks alike; VENDRIMAR_NS picks the build.

#include "bench/BenchWindow.h"
#include "core/Constants.h"
#include "control/Sim.h"
#include "fakes/RecordingSurface.h"

namespace VENDRIMAR_NS {

using BenchWindow = vendrimar::bench::BenchWindow;

// One sweep of the oscillogram with the defaults: 8.25 s of model time at h = 1e-5 s, a screen
// update every 100 steps.
inline constexpr long kSweepSteps = 825'000;
inline constexpr long kSweepUpdates = 8'250;

enum class BenchModel { Elastic, Lagrange, TestRotor, VirtualDisplacements, FirstKind };  // the last two: four methods

inline const char* modelName(BenchModel m) {
    switch (m) {
        case BenchModel::Elastic: return "elastic";
        case BenchModel::Lagrange: return "lagrange";
        case BenchModel::TestRotor: return "test_rotor";
        case BenchModel::VirtualDisplacements: return "virtual_displacements";
        case BenchModel::FirstKind: return "first_kind";
    }
    return "?";
}

struct BenchSim {
    explicit BenchSim(BenchModel model) {
        SetConstants(sim.s);
        if (model == BenchModel::Lagrange) win.select(OptionButton::Option9);
        if (model == BenchModel::TestRotor) win.select(OptionButton::Option1);
        if (model == BenchModel::VirtualDisplacements || model == BenchModel::FirstKind) {
            win.fourMethods = true;
            win.select(model == BenchModel::FirstKind ? OptionButton::Option11 : OptionButton::Option10);
        }
    }

    BenchWindow win;
    vendrimar::testing::NullSurface picture1, picture2;
    Sim sim{win, picture1, picture2};
};

}  // namespace VENDRIMAR_NS
