#pragma once

#include <cstdint>
#include <string>

#include "roster/RosterState.h"

namespace mur {

struct Session;
class UserPrompt;

// The St column of a condition code (the injury byte's high nibble).
std::string conditionText(unsigned code, std::uint8_t leagueFlag);

// The Inj column of an injury value (the injury byte's low nibble).
std::string injuryText(unsigned injury);

// Reads the team's record of the pro (0) or farm (1) league file into its roster record and
// sets the team's coach for that organisation. A missing file, or one too short for the
// team's record, is reported with the file's name and leaves the roster empty.
void loadRoster(Session& session, UserPrompt& prompt, int organisation, int team);

// A click in the main window's team picker: clears the game, loads both rosters of the team in
// `row` and lists the organisation shown. A row below 0 does nothing.
void chooseTeam(Session& session, UserPrompt& prompt, int row);

}  // namespace mur
