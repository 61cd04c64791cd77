#include "lesson/PaceClock.h"

namespace vendrimar::lesson {

void PaceClock::tie(double modelTime, double nowNs) {
    tied_ = true;
    tiedModelTime_ = modelTime;
    tiedClockNs_ = nowNs;
}

double PaceClock::waitNs(Pace pace, double t, double nowNs) {
    const double factor = clockSecondsPerModelSecond(pace);
    if (factor == 0) {
        tied_ = false;
        return 0;
    }
    if (!tied_ || !(t >= tiedModelTime_)) {
        tie(t, nowNs);
        return 0;
    }
    const double dueNs = tiedClockNs_ + (t - tiedModelTime_) * factor * 1e9;
    if (nowNs >= dueNs) {
        if (nowNs - dueNs > kMaxLagSeconds * 1e9) tie(t, nowNs);
        return 0;
    }
    return dueNs - nowNs;
}

}  // namespace vendrimar::lesson
