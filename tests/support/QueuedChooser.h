#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "session/LeagueFolders.h"

namespace mur::test {

// Answers the folder question from a queue and records where each question started.
struct QueuedChooser {
    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<std::filesystem::path> starts;
    FolderChooser chooser() {
        return [this](const std::filesystem::path& start) {
            starts.push_back(start);
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

}  // namespace mur::test
