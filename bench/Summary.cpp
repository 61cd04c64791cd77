#include "bench/Summary.h"

#include <cstdio>
#include <thread>

namespace vendrimar::bench {

// With repetitions the median of each benchmark stands for it; a single run stands for itself.
void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!median && run.run_type != Run::RT_Iteration) continue;
        std::string name = run.run_name.str();
        const std::string suffix = "/real_time";
        if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
        if (!median && medians_.contains(name)) continue;

        Figures f;
        f.realSeconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counterName, counter] : run.counters) f.counters[counterName] = counter.value;
        figures_[name] = f;
        if (median) medians_.insert(name);
    }
}

namespace {

const Figures* find(const std::map<std::string, Figures>& all, const std::string& name) {
    const auto it = all.find(name);
    return it == all.end() ? nullptr : &it->second;
}

double counter(const Figures& f, const char* name) {
    const auto it = f.counters.find(name);
    return it == f.counters.end() ? 0 : it->second;
}

const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

}  // namespace

void PrintSummary(const std::map<std::string, Figures>& all) {
    std::printf("\nSummary on %u hardware threads\n", std::thread::hardware_concurrency());

    std::printf("\n%-12s %16s %16s %8s   target checked/unchecked >= 0.8\n", "RK4Step",
                "checked steps/s", "unchecked", "ratio");
    for (const char* model : {"elastic", "lagrange", "test_rotor"}) {
        const Figures* c = find(all, std::string("RK4Step/") + model + "/checked");
        const Figures* u = find(all, std::string("RK4Step/") + model + "/unchecked");
        if (!c || !u) continue;
        const double cs = counter(*c, "items_per_second"), us = counter(*u, "items_per_second");
        std::printf("%-12s %16.0f %16.0f %8.3f   %s\n", model, cs, us, cs / us, verdict(cs >= 0.8 * us));
    }

    const Figures* loop = find(all, "RunLoop/sweep/checked");
    const Figures* loopUnchecked = find(all, "RunLoop/sweep/unchecked");
    if (loop) {
        std::printf("\nDefault elastic sweep, Start to Stop (825,001 steps, 8,251 updates)\n");
        std::printf("  run loop alone, fake window           %8.3f s\n", loop->realSeconds);
        if (loopUnchecked)
            std::printf("  run loop alone, checks compiled out   %8.3f s\n", loopUnchecked->realSeconds);
        for (const auto& [name, f] : all) {
            if (name.rfind("Window/sweep", 0) != 0) continue;
            const double ratio = f.realSeconds / loop->realSeconds;
            std::printf("  %-37s %8.3f s   %.2fx the loop alone (target <= 2): %s\n", name.c_str(),
                        f.realSeconds, ratio, verdict(ratio <= 2));
        }
    }

    std::printf("\nAllocations after warm-up   target 0 per step and 0 per update\n");
    for (const auto& [name, f] : all) {
        for (const char* c : {"allocs_per_step", "allocs_per_update"}) {
            const auto it = f.counters.find(c);
            if (it == f.counters.end()) continue;
            const bool core = name.rfind("Window/", 0) != 0;
            std::printf("  %-36s %-18s %10.3f   %s\n", name.c_str(), c, it->second,
                        core ? verdict(it->second == 0) : "(window)");
        }
    }
}

}  // namespace vendrimar::bench
