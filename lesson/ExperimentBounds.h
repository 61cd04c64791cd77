#pragma once
// The bounds a sweep and a convergence study are held to before anything runs: each run the one run
// bound of every command (lesson/RunBound.h, through the comparison's own check), and the
// experiment as a whole these.

#include "lesson/RunBound.h"

namespace vendrimar::lesson {

// The most runs of one sweep: a table a class can read.
inline constexpr int kMaxSweepRuns = 1000;

// The most integration steps each method may take over all the runs of one experiment together:
// the bound of one run, so that an experiment takes no longer per method than the longest run.
inline constexpr double kMaxExperimentSteps = kMaxRunSteps;

}  // namespace vendrimar::lesson
