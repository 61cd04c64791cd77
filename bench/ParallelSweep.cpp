// The sweep on all cores against one: 64 comparisons of 2 s of the default mechanism (the four
// methods and the exact motion each), run once on one thread and once on every hardware thread in
// this one program, each timed by the wall clock. Prints both times, the parallel efficiency
// T1 / (p · Tp), the processor time of each (which other processes on the machine do not move),
// whether the two gave the same CSV bit for bit, and the peak resident memory of the
// sweep on p threads at a quarter of the runs and at all of them (the same when memory follows the
// threads and not the runs).
//
//   vendrimar_parallel_sweep [RUNS [SECONDS [THREADS]]]     64, 2 and every hardware thread

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "lesson/ParallelRuns.h"
#include "lesson/SetUp.h"
#include "lesson/Sweep.h"

namespace {

using namespace vendrimar::lesson;

// The default set-up `runs` times over (the flywheel's box at its default 0).
SweepPlan DefaultPlan(std::size_t runs, double seconds) {
    SweepPlan plan;
    plan.setUp = DefaultSetUp();
    plan.key = "J4";
    plan.values.assign(runs, "0");
    plan.seconds = seconds;
    return plan;
}

// The peak resident memory since it was last reset, in MiB (/proc/self/status, VmHWM).
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The processor time of the whole process, every thread's, in seconds.
double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Timed {
    double seconds = 0, processorSeconds = 0;
    std::string csv;
    double peakMegabytes = 0;
};

Timed Sweep(const SweepPlan& plan, unsigned threads) {
    ResetPeak();
    std::ostringstream csv;
    WriteSweepCsvHead(csv, plan);
    const auto begun = std::chrono::steady_clock::now();
    const double processorBegun = ProcessorSeconds();
    RunSweepPlan(plan, threads, [&](const SweepPoint& p) {
        WriteSweepCsvRow(csv, p);
        return true;
    });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    return {took.count(), ProcessorSeconds() - processorBegun, csv.str(), PeakMegabytes()};
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t runs = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64;
    const double seconds = argc > 2 ? std::strtod(argv[2], nullptr) : 2;
    const unsigned threads = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : HardwareThreads();
    std::printf("sweep of %zu comparisons of %g s of the default mechanism; %u hardware threads, %u used\n", runs,
                seconds, HardwareThreads(), threads);
    std::printf("load average before: %s\n", LoadAverage().c_str());
    const Timed one = Sweep(DefaultPlan(runs, seconds), 1);
    const Timed all = Sweep(DefaultPlan(runs, seconds), threads);
    const Timed quarter = Sweep(DefaultPlan(runs / 4, seconds), threads);
    std::printf("load average after:  %s\n", LoadAverage().c_str());
    const double efficiency = one.seconds / (threads * all.seconds);
    std::printf("one thread: %.2f s; %u threads: %.2f s; speed-up %.2f; parallel efficiency %.3f\n", one.seconds,
                threads, all.seconds, one.seconds / all.seconds, efficiency);
    // the work done, whatever the machine's load: the threads do no more than the one thread did
    std::printf("processor time: one thread %.2f s, %u threads %.2f s (ratio %.3f)\n", one.processorSeconds, threads,
                all.processorSeconds, one.processorSeconds / all.processorSeconds);
    std::printf("the same CSV bit for bit: %s\n", one.csv == all.csv ? "yes" : "NO");
    std::printf("peak resident memory on %u threads: %.1f MiB for %zu runs, %.1f MiB for %zu runs "
                "(one thread: %.1f MiB)\n",
                threads, quarter.peakMegabytes, runs / 4, all.peakMegabytes, runs, one.peakMegabytes);
    return one.csv == all.csv ? 0 : 1;
}
