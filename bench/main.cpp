// mur-gm-bench: the core benchmarks, then each median against its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console report, keeping the median time of each benchmark in seconds.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

    std::map<std::string, double> medians;
};

constexpr double kActionGoalSeconds = 100e-6;
constexpr double kBigReadGoalRatio = 1.5;
constexpr double kSortGoalSeconds = 20e-3;

// Actions whose median is held to the 100 microsecond goal; the flushes to disk are reported
// beside them.
const std::vector<std::string> kActions = {
    "BM_ChooseTeam",    "BM_DressPlayer",  "BM_TransferInMemory",   "BM_CheckAndWriteLineText",
    "BM_ParseLineFile", "BM_LoadLineFile", "BM_LoadSimulatorLines", "BM_ChooseStatisticsTeam"};

bool printGoal(const std::string& what, double value, double goal, const char* unit, double scale) {
    const bool met = value <= goal;
    std::printf("  %-34s %10.3f %-2s  goal <= %g %s  %s\n", what.c_str(), value * scale, unit,
                goal * scale, unit, met ? "met" : "NOT MET");
    return met;
}

// Prints every goal that the run measured; false when one is not met.
bool printGoals(const std::map<std::string, double>& medians) {
    const auto known = [&medians](const std::string& name) { return medians.contains(name); };
    bool met = true;
    std::printf("\nGoals (medians):\n");
    for (const std::string& action : kActions) {
        if (known(action)) {
            met &= printGoal(action, medians.at(action), kActionGoalSeconds, "us", 1e6);
        }
    }
    for (const char* flushed : {"BM_TransferOnDisk", "BM_WriteLineFileOnDisk"}) {
        if (known(flushed)) {
            std::printf("  %-34s %10.3f ms  flushed to the disk, no goal\n", flushed,
                        medians.at(flushed) * 1e3);
        }
    }
    if (known("BM_BigFileStatistics") && known("BM_BigFileReadWholeFile") &&
        known("BM_BigFileIfstream")) {
        const double floor =
            std::min(medians.at("BM_BigFileReadWholeFile"), medians.at("BM_BigFileIfstream"));
        std::printf(
            "  40 MB file: statistics %.3f ms, plain read %.3f ms (faster of "
            "readWholeFile %.3f ms and ifstream %.3f ms)\n",
            medians.at("BM_BigFileStatistics") * 1e3, floor * 1e3,
            medians.at("BM_BigFileReadWholeFile") * 1e3, medians.at("BM_BigFileIfstream") * 1e3);
        met &= printGoal("statistics / plain read", medians.at("BM_BigFileStatistics") / floor,
                         kBigReadGoalRatio, "x", 1);
    }
    if (known("BM_SortAndReport10000Players")) {
        met &= printGoal("BM_SortAndReport10000Players", medians.at("BM_SortAndReport10000Players"),
                         kSortGoalSeconds, "ms", 1e3);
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
    return printGoals(reporter.medians) ? 0 : 1;
}
