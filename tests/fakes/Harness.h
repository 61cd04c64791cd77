#pragma once
// A whole simulation without a screen: the fake window with its defaults, two surfaces, and the
// record as the window's load leaves it (Pi and g set).

#include <algorithm>

#include "core/Constants.h"
#include "control/RunSolver.h"
#include "control/Sim.h"
#include "control/Start.h"
#include "fakes/FakeWindow.h"
#include "fakes/RecordingSurface.h"

namespace vendrimar::testing {

template <class SurfaceType = NullSurface>
struct BasicHarness {
    BasicHarness() { SetConstants(sim.s); }
    void setText(TextBox box, const char* text) { win.texts[box] = text; }

    // Start with a step of 0: the run ends at its first update, its model time standing still, and
    // leaves the state as Start loaded it (the derivatives evaluated there). The message that says
    // so is taken off the window's list, so that only others remain.
    void startFrozen() {
        setText(TextBox::Text18, "0");
        Start(sim);
        const auto said = std::find_if(win.messages.begin(), win.messages.end(),
                                       [](const auto& m) { return m.text == kTimeStandsStill; });
        if (said != win.messages.end()) win.messages.erase(said);
    }

    FakeWindow win;
    SurfaceType picture1, picture2;
    Sim sim{win, picture1, picture2};
    SimState& s = sim.s;
};

using Harness = BasicHarness<NullSurface>;
using RecordingHarness = BasicHarness<RecordingSurface>;

}  // namespace vendrimar::testing
