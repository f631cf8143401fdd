// mur-gm-bench: the core benchmarks, then each median against its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console report, keeping the median CPU time of each benchmark in seconds. The goals are
// held to CPU time: on a machine shared with other work the wall time mostly measures the wait
// for a free core. The console report shows both.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.aggregate_name == "median") {
                const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime() / perSecond;
                wallMedians[run.run_name.function_name] = run.GetAdjustedRealTime() / perSecond;
            }
        }
    }

    std::map<std::string, double> medians;
    std::map<std::string, double> wallMedians;
};

constexpr double kActionGoalSeconds = 100e-6;
constexpr double kBigReadGoalRatio = 1.5;
constexpr double kSortGoalSeconds = 20e-3;
constexpr double kLineCheckGoalSeconds = 50e-6;

// Actions whose median is held to the 100 microsecond goal; the flushes to disk are reported
// beside them.
const std::vector<std::string> kActions = {
    "BM_ChooseTeam",        "BM_DressPlayer",   "BM_TransferInMemory",   "BM_CheckAndWriteLineText",
    "BM_ParseLineFile",     "BM_LoadLineFile",  "BM_LoadSimulatorLines", "BM_ChooseStatisticsTeam",
    "BM_FillAllSituations", "BM_CopySituation", "BM_UndoAndRedo",        "BM_ChangesSinceLineFile"};

bool printGoal(const std::string& what, double value, double goal, const char* unit, double scale) {
    const bool met = value <= goal;
    std::printf("  %-34s %10.3f %-2s  goal <= %g %s  %s\n", what.c_str(), value * scale, unit,
                goal * scale, unit, met ? "met" : "NOT MET");
    return met;
}

// Prints every goal that the run measured; false when one is not met.
bool printGoals(const std::map<std::string, double>& medians,
                const std::map<std::string, double>& wallMedians) {
    const auto known = [&medians](const std::string& name) { return medians.contains(name); };
    bool met = true;
    std::printf("\nGoals (medians of CPU time):\n");
    for (const std::string& action : kActions) {
        if (known(action)) {
            met &= printGoal(action, medians.at(action), kActionGoalSeconds, "us", 1e6);
        }
    }
    for (const char* flushed : {"BM_TransferOnDisk", "BM_WriteLineFileOnDisk"}) {
        if (known(flushed)) {
            std::printf("  %-34s %10.3f ms  wall time, flushed to the disk, no goal\n", flushed,
                        wallMedians.at(flushed) * 1e3);
        }
    }
    if (known("BM_BigFileStatistics")) {
        // Held to the fastest plain read of the file.
        double floor = 0;
        for (const char* plainRead :
             {"BM_BigFileReadWholeFile", "BM_BigFileIfstream", "BM_BigFileReadThroughOneBuffer"}) {
            if (known(plainRead)) {
                std::printf("  %-34s %10.3f ms  plain read of the 40 MB file\n", plainRead,
                            medians.at(plainRead) * 1e3);
                floor = floor == 0 ? medians.at(plainRead) : std::min(floor, medians.at(plainRead));
            }
        }
        std::printf("  %-34s %10.3f ms\n", "BM_BigFileStatistics",
                    medians.at("BM_BigFileStatistics") * 1e3);
        if (floor > 0) {
            met &= printGoal("statistics / fastest plain read",
                             medians.at("BM_BigFileStatistics") / floor, kBigReadGoalRatio, "x", 1);
        }
    }
    if (known("BM_SortAndReport10000Players")) {
        met &= printGoal("BM_SortAndReport10000Players", medians.at("BM_SortAndReport10000Players"),
                         kSortGoalSeconds, "ms", 1e3);
    }
    if (known("BM_LineCheckItems")) {
        met &= printGoal("BM_LineCheckItems", medians.at("BM_LineCheckItems"),
                         kLineCheckGoalSeconds, "us", 1e6);
    }
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return printGoals(reporter.medians, reporter.wallMedians) ? 0 : 1;
}
