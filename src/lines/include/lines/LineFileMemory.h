#pragma once

#include <optional>
#include <vector>

#include "league/FileCache.h"
#include "league/Result.h"
#include "lines/GameChanges.h"
#include "lines/GameState.h"
#include "lines/LineFile.h"
#include "roster/RosterState.h"

namespace mur {

// The game that differences with a line file were last found for, and what was found: the
// names in them come from the game roster and the pro roster, so both belong to the game here.
struct GameComparison {
    GameRoster roster;
    LineSheet sheet;
    RosterRecord pro;
    std::vector<GameDifference> list;
};

// What is kept of the last line file read while it stays as it was: the Lines window shows the
// changes since it at every redraw, and a read and parse of it at every redraw is the cost of
// many looks at it.
struct LineFileMemory {
    // Its game, or why it is no line file; nothing until it is read.
    FileCache<std::optional<Result<LoadedLines>>> parsed;
    // The last comparison of the game with it.
    FileCache<std::optional<GameComparison>> compared;
};

}  // namespace mur
