// The yardstick's steps compiled without the loop and SLP vectorisers, as the program's step is
// (CMakeLists.txt): GCC's vectorised slot loops run some models' steps slower than scalar code, so
// the limit a step is judged against is the faster of the two builds.
#define VENDRIMAR_YARDSTICK_SCALAR 1
#include "bench/Yardstick.cpp"  // NOLINT(bugprone-suspicious-include): the same source, built twice
