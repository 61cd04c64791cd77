#pragma once
#include <array>

#include "core/Readouts.h"
#include "core/SimState.h"
#include "core/Surface.h"
#include "core/WindowOps.h"

namespace VENDRIMAR_NS {

// The read-outs' check boxes Check1 .. Check20 as the window shows them now: which quantities the
// oscillogram plots.
struct TickedTraces {
    std::array<bool, kTraceCount + 1> ticked{};  // by the box's number; slot 0 unused
    bool operator()(CheckBox box) const { return ticked[static_cast<int>(box)]; }
};

// The oscillogram, Picture2.
void DrawChartGrid(Surface& chart);  // scale and grid
void PlotTraces(const SimState& s, Surface& chart, const TickedTraces& ticks);  // the ticked quantities, the gas-force bar
// Test mode, at Start: the exact rotor angle and the moment marker under the law the window selects.
// The loop counts in the record's I and keeps t in Tsw, fi1 and Ms.
void DrawReferenceCurve(SimState& s, Surface& chart, bool constantMoment);
void PlotTestPoint(const SimState& s, Surface& chart);  // test mode: a small ring at the integrated angle

}  // namespace VENDRIMAR_NS
