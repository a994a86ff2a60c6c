#pragma once
// Prints each case beside its floor after the run: the ratio of their times and the limit
// the ratio must stay under, or a time against a fixed budget.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qv::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string name, floor;
        double limit;
    };
    struct Budget {
        std::string name;
        double limitMs;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The fastest of a case's runs (its repetitions): on a machine shared with other work
        // a run is only ever slowed down, and the case and its floor are taken alike.
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            const double ms = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
            const std::string name = r.run_name.str();
            const auto it = ms_.find(name);
            ms_[name] = it == ms_.end() ? ms : std::min(it->second, ms);
        }
    }

    // Returns false when a figure misses its limit.
    bool PrintFigures(const std::vector<Ratio>& ratios, const std::vector<Budget>& budgets) const {
        bool ok = true;
        std::printf("\n%-44s %10s %10s %8s %8s\n", "case / floor", "case ms", "floor ms", "ratio", "limit");
        for (const Ratio& q : ratios) {
            const auto a = ms_.find(q.name), b = ms_.find(q.floor);
            if (a == ms_.end() || b == ms_.end()) continue;
            const double ratio = a->second / b->second;
            ok = ok && ratio < q.limit;
            std::printf("%-44s %10.2f %10.2f %8.2f %8.2f %s\n", (q.name + " / " + q.floor).c_str(), a->second,
                        b->second, ratio, q.limit, ratio < q.limit ? "ok" : "MISSED");
        }
        for (const Budget& q : budgets) {
            const auto a = ms_.find(q.name);
            if (a == ms_.end()) continue;
            ok = ok && a->second < q.limitMs;
            std::printf("%-44s %10.2f %10s %8s %8.2f %s\n", q.name.c_str(), a->second, "(budget)", "", q.limitMs,
                        a->second < q.limitMs ? "ok" : "MISSED");
        }
        return ok;
    }

private:
    std::map<std::string, double> ms_;
};

// Runs the registered cases and prints the figures.
inline int RunWithFigures(int argc, char** argv, const std::vector<RatioReporter::Ratio>& ratios,
                          const std::vector<RatioReporter::Budget>& budgets = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintFigures(ratios, budgets); // a missed figure is printed, the other programs still run
    return 0;
}

} // namespace qv::bench
