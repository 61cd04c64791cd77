#pragma once
// The bound every command that integrates a set-up without the window holds to (--batch, --compare,
// the sweeps and the comparison window), checked before anything runs, so that a run asked for
// cannot go on for hours or take the machine's memory:
//  - steps: a run may take at most kMaxRunSteps steps (S / h) to reach its model time S;
//  - memory: what the runs keep of every update (their series) may take at most kMaxRunSeriesBytes.
// A run whose model time stops growing (a step of 0, below 0, or too small to change T) is stopped
// by the run loop itself, in the window as well, with its own message (control/RunSolver.h).
//
// The refusals are one line each, without the program's name: the caller prefixes it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "lesson/SetUp.h"

namespace vendrimar::lesson {

// 2^31 steps: some 11 minutes of the elastic model and 18 of the Lagrange one at the 3.3 and 2
// million steps a second measured.
inline constexpr double kMaxRunSteps = 2147483648.0;
// 1 GiB: a twentieth of this machine's memory, some 10 million updates of the four methods' series.
inline constexpr double kMaxRunSeriesBytes = 1024.0 * 1024 * 1024;

// How a refusal names the model time asked for: the command line's option, or a window's words.
struct TimeNaming {
    Phrase before, after;  // around the figure: "--seconds 5", "время 5 с"
    Phrase reduce;         // what to reduce: "--seconds", "время"
};
inline constexpr TimeNaming kSecondsOption{Phrase("--seconds "), Phrase(), Phrase("--seconds")};
inline constexpr TimeNaming kModelTime{{"время ", "time "}, {" с", " s"}, {"время", "the time"}};

// What a command asks of one set-up.
struct RunDemand {
    double seconds = 0;              // the model time each run reaches
    double runs = 1;                 // how many runs of it the command makes
    std::size_t bytesPerUpdate = 0;  // what each run keeps of each update; 0 for a bounded recording
    TimeNaming naming = kSecondsOption;
};

// Nothing when a run of `seconds` at the step h stays within the step bound; else its refusal.
std::optional<std::string> StepBoundRefusal(double seconds, double h, const TimeNaming& naming = kSecondsOption);

// The same for the set-up's own step and NC0, and the memory its runs keep. A step that is no positive
// number is left to Start and the run loop, which report it.
std::optional<std::string> RunBoundRefusal(const LessonSetUp& setUp, const RunDemand& demand);

}  // namespace vendrimar::lesson
