#pragma once
// Holds a run's model time to the clock for a demonstration.
//
// The run turns the event pump after every screen update. When the pace is real time or slow
// motion, the pump then waits until the clock has caught up with the model time of that update,
// serving the window's events while it waits (sleeping in the event loop, never spinning), so
// Stop, the options and the menus answer as usual. Waiting only delays the next steps: every
// number of the run stays as it is.
//
// The clock is tied to the model time at the first pump of each run, and again whenever the
// model time goes back (Start pressed during a run) or the run has fallen behind by more than a
// moment (a slow machine, a dragged window): a run never races to make up for lost time.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "ui/Pace.h"

namespace vendrimar::ui {

class RunPacer {
public:
    static constexpr double kMaxLagSeconds = 0.1;

    // `modelTime` is the run's model time now; `keepWaiting` turns false once the run should go
    // on at once (Stop pressed, the window closed).
    RunPacer(std::function<double()> modelTime, std::function<bool()> keepWaiting);

    void setPace(Pace pace) { pace_ = pace; }
    Pace pace() const { return pace_; }

    // A run begins: its first pump ties the clock to its model time.
    void restart() { tied_ = false; }

    // Called by the pump after it has served the pending events.
    void holdBack();

    long long waits() const { return waits_; }  // sleeps in the event loop so far

private:
    void tie(double modelTime);

    std::function<double()> modelTime_;
    std::function<bool()> keepWaiting_;
    Pace pace_ = Pace::AsFastAsPossible;
    bool tied_ = false;
    double tiedModelTime_ = 0;
    qint64 tiedClockNs_ = 0;
    QElapsedTimer clock_;
    QTimer wakeUp_;
    long long waits_ = 0;
};

}  // namespace vendrimar::ui
