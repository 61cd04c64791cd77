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

void RunPacer::holdBack() {
    // read afresh on every turn: the events served while waiting may change the pace or run a
    // nested run that moves the model time and ties anew
    for (;;) {
        const double waitNs = paceClock_.waitNs(pace_, modelTime_(), static_cast<double>(clock_.nsecsElapsed()));
        if (waitNs <= 0) return;
        if (!keepWaiting_()) return;
        // sleep in the event loop until the due time or the next event, whichever comes first
        wakeUp_.start(static_cast<int>(std::min(std::ceil(waitNs / 1e6), 1e9)));
        ++waits_;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace vendrimar::ui
