#pragma once

#include "league/LeagueSession.h"
#include "roster/RosterState.h"

namespace mur {

// The league and the rosters of its teams, with the moves made since start-up.
struct RosterSession : LeagueSession {
    using LeagueSession::LeagueSession;
    RosterState roster;
};

}  // namespace mur
