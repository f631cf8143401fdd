#pragma once

#include <array>
#include <string>

namespace mur {

// How the core tells the user things and asks him questions. The program answers with modal
// windows, tests with a recording fake.
//
// Every text here is UTF-8, since one sentence may name both a team and a folder: a path enters
// it through utf8Text (PathText.h), a team or player name or any other text field of the league
// files, which are Windows-1252 bytes, through utf8FromLeagueText (TextFields.h), never as its
// raw bytes.
// What the two buttons of a yes/no question do, in words a screen reader says for them:
// "Yes, make the move", "No, leave the rosters as they are".
struct ConfirmAnswers {
    std::string yes;
    std::string no;
    bool operator==(const ConfirmAnswers&) const = default;
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // A message box with the application title and one OK button.
    virtual void message(const std::string& text) = 0;
    // The same box with `detail` beneath the message, which stays as it is.
    virtual void detailedMessage(const std::string& text, const std::string& detail) {
        message(detail.empty() ? text : text + "\n\n" + detail);
    }
    // The "Are you sure?" window with `question` beneath its caption, its Yes and No buttons
    // saying what they do as `answers` tell: true for Yes.
    virtual bool confirm(const std::string& question, const ConfirmAnswers& answers) = 0;
    // Before unsaved work is replaced: `question` with the buttons Discard and Cancel; true for
    // Discard.
    virtual bool confirmDiscard(const std::string& question) = 0;
    // Before the open league is left with work the manager still has to hand in: `question`
    // with `detail` beneath it and the buttons Leave anyway and Cancel; true for Leave anyway.
    virtual bool confirmLeave(const std::string& question, const std::string& detail) = 0;
    // The "Jersey# occupied!" window for the player named `playerName`: returns the picked number,
    // one whose `taken` flag is false, or -1 when the manager cancels.
    virtual int pickJerseyNumber(const std::string& playerName,
                                 const std::array<bool, 100>& taken) = 0;
};

}  // namespace mur
