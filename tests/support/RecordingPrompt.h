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

    Answer ask(const std::string& question, const Answers& offered) override {
        switch (offered.buttons) {
            case Answers::Buttons::YesNo:
                ++confirmations;
                questions.push_back(question);
                answerWords.push_back(offered);
                return next(answers, false);
            case Answers::Buttons::DiscardOrCancel:
                discardQuestions.push_back(question);
                discardDetails.push_back(offered.detail);
                return next(discardAnswers, true);
            case Answers::Buttons::LeaveAnywayOrCancel:
                leaveQuestions.push_back(question);
                leaveDetails.push_back(offered.detail);
                return next(leaveAnswers, true);
            case Answers::Buttons::KeepLeaveOutOrCancel:
                keepQuestions.push_back(question);
                keepDetails.push_back(offered.detail);
                return next(keepAnswers, Answer::Button::GoAhead);
        }
        return false;
    }

    int pickJerseyNumber(const std::string& playerName, const JerseyNumbers& numbers) override {
        pickedFor.push_back(playerName);
        lastNumbers = numbers;
        return next(picks, -1);
    }

    std::vector<std::string> messages;
    std::vector<std::string> details;  // beneath messages[i], empty for none
    // Yes or No: answered from `answers`, No once it is empty.
    std::deque<bool> answers;
    int confirmations = 0;
    std::vector<std::string> questions;
    std::vector<Answers> answerWords;  // what the buttons of questions[i] do
    // Discard or Cancel: answered from `discardAnswers`, Discard once it is empty.
    std::deque<bool> discardAnswers;
    std::vector<std::string> discardQuestions;
    std::vector<std::string> discardDetails;
    // Leave anyway or Cancel: answered from `leaveAnswers`, Leave anyway once it is empty.
    std::deque<bool> leaveAnswers;
    std::vector<std::string> leaveQuestions;
    std::vector<std::string> leaveDetails;
    // Keep them, Leave them out or Cancel: answered from `keepAnswers`, Keep once it is empty.
    std::deque<Answer::Button> keepAnswers;
    std::vector<std::string> keepQuestions;
    std::vector<std::string> keepDetails;
    std::deque<int> picks;  // for pickJerseyNumber()
    std::vector<std::string> pickedFor;
    JerseyNumbers lastNumbers;  // what the last pickJerseyNumber() offered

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
