#pragma once

#include "league/UserPrompt.h"

class QWidget;

namespace mur::ui {

// Answers the core's questions with modal windows owned by the main window.
class DialogPrompt : public UserPrompt {
public:
    explicit DialogPrompt(QWidget* owner = nullptr) : owner_(owner) {}
    // The window that owns the dialogs, which it blocks while one is open.
    void setOwner(QWidget* owner) { owner_ = owner; }

    void message(const std::string& text) override;
    // The detail goes into the box's informative text.
    void detailedMessage(const std::string& text, const std::string& detail) override;
    // Yes or No in frmAsk; the others in a warning box with Cancel as its default button, but
    // for keeping moves in a line file, whose default is to keep them.
    Answer ask(const std::string& question, const Answers& answers) override;
    int pickJerseyNumber(const std::string& playerName, const JerseyNumbers& numbers) override;

private:
    QWidget* owner_;
};

}  // namespace mur::ui
