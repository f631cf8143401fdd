#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "league/FileSystem.h"
#include "league/LeagueText.h"

namespace mur {

struct GameSession;

class UserPrompt;

// A player brought up to a pro roster in this run. A line file names players by number only,
// so one written before he came may mean another player by his number.
struct Arrival {
    int team = -1;
    LeagueText playerName;  // as the pro roster holds it
    std::uint8_t number = 0;
    // The pro league file as the move left it, whose last write is the time of the move on the
    // clock that dates a line file; nothing when it could not be looked at.
    std::optional<FileStatus> proFile;
};

// "To farm" and "To pro" beside the chosen team's next game: moveToFarm and moveToPro. A
// player sent down leaves the game roster and every line place and the starting goalie, as a
// rebuild leaves out a player whom the pro roster no longer holds, and the status line says so
// after the move ("Leif Three left the game: sent to the farm"). That is part of the move, which
// no undo takes back, so it records no undo step; a step taken before it still holds him, and
// putting it back leaves him out again. A player brought up is remembered as an Arrival.
void sendDown(GameSession& session, UserPrompt& prompt, int markedRow);
void bringUp(GameSession& session, UserPrompt& prompt, int markedRow);

// Whether the player named `playerName`, who wears `number` in the pro roster of `team`, came up
// in this run after a line file whose last write `lineFile` gives (nothing when unknown) was
// written, or at a time that cannot be told from it: that file's `number` may be another
// player's.
bool cameUpSince(const GameSession& session, int team, const LeagueText& playerName,
                 std::uint8_t number, const std::optional<FileStatus>& lineFile);

}  // namespace mur
