#pragma once
// The bar a run without a window draws on a terminal: not before the run has taken a second, then
// redrawn at most ten times a second in place, and wiped when the run ends. Without a terminal (a
// log file, a pipe) it writes lines instead: "vendrimar: расчёт: 40 %", at most one a second.

#include <chrono>
#include <functional>
#include <ostream>

namespace vendrimar::lesson {

class ProgressBar {
public:
    using Clock = std::chrono::steady_clock;

    // `now` is the clock read; a test gives its own.
    ProgressBar(std::ostream& out, bool enabled, double total, std::function<Clock::time_point()> now = Clock::now);

    void show(double done);  // `done` of `total`, as model time
    void finish();           // wipes the bar, if one was drawn
    void useLines() { lines_ = true; }

    static constexpr int kWidth = 40;

private:
    std::ostream& out_;
    bool enabled_;
    double total_;
    std::function<Clock::time_point()> now_;
    Clock::time_point begun_, drawn_{};
    bool shown_ = false;
    bool lines_ = false;
    int lastPercent_ = -1;
};

}  // namespace vendrimar::lesson
