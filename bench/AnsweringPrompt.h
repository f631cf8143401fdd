#pragma once

#include <array>
#include <string>

#include "league/UserPrompt.h"

namespace mur::bench {

// Answers Yes to every question and picks the lowest free jersey number; counts what it is told,
// so that a benchmark can tell an action that was refused from one that did its work.
class AnsweringPrompt : public UserPrompt {
public:
    void message(const std::string& text) override {
        ++messages;
        lastMessage = text;
    }
    Answer ask(const std::string&, const Answers&) override { return true; }
    int pickJerseyNumber(const std::string& playerName, const JerseyNumbers& numbers) override;

    int messages = 0;
    std::string lastMessage;
};

}  // namespace mur::bench
