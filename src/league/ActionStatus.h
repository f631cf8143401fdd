#pragma once

#include <string>

namespace mur {

// What the manager's last action did, for the status lines of the main window and the Lines
// window: the one place a result is told without a message box.
struct ActionStatus {
    std::string text;  // "Wrote Northfield.lns in /home/gm/league", UTF-8 as UserPrompt's texts
    std::string time;  // the local time the action ended, "14:03:12"

    // The line the windows show: the time, then the text; empty before the first action.
    std::string line() const;
};

// Sets `status` to `text`, at the present local time.
void tellStatus(ActionStatus& status, std::string text);

}  // namespace mur
