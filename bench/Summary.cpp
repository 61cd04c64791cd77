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

constexpr double kUpdates = 8251;

// Where an update's time goes with the real window: the sweep less the run loop alone, per update,
// against the parts measured apart. The read-outs are measured as written outside a run, straight
// into their boxes; during a run the window holds them back to the next frame and forms their texts
// only then, so those two are shown beside the split rather than taken out of it.
void PrintUpdateBreakdown(const std::map<std::string, Figures>& all, const Figures& loop) {
    for (const auto& [name, sweep] : all) {
        if (name.rfind("Window/sweep/", 0) != 0) continue;
        const std::string platform = name.substr(std::string("Window/sweep/").size());
        auto part = [&](const char* what) {
            const Figures* f = find(all, std::string("Window/") + what + "/" + platform);
            return f ? f->realSeconds : 0.0;
        };
        const double perUpdate = (sweep.realSeconds - loop.realSeconds) / kUpdates;
        const double formatting = part("update/number_format");
        const double reread = part("update/reread_boxes"), drawing = part("update/drawing");
        const double painting = part("paint") * counter(sweep, "paints") / kUpdates;
        const double rest = perUpdate - reread - drawing - painting;
        auto row = [perUpdate](const char* what, double seconds) {
            std::printf("    %-44s %9.1f us %6.1f %%\n", what, seconds * 1e6, 100 * seconds / perUpdate);
        };
        std::printf("\n  An update with the window on %s, beyond the run loop: %.1f us\n",
                    platform.c_str(), perUpdate * 1e6);
        row("re-reading the eight boxes", reread);
        row("drawing (traces and mechanism)", drawing);
        std::printf("    %-44s %9.1f us %6.1f %%   (%.0f paints of %.2f ms)\n",
                    "painting, at display rate", painting * 1e6, 100 * painting / perUpdate,
                    counter(sweep, "paints"), part("paint") * 1e3);
        row("the rest: the pump, the read-outs' boxes", rest);
        std::printf("    (21 read-outs written straight into their boxes, outside a run: %.1f us;\n"
                    "     their texts formed, once a frame during a run: %.1f us)\n",
                    part("update/readouts") * 1e6, formatting * 1e6);
    }
}

// What the run's recording costs the default sweep with the window: measured apart, an update's row
// times the sweep's updates, against the sweep; and the sweep with and without it, side by side,
// whose difference is within the machine's spread.
void PrintRecordingCost(const std::map<std::string, Figures>& all) {
    const Figures* row = find(all, "Recording/update");
    for (const auto& [name, sweep] : all) {
        if (name.rfind("Window/sweep/", 0) != 0) continue;
        const std::string platform = name.substr(std::string("Window/sweep/").size());
        std::printf("\n  The run's recording in the window sweep on %s   target <= 5 %%\n", platform.c_str());
        if (row) {
            const double share = row->realSeconds * kUpdates / sweep.realSeconds;
            std::printf("    a row per update, measured apart: %.1f ns x %.0f updates = %.3f ms, %.3f %% of "
                        "%.3f s: %s\n",
                        row->realSeconds * 1e9, kUpdates, row->realSeconds * kUpdates * 1e3, 100 * share,
                        sweep.realSeconds, verdict(share <= 0.05));
        }
        if (const Figures* bare = find(all, "Window/sweep_unrecorded/" + platform))
            std::printf("    sweep recorded / not recorded: %.3f s / %.3f s, %+.1f %%\n", sweep.realSeconds,
                        bare->realSeconds, 100 * (sweep.realSeconds / bare->realSeconds - 1));
    }
}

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
            std::printf("  %-37s %8.3f s   %.2fx the loop alone (target <= 1.15): %s\n", name.c_str(),
                        f.realSeconds, ratio, verdict(ratio <= 1.15));
        }
    }

    if (loop) PrintUpdateBreakdown(all, *loop);
    PrintRecordingCost(all);

    for (const auto& [name, f] : all) {
        if (name.rfind("Startup/", 0) != 0) continue;
        std::printf("\n%-41s %8.0f ms   target <= 500 ms: %s\n", (name + ", launch to first paint").c_str(),
                    f.realSeconds * 1e3, verdict(f.realSeconds <= 0.5));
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
