#pragma once
// A whole simulation without a screen: the fake window with its defaults, two surfaces, and the
// record as the window's load leaves it (Pi and g set).

#include "core/Constants.h"
#include "control/Sim.h"
#include "fakes/FakeWindow.h"
#include "fakes/RecordingSurface.h"

namespace vendrimar::testing {

template <class SurfaceType = NullSurface>
struct BasicHarness {
    BasicHarness() { SetConstants(sim.s); }
    void setText(TextBox box, const char* text) { win.texts[box] = text; }

    FakeWindow win;
    SurfaceType picture1, picture2;
    Sim sim{win, picture1, picture2};
    SimState& s = sim.s;
};

using Harness = BasicHarness<NullSurface>;
using RecordingHarness = BasicHarness<RecordingSurface>;

}  // namespace vendrimar::testing
