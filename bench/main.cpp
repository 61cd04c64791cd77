// The benchmark program: Google Benchmark's command line, its usual output, then the summary.

#include <benchmark/benchmark.h>

#include "bench/Summary.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vendrimar::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    vendrimar::bench::PrintSummary(reporter.figures());
    benchmark::Shutdown();
    return 0;
}
