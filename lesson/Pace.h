#pragma once
// How fast a run is shown: as fast as the machine goes, or its model time held to the clock. The
// window's menu, the command line and the web page offer the same three paces.

#include <optional>
#include <string_view>

namespace vendrimar::lesson {

enum class Pace { AsFastAsPossible, RealTime, SlowMotion };

// Seconds of the clock per second of model time; zero when the run is not held back.
constexpr double clockSecondsPerModelSecond(Pace pace) {
    switch (pace) {
        case Pace::RealTime: return 1.0;
        case Pace::SlowMotion: return 10.0;
        case Pace::AsFastAsPossible: break;
    }
    return 0.0;
}

// The names --pace takes: max, real, slow.
constexpr std::string_view paceName(Pace pace) {
    switch (pace) {
        case Pace::RealTime: return "real";
        case Pace::SlowMotion: return "slow";
        case Pace::AsFastAsPossible: break;
    }
    return "max";
}

constexpr std::optional<Pace> paceFromName(std::string_view name) {
    for (Pace pace : {Pace::AsFastAsPossible, Pace::RealTime, Pace::SlowMotion})
        if (paceName(pace) == name) return pace;
    return std::nullopt;
}

}  // namespace vendrimar::lesson
