#pragma once

#include <string>

namespace mur {

struct ActionStatus;
struct TeamDirectory;

// What the status line says while the manager moves through a team picker's names with the
// arrow keys or letters, which chooses nothing: "Press Enter to choose Riverton" (UTF-8).
// Empty when `browsed` is no team or is the team `chosen` already.
std::string teamChoiceHint(const TeamDirectory& directory, int browsed, int chosen);

// A team picker's name `browsed` shown without a choice: its hint stands in the status line,
// or the line comes back when there is none.
void browseTeam(ActionStatus& status, const TeamDirectory& directory, int browsed, int chosen);

}  // namespace mur
