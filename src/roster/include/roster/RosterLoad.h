#pragma once

#include "roster/RosterState.h"

namespace mur {

struct RosterSession;

class UserPrompt;

// Reads the team's record of the pro or farm league file into its roster record and
// sets the team's coach for that organisation. A missing file, or one too short for the
// team's record, is reported with the file's name and leaves the roster empty.
void loadRoster(RosterSession& session, UserPrompt& prompt, int team, Organisation organisation);

}  // namespace mur
