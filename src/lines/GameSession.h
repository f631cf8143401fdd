#pragma once

#include "lines/GameState.h"
#include "roster/RosterSession.h"

namespace mur {

// The rosters and the chosen team's next game: its dressed players and lines.
struct GameSession : RosterSession {
    using RosterSession::RosterSession;
    GameState game;
};

}  // namespace mur
