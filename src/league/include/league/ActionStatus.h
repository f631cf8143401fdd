#pragma once

#include <string>

namespace mur {

// The status line of the main window, the Lines window and the statistics window: the one
// place a result is told without a message box.
struct ActionStatus {
    std::string text;  // "Wrote Northfield.lns in /home/gm/league", UTF-8 as UserPrompt's texts
    std::string time;  // the local time the action ended, "14:03:12"
    // Said after the text, never in its place: "Northfield.lns of 12 Dec, 20:14 — Load Disk
    // continues from it". The next action's text takes it away.
    std::string note;
    // While the manager browses a team picker, "Press Enter to choose Riverton"; it stands in
    // for the line until the browsing ends.
    std::string hint;
    // The refusal of "Make line file" that the text names ("5 on 5, Line 1, L is empty"), so
    // that the text can give way once that place is mended; empty when it names none.
    std::string namedRefusal;

    // The line the windows show: the hint while there is one; otherwise the time, then the
    // text and the note; empty before the first action.
    std::string line() const;
};

// Sets `status` to `text`, at the present local time; it names no refusal.
void tellStatus(ActionStatus& status, std::string text);

// Adds `note` after the status text, which stays; an empty note takes the last one away.
void noteStatus(ActionStatus& status, std::string note);

// Shows `hint` in place of the line while it is not empty.
void hintStatus(ActionStatus& status, std::string hint);

}  // namespace mur
