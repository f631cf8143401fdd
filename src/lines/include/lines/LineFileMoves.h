#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "roster/RosterState.h"

namespace mur {

struct GameSession;

class UserPrompt;

// The moves of `onDisk` that `toWrite` does not hold. `toWrite` holds them when they are, in
// their order, among its moves: each move on disk is matched with the first equal move of
// `toWrite` after the one matched last, and a move that finds none is left out.
std::vector<Move> movesLeftOut(std::span<const Move> onDisk, std::span<const Move> toWrite);

// A move in words, the player found where the move took him by his new number in the team's
// rosters as they are now: "Leif Three sent down, number 14", "Ann Wing brought up, number 33,
// now 21"; "a player sent down, number 14" when nobody there wears that number. UTF-8.
std::string moveInWords(const Move& move, const RosterRecord& pro, const RosterRecord& farm);

// The moves the line file of `team` lists: those kept from the file an earlier run wrote for
// it, then every move of this run.
std::vector<Move> movesToReport(const MoveList& moves, int team);

// Before "Make line file" replaces the line file at `path` of `team`, which sentences call
// `shownName`: when that file reports moves that the new file would leave out, asks whether to
// keep them. Kept, they are listed in every line file of the team written later in this run;
// left out, they are forgotten. Returns false when the manager cancels, or when the file is
// there but cannot be read, which is told: a file whose moves are unknown is not replaced. A
// missing file, and one too large or no regular file, which no line file is, ask nothing.
bool mayReplaceReportedMoves(GameSession& session, UserPrompt& prompt, int team,
                             const std::filesystem::path& path, const std::string& shownName);

}  // namespace mur
