/*
 * Keeps the status line of the last action. tellStatus starts a new message stamped with the
 * current local time, noteStatus adds a note to it, and hintStatus sets a hint that line() shows
 * in place of everything else.
 */
#include "league/ActionStatus.h"

#include <ctime>
#include <utility>

#include "league/TimeText.h"

namespace mur {

std::string ActionStatus::line() const {
    if (!hint.empty()) {
        return hint;
    }
    // The "; " separator appears only when both parts are set: text "Saved" with note "2 files"
    // gives "Saved; 2 files".
    const std::string said = text.empty() || note.empty() ? text + note : text + "; " + note;
    return time.empty() ? said : time + "  " + said;
}

void tellStatus(ActionStatus& status, std::string text) {
    status.text = std::move(text);
    status.note.clear();
    status.hint.clear();
    status.namedRefusal.clear();
    status.time = timeOfDayText(std::time(nullptr));
}

void noteStatus(ActionStatus& status, std::string note) {
    status.note = std::move(note);
    status.hint.clear();
    if (status.text.empty()) {
        status.time = status.note.empty() ? "" : timeOfDayText(std::time(nullptr));
    }
}

void hintStatus(ActionStatus& status, std::string hint) {
    status.hint = std::move(hint);
}

}  // namespace mur
