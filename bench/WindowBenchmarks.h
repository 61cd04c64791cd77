#pragma once
// The benchmarks of the real main window, on whatever Qt platform the program was started with.
// They need a QApplication; the program creates it before registering them.

#include <string>

namespace vendrimar::bench {

// Registers Window/sweep/<platform>, the parts of one screen update, and Startup/<platform>.
void RegisterWindowBenchmarks(const char* program);

// Registers Startup/<platform>: from launching a fresh program to the main window's first paint.
void RegisterStartupBenchmark(const char* program, const std::string& platform);

// The child of the start-up benchmark: shows the main window and reports when it is painted.
int RunStartupProbe(int argc, char** argv);
inline constexpr const char* kStartupProbeArgument = "--startup-probe";

}  // namespace vendrimar::bench
