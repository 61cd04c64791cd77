// The benchmark program: Google Benchmark's command line, its usual output, then the summary. Built
// with the window, it also runs the window's benchmarks on the Qt platform it is started with (the
// offscreen one when none is chosen and there is no display).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/Summary.h"

#ifdef VENDRIMAR_BENCH_WINDOW
#include <QApplication>

#include "bench/WindowBenchmarks.h"
#endif

int main(int argc, char** argv) {
#ifdef VENDRIMAR_BENCH_WINDOW
    if (argc > 1 && std::strcmp(argv[1], vendrimar::bench::kStartupProbeArgument) == 0)
        return vendrimar::bench::RunStartupProbe(argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the start-up benchmark's child inherits it
    int qtArgc = 1;
    const auto app = std::make_unique<QApplication>(qtArgc, argv);
    vendrimar::bench::RegisterWindowBenchmarks("/proc/self/exe");
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vendrimar::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    vendrimar::bench::PrintSummary(reporter.figures());
    benchmark::Shutdown();
    return 0;
}
