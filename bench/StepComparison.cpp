// The program's step against the yardstick, side by side: "checked" as the run loop takes it, its
// record written whole, "unchecked" the same built without the statement checks, and the yardstick
// in two builds, with and without the vectorisers; in each round the faster of the two is the limit
// the checked step is judged against. Each round times one block of steps of every variant, from
// the same starting state, in an order that turns from round to round; a round's ratio compares
// blocks taken within milliseconds of each other, so a machine whose load drifts moves the spread of
// the ratios rather than their median. Run it pinned to one core (bench/run does).
//
//   vendrimar_step_comparison [--rounds R] [--block-ms B]
//   vendrimar_step_comparison --count MODEL VARIANT STEPS
//
// The second form makes STEPS steps of one variant and nothing else inside Stepper::steps, for an
// instruction count under callgrind (bench/run: --toggle-collect on steps).

#include <alloca.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Steppers.h"

namespace vendrimar::bench {
namespace {

constexpr StepModel kModels[] = {StepModel::Elastic, StepModel::Lagrange, StepModel::TestRotor,
                                 StepModel::VirtualDisplacements, StepModel::FirstKind};
constexpr double kTarget = 0.85;  // checked steps per second against the yardstick's

struct Variant {
    const char* name;
    std::unique_ptr<Stepper> stepper;
    std::vector<double> secondsPerStep;  // one per round
};

[[gnu::noinline]] double SecondsPerStep(Stepper& s, long steps) {
    s.restart();
    const auto begin = std::chrono::steady_clock::now();
    s.steps(steps);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - begin).count() / static_cast<double>(steps);
}

// Where the steps' stack frames lie against the records decides how often a store and a later
// load fall on addresses that agree in their last 12 bits, which the processor takes for a
// dependence: the same variant ran 0.75 to 1.1 times the yardstick's speed with nothing changed
// but the size of the environment. Each round shifts the stack by another of the 256 offsets of
// 16 bytes across 4 KiB (stepping by 97 of them, so that a few rounds already spread across the
// range), the same for every variant of the round: the medians are over placements.
constexpr int kStackOffsets = 256, kStackOffsetStride = 97;
constexpr std::size_t kStackOffsetStep = 16;

double SecondsPerStepShifted(Stepper& s, long steps, int round) {
    const std::size_t shift =
        kStackOffsetStep * static_cast<std::size_t>(round * kStackOffsetStride % kStackOffsets);
    auto* pad = static_cast<volatile char*>(alloca(shift + 1));
    pad[0] = 0;
    return SecondsPerStep(s, steps);
}

// The q-quantile of the values, interpolated between neighbours.
double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (at - static_cast<double>(below)) * (v[above] - v[below]);
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one.empty() ? "?" : one;
}

std::string Pinning() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return "affinity unknown";
    const int cpus = CPU_COUNT(&set);
    if (cpus == 1) return "pinned to CPU " + std::to_string(sched_getcpu());
    return "NOT pinned (" + std::to_string(cpus) + " CPUs allowed)";
}

// the ratio of a's speed to b's in every round: b's time over a's
std::vector<double> SpeedRatios(const Variant& a, const Variant& b) {
    std::vector<double> r;
    for (std::size_t i = 0; i < a.secondsPerStep.size(); ++i)
        r.push_back(b.secondsPerStep[i] / a.secondsPerStep[i]);
    return r;
}

void PrintRatio(const char* what, const std::vector<double>& r, bool judged) {
    std::printf("    %-29s %6.3f   quartiles %5.3f-%5.3f   range %5.3f-%5.3f", what, Quantile(r, 0.5),
                Quantile(r, 0.25), Quantile(r, 0.75), Quantile(r, 0), Quantile(r, 1));
    if (judged)
        std::printf("   target >= %.2f: %s", kTarget, Quantile(r, 0.5) >= kTarget ? "met" : "NOT MET");
    std::printf("\n");
}

void Compare(StepModel model, int rounds, double blockSeconds) {
    std::vector<Variant> v;
    v.push_back({"yardstick", YardstickStepper(model), {}});
    v.push_back({"checked", CheckedStepper(model), {}});
    v.push_back({"unchecked", UncheckedStepper(model), {}});
    v.push_back({"scalar yardstick", ScalarYardstickStepper(model), {}});
    Variant &yard = v[0], &checked = v[1], &unchecked = v[2], &scalar = v[3];

    // a block of the yardstick's steps lasts about blockSeconds; every variant makes as many
    long steps = 1000;
    while (SecondsPerStep(*yard.stepper, steps) * static_cast<double>(steps) < blockSeconds / 2) steps *= 2;

    // the variants in an order that turns and reverses from round to round; round 0 warms up and
    // is not kept
    const int kVariants = static_cast<int>(v.size());
    for (int round = 0; round <= rounds; ++round)
        for (int j = 0; j < kVariants; ++j) {
            const int turned = (j + round) % kVariants;
            const int i = (round / kVariants) % 2 ? kVariants - 1 - turned : turned;
            const double t = SecondsPerStepShifted(*v[i].stepper, steps, round);
            if (round > 0) v[i].secondsPerStep.push_back(t);
        }
    for (Variant& x : v)
        if (x.stepper->crankAngle() != x.stepper->crankAngle()) std::printf("  (%s left a NaN)\n", x.name);

    std::printf("  %-11s blocks of %ld steps:", StepModelName(model), steps);
    for (const Variant& x : v) std::printf("   %s %.3f M steps/s", x.name, 1e-6 / Quantile(x.secondsPerStep, 0.5));
    std::printf("\n");
    // the limit: in each round the faster of the yardstick's two builds
    Variant limit{"limit", nullptr, {}};
    for (std::size_t i = 0; i < yard.secondsPerStep.size(); ++i)
        limit.secondsPerStep.push_back(std::min(yard.secondsPerStep[i], scalar.secondsPerStep[i]));
    PrintRatio("checked/yardstick", SpeedRatios(checked, yard), false);
    PrintRatio("unchecked/yardstick", SpeedRatios(unchecked, yard), false);
    PrintRatio("checked/limit", SpeedRatios(checked, limit), true);
}

bool ModelNamed(const char* name, StepModel& m) {
    for (StepModel x : kModels)
        if (std::strcmp(StepModelName(x), name) == 0) return m = x, true;
    return false;
}

int Count(const char* modelName, const char* variant, long steps) {
    StepModel model;
    if (!ModelNamed(modelName, model)) return std::fprintf(stderr, "no model %s\n", modelName), 2;
    std::unique_ptr<Stepper> s;
    if (std::strcmp(variant, "yardstick") == 0) s = YardstickStepper(model);
    if (std::strcmp(variant, "scalar") == 0) s = ScalarYardstickStepper(model);
    if (std::strcmp(variant, "checked") == 0) s = CheckedStepper(model);
    if (std::strcmp(variant, "unchecked") == 0) s = UncheckedStepper(model);
    if (!s) return std::fprintf(stderr, "no variant %s\n", variant), 2;
    s->restart();
    s->steps(steps);
    return s->crankAngle() == s->crankAngle() ? 0 : 1;
}

}  // namespace
}  // namespace vendrimar::bench

int main(int argc, char** argv) {
    using namespace vendrimar::bench;
    if (argc == 5 && std::strcmp(argv[1], "--count") == 0) return Count(argv[2], argv[3], std::atol(argv[4]));
    int rounds = 40;
    double blockMs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--block-ms") == 0) blockMs = std::max(0.1, std::atof(argv[i + 1]));
    }
    const std::string loadBefore = LoadAverage();
    std::printf("The step against the yardstick (the same arithmetic straight through on locals): %d "
                "interleaved rounds of %.0f ms blocks, %s\n",
                rounds, blockMs, Pinning().c_str());
    std::printf("  speed ratios per round: the median, then the spread over the rounds\n");
    for (StepModel m : kModels) Compare(m, rounds, blockMs * 1e-3);
    std::printf("  load average (1 min) %s before, %s after\n", loadBefore.c_str(), LoadAverage().c_str());
    return 0;
}
