#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "league/UserPrompt.h"
#include "leaguebuild/DemoLeague.h"

namespace mur::bench {

// Answers Yes to every question and picks the lowest free jersey number; counts what it is told,
// so that a benchmark can tell an action that was refused from one that did its work.
class AnsweringPrompt : public UserPrompt {
public:
    void message(const std::string& text) override {
        ++messages;
        lastMessage = text;
    }
    bool confirm(const std::string&, const ConfirmAnswers&) override { return true; }
    bool confirmDiscard(const std::string&) override { return true; }
    bool confirmLeave(const std::string&, const std::string&) override { return true; }
    int pickJerseyNumber(const std::string& playerName,
                         const std::array<bool, 100>& taken) override;

    int messages = 0;
    std::string lastMessage;
};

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
