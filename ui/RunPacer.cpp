#include "ui/RunPacer.h"

#include <QCoreApplication>
#include <cmath>

namespace vendrimar::ui {

RunPacer::RunPacer(std::function<double()> modelTime, std::function<bool()> keepWaiting)
    : modelTime_(std::move(modelTime)), keepWaiting_(std::move(keepWaiting)) {
    clock_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
}

void RunPacer::tie(double modelTime) {
    tied_ = true;
    tiedModelTime_ = modelTime;
    tiedClockNs_ = clock_.nsecsElapsed();
}

void RunPacer::holdBack() {
    // the pace, the model time and the tie are read afresh on every turn: the events served while
    // waiting may change the pace or run a nested run that moves the model time and ties anew
    for (;;) {
        const double factor = clockSecondsPerModelSecond(pace_);
        if (factor == 0) {
            tied_ = false;
            return;
        }
        const double t = modelTime_();
        if (!tied_ || !(t >= tiedModelTime_)) {
            tie(t);
            return;
        }
        const double dueNs = static_cast<double>(tiedClockNs_) + (t - tiedModelTime_) * factor * 1e9;
        const double nowNs = static_cast<double>(clock_.nsecsElapsed());
        if (nowNs >= dueNs) {
            if (nowNs - dueNs > kMaxLagSeconds * 1e9) tie(t);
            return;
        }
        if (!keepWaiting_()) return;
        // sleep in the event loop until the due time or the next event, whichever comes first
        wakeUp_.start(static_cast<int>(std::min(std::ceil((dueNs - nowNs) / 1e6), 1e9)));
        ++waits_;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace vendrimar::ui
