#include "lesson/ProgressBar.h"
#include "core/Language.h"

#include <algorithm>
#include <string>

namespace vendrimar::lesson {
namespace {
// the line a progress written to a file or a pipe gives, one per per cent
constexpr Phrase kProgress{"vendrimar: расчёт: {percent} %\n", "vendrimar: run: {percent} %\n"};
}  // namespace

ProgressBar::ProgressBar(std::ostream& out, bool enabled, double total, std::function<Clock::time_point()> now)
    : out_(out), enabled_(enabled), total_(total), now_(std::move(now)), begun_(now_()) {}

void ProgressBar::show(double done) {
    if (!enabled_) return;
    const auto now = now_();
    if (now - begun_ < std::chrono::seconds(1)) return;
    if (shown_ && now - drawn_ < (lines_ ? std::chrono::milliseconds(1000) : std::chrono::milliseconds(100))) return;
    const double part = std::clamp(done / total_, 0.0, 1.0);
    if (lines_) {
        const int percent = static_cast<int>(part * 100);
        if (percent == lastPercent_) return;
        drawn_ = now;
        lastPercent_ = percent;
        shown_ = true;
        out_ << Fill(kProgress, {{"{percent}", std::to_string(percent)}}) << std::flush;
        return;
    }
    drawn_ = now;
    const int filled = static_cast<int>(part * kWidth);
    out_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
         << static_cast<int>(part * 100) << " %" << std::flush;
    shown_ = true;
}

void ProgressBar::finish() {
    if (shown_ && !lines_) out_ << '\r' << std::string(kWidth + 8, ' ') << '\r' << std::flush;
}

}  // namespace vendrimar::lesson
