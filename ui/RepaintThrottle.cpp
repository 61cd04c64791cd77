#include "ui/RepaintThrottle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace vendrimar::ui {

RepaintThrottle::RepaintThrottle(QWidget* window, std::function<bool()> active)
    : QObject(window), window_(window), active_(std::move(active)) {
    deferred_.setSingleShot(true);
    deferred_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire early, inside the frame
    connect(&deferred_, &QTimer::timeout, this, &RepaintThrottle::paintNow);
    window_->installEventFilter(this);
}

bool RepaintThrottle::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
    if (!flushing_ && active_() && lastPaint_.isValid()) {
        const qint64 age = lastPaint_.elapsed();
        if (age < kFrameMs) {
            // Qt posts no further request until this one is served, so one deferred paint will
            // take everything that becomes dirty meanwhile
            if (!pending_) {
                pending_ = true;
                deferred_.start(static_cast<int>(kFrameMs - age));
            }
            return true;
        }
    }
    pending_ = false;
    deferred_.stop();
    lastPaint_.start();
    ++paints_;
    if (beforePaint_) beforePaint_();
    return false;
}

void RepaintThrottle::paintNow() {
    if (!window_->isVisible()) return;
    flushing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    flushing_ = false;
}

}  // namespace vendrimar::ui
