#pragma once

#include <deque>
#include <string>
#include <vector>

#include "league/UserPrompt.h"

namespace mur::test {

// Answers the core's questions from queues and records everything it was told or asked.
class RecordingPrompt : public UserPrompt {
public:
    void message(const std::string& text) override { detailedMessage(text, {}); }
    void detailedMessage(const std::string& text, const std::string& detail) override {
        messages.push_back(text);
        details.push_back(detail);
    }

    bool confirm(const std::string& question) override {
        ++confirmations;
        questions.push_back(question);
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool confirmDiscard(const std::string& question) override {
        discardQuestions.push_back(question);
        if (discardAnswers.empty()) {
            return true;
        }
        const bool answer = discardAnswers.front();
        discardAnswers.pop_front();
        return answer;
    }

    int pickJerseyNumber(const std::string& playerName,
                         const std::array<bool, 100>& taken) override {
        pickedFor.push_back(playerName);
        lastTaken = taken;
        const int pick = picks.empty() ? -1 : picks.front();
        if (!picks.empty()) {
            picks.pop_front();
        }
        return pick;
    }

    std::vector<std::string> messages;
    std::vector<std::string> details;  // beneath messages[i], empty for none
    std::deque<bool> answers;          // for confirm(); No once empty
    int confirmations = 0;
    std::vector<std::string> questions;
    std::deque<bool> discardAnswers;  // for confirmDiscard(); Discard once empty
    std::vector<std::string> discardQuestions;
    std::deque<int> picks;  // for pickJerseyNumber()
    std::vector<std::string> pickedFor;
    std::array<bool, 100> lastTaken{};
};

}  // namespace mur::test
