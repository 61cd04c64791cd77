#pragma once
// Holds a run's model time to the clock for a demonstration: how long the run must wait at a
// screen update before it goes on. A window's event pump asks at every update and waits that long
// while serving its events (ui/RunPacer on the desktop, the web page's pump in the browser).
//
// The clock is tied to the model time at the first update of each run, and again whenever the
// model time goes back (Start pressed during a run) or the run has fallen behind by more than a
// moment (a slow machine, a dragged window): a run never races to make up for lost time. Waiting
// only delays the next steps: every number of the run stays as it is.

#include "lesson/Pace.h"

namespace vendrimar::lesson {

class PaceClock {
public:
    static constexpr double kMaxLagSeconds = 0.1;

    // A run begins: its first update ties the clock to its model time.
    void restart() { tied_ = false; }

    // Nanoseconds still to wait at model time `modelTime`, the clock reading `nowNs`; zero or less
    // when the run may go on. The pace and the model time are read afresh at each call: what was
    // served while waiting may change the pace or move the model time.
    double waitNs(Pace pace, double modelTime, double nowNs);

private:
    void tie(double modelTime, double nowNs);

    bool tied_ = false;
    double tiedModelTime_ = 0;
    double tiedClockNs_ = 0;
};

}  // namespace vendrimar::lesson
