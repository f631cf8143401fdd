#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AnsweringPrompt.h"
#include "demo/DemoLeague.h"

namespace mur::bench {

// A league folder under the system's temporary folder, removed with its files when it goes.
class LeagueFolder {
public:
    explicit LeagueFolder(const build::LeagueFileSet& files);
    ~LeagueFolder();
    LeagueFolder(const LeagueFolder&) = delete;
    LeagueFolder& operator=(const LeagueFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The league that every action benchmark works on.
const build::LeagueFileSet& demoLeague();

// Medians of five short repetitions, reported without the single runs.
void medianOfRepetitions(benchmark::internal::Benchmark* benchmark);

// Ends the benchmark with an error when the prompt was told something: the action was refused.
void failOnMessage(benchmark::State& state, const AnsweringPrompt& prompt);

}  // namespace mur::bench
