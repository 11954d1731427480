#pragma once
// What the bench programs share: a console reporter that keeps each benchmark's real time per
// iteration, so a program can print how a path compares with its baseline at the end.
#include "common/db/sqlcmd.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace koru::bench {

// Seconds per iteration by benchmark name: the median when there are repetitions, else the run.
inline std::map<std::string, double>& timings() {
    static std::map<std::string, double> t;
    return t;
}
// The same in CPU time, steadier than real time on a loaded machine.
inline std::map<std::string, double>& cpuTimings() {
    static std::map<std::string, double> t;
    return t;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0) continue;
            const std::string name = r.run_name.function_name;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median) seenMedian_.insert(name);
            if (median || (r.run_type == Run::RT_Iteration && !seenMedian_.count(name))) {
                timings()[name] = r.GetAdjustedRealTime() * unitFactor(r.time_unit);
                cpuTimings()[name] = r.GetAdjustedCPUTime() * unitFactor(r.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double unitFactor(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond: return 1e-9;
            case benchmark::kMicrosecond: return 1e-6;
            case benchmark::kMillisecond: return 1e-3;
            case benchmark::kSecond: return 1.0;
        }
        return 1.0;
    }
    std::set<std::string> seenMedian_;
};

// One summary line: a / b in real time (and in CPU time), and whether it keeps within goal (0:
// no goal).
inline void printRatio(const std::string& label, const std::string& a, const std::string& b, double goal = 0) {
    const auto& t = timings();
    const auto x = t.find(a), y = t.find(b);
    if (x == t.end() || y == t.end() || y->second <= 0) {
        std::printf("%-44s n/a\n", label.c_str());
        return;
    }
    const double ratio = x->second / y->second;
    const double cpu = cpuTimings().at(a) / std::max(cpuTimings().at(b), 1e-12);
    std::printf("%-44s %8.2fx  (cpu %.2fx; %s / %s)", label.c_str(), ratio, cpu, a.c_str(), b.c_str());
    if (goal > 0) std::printf("  goal <= %.1fx: %s", goal, ratio <= goal ? "met" : "MISSED");
    std::printf("\n");
}

// The main of a bench program: offscreen (the client path may raise a box, which a scripted
// responder answers), the database library up, every benchmark, then the program's ratios.
inline int runWithRatios(int argc, char** argv, void (*printRatios)()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KORU_FAST_HASH", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    koru::InitDatabaseLibrary();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace koru::bench
