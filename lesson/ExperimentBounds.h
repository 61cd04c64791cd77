#pragma once
// The bounds a sweep and a convergence study are held to before anything runs: written here once,
// so that one bound for every command that integrates can take their place.

#include "lesson/Batch.h"

namespace vendrimar::lesson {

// The most runs of one sweep: a table a class can read, and a thousand times the steps of one run.
inline constexpr int kMaxSweepRuns = 1000;

// The most integration steps each method may take over all the runs of one experiment together:
// the batch run's bound, so that an experiment takes no longer per method than the longest batch.
inline constexpr double kMaxExperimentSteps = kMaxBatchSteps;

}  // namespace vendrimar::lesson
