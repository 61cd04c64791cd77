#pragma once
// Repaints a window at display rate while a run is active.
//
// A run writes the read-outs and draws on the pictures at every screen update, which can come a few
// thousand times a second, and turns the event pump after each. Painting the window each time would
// bind the run to the painting. Qt paints a window when it receives its update request; this filter
// holds the request back while the last paint is less than one frame old and delivers it once the
// frame has passed, so every write still reaches the screen, at most about 60 times a second.
// Whatever must be in the widgets when they are painted is put there by the before-paint hook.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace vendrimar::ui {

class RepaintThrottle final : public QObject {
public:
    static constexpr int kFrameMs = 16;

    // `active` says whether paints are to be paced now (while a run is on the stack).
    RepaintThrottle(QWidget* window, std::function<bool()> active);

    // Paints whatever is waiting now, frame or not: at the end of a run and before a message box.
    void paintNow();

    bool pacing() const { return active_(); }
    bool frameDue() const { return !lastPaint_.isValid() || lastPaint_.elapsed() >= kFrameMs; }
    void setBeforePaint(std::function<void()> hook) { beforePaint_ = std::move(hook); }

    long long paints() const { return paints_; }  // paints delivered so far

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<bool()> active_;
    std::function<void()> beforePaint_;
    QElapsedTimer lastPaint_;
    QTimer deferred_;
    bool pending_ = false;
    bool flushing_ = false;
    long long paints_ = 0;
};

}  // namespace vendrimar::ui
