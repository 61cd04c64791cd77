// The core's benchmarks against the same sources built without the statement checks; the build
// compiles this file with VENDRIMAR_CHECKS=0 and links it to vendrimar_sim_unchecked.
#if VENDRIMAR_CHECKS
#error "compile this file with VENDRIMAR_CHECKS=0"
#endif
#include "bench/CoreBenchmarks.h"
