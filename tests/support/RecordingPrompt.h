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

    bool confirm(const std::string& question, const ConfirmAnswers& does) override {
        ++confirmations;
        questions.push_back(question);
        answerWords.push_back(does);
        return next(answers, false);
    }

    bool confirmDiscard(const std::string& question) override {
        discardQuestions.push_back(question);
        return next(discardAnswers, true);
    }

    bool confirmLeave(const std::string& question, const std::string& detail) override {
        leaveQuestions.push_back(question);
        leaveDetails.push_back(detail);
        return next(leaveAnswers, true);
    }

    int pickJerseyNumber(const std::string& playerName,
                         const std::array<bool, 100>& taken) override {
        pickedFor.push_back(playerName);
        lastTaken = taken;
        return next(picks, -1);
    }

    std::vector<std::string> messages;
    std::vector<std::string> details;  // beneath messages[i], empty for none
    std::deque<bool> answers;          // for confirm(); No once empty
    int confirmations = 0;
    std::vector<std::string> questions;
    std::vector<ConfirmAnswers> answerWords;  // what the buttons of questions[i] do
    std::deque<bool> discardAnswers;          // for confirmDiscard(); Discard once empty
    std::vector<std::string> discardQuestions;
    std::deque<bool> leaveAnswers;  // for confirmLeave(); Leave anyway once empty
    std::vector<std::string> leaveQuestions;
    std::vector<std::string> leaveDetails;
    std::deque<int> picks;  // for pickJerseyNumber()
    std::vector<std::string> pickedFor;
    std::array<bool, 100> lastTaken{};

private:
    // The first queued answer, taken off the queue; `otherwise` once the queue is empty.
    template <typename T>
    static T next(std::deque<T>& queue, T otherwise) {
        if (queue.empty()) {
            return otherwise;
        }
        const T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

}  // namespace mur::test
