// The core's benchmarks against the program as it ships, every statement checked.
#include "bench/CoreBenchmarks.h"
