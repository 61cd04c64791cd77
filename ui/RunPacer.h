#pragma once
// Holds a run's model time to the clock for a demonstration (lesson/PaceClock.h decides how long).
//
// The run turns the event pump after every screen update. When the pace is real time or slow
// motion, the pump then waits until the clock has caught up with the model time of that update,
// serving the window's events while it waits (sleeping in the event loop, never spinning), so
// Stop, the options and the menus answer as usual.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "lesson/PaceClock.h"
#include "ui/Pace.h"

namespace vendrimar::ui {

class RunPacer {
public:
    static constexpr double kMaxLagSeconds = lesson::PaceClock::kMaxLagSeconds;

    // `modelTime` is the run's model time now; `keepWaiting` turns false once the run should go
    // on at once (Stop pressed, the window closed).
    RunPacer(std::function<double()> modelTime, std::function<bool()> keepWaiting);

    void setPace(Pace pace) { pace_ = pace; }
    Pace pace() const { return pace_; }

    // A run begins: its first pump ties the clock to its model time.
    void restart() { paceClock_.restart(); }

    // Called by the pump after it has served the pending events.
    void holdBack();

    long long waits() const { return waits_; }  // sleeps in the event loop so far

private:
    std::function<double()> modelTime_;
    std::function<bool()> keepWaiting_;
    Pace pace_ = Pace::AsFastAsPossible;
    lesson::PaceClock paceClock_;
    QElapsedTimer clock_;
    QTimer wakeUp_;
    long long waits_ = 0;
};

}  // namespace vendrimar::ui
