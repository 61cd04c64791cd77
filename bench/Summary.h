#pragma once
// The figures the targets are judged by, gathered from one run of the benchmarks and printed as a
// short table after the benchmarks' own output.

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vendrimar::bench {

struct Figures {
    double realSeconds = 0;  // per iteration
    std::map<std::string, double> counters;
};

// The console output as usual, and every run's figures kept by benchmark name.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    const std::map<std::string, Figures>& figures() const { return figures_; }

private:
    std::map<std::string, Figures> figures_;
    std::set<std::string> medians_;
};

void PrintSummary(const std::map<std::string, Figures>& figures);

}  // namespace vendrimar::bench
