#pragma once

#include <vector>

#include "lines/GameHistory.h"
#include "lines/GameMoves.h"
#include "lines/GameState.h"
#include "lines/LineFileMemory.h"
#include "roster/RosterSession.h"

namespace mur {

// The rosters and the chosen team's next game: its dressed players and lines.
struct GameSession : RosterSession {
    using RosterSession::RosterSession;
    GameState game;
    GameHistory history;  // the changes to `game` that can be undone
    LineFileMemory lineFile;
    std::vector<Arrival> arrivals;  // the players brought up in this run, in order
};

}  // namespace mur
