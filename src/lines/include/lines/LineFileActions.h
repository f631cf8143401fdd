#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "league/FileCache.h"
#include "league/FileSystem.h"
#include "league/Result.h"
#include "lines/LineFile.h"

namespace mur {

struct GameSession;

class UserPrompt;

// "Make line file": checks the game roster and lines and, when every rule holds, writes the
// chosen team's line file.
void writeTeamLineFile(GameSession& session, UserPrompt& prompt);

// After any change: a status that names a refusal of "Make line file" gives way once the
// manager has mended it, to the next refusal ("Next to mend: 5 on 5, Line 1, L is empty"),
// which gives way in turn, or to "Nothing stops Make line file." when none is left. Any other
// status stays.
void settleLineFileStatus(GameSession& session);

// Writes the line file of `team` from the game roster, the line sheet and the moves, replacing
// any earlier one whole, after which every move made so far counts as reported; a failure is
// told to the manager and leaves the earlier file as it was. When the earlier file reports
// moves that the new one would leave out, the manager is asked first (mayReplaceReportedMoves);
// Cancel writes nothing. Returns the file written, as named on disk; nothing when none was.
std::optional<std::filesystem::path> writeLineFile(GameSession& session, UserPrompt& prompt,
                                                   int team);

// A team's line file as "Load Disk" reads it: its game, or the sentence saying why there is
// none (no file, a team name that is no file name or whose line file another team's shares, a
// file that cannot be read or is no line file of this tool). For an action the file is read and
// parsed, and what the session kept of it is replaced; a redraw reads it again only when it is
// another file, or its size or last write has changed, since the session last read one. A failed
// read is not kept.
struct TeamLineFile {
    // Shared: another team's line file has this one's name in any case, so neither is read.
    enum class State { Read, Missing, Refused, Shared };
    State state;
    // "Lakeside.lns" in UTF-8, as sentences name it; empty when the team name is no file name
    std::string fileName;
    Result<LoadedLines> lines;
    // The file as it was looked at before its game was read or taken from the session's memory;
    // nothing when no game was read, or the file could not be looked at.
    std::optional<FileStatus> read = std::nullopt;
};
TeamLineFile readTeamLineFile(GameSession& session, int team, ReadFor why);

// What the status line says of the line file of `team` when it is there, as "Load Disk" would
// read it: "Northfield.lns of 12 Dec, 20:14 — Load Disk continues from it", in UTF-8 and in
// local time, its year given when it is not that of `now`. Empty when there is no such file or
// it cannot be looked at (Load Disk then says why).
std::string lineFileNote(GameSession& session, int team, std::time_t now);

// "Load Disk": replaces the game roster and lines by the chosen team's line file.
void loadTeamLineFile(GameSession& session, UserPrompt& prompt);

// "Load VKS2": replaces the game roster and lines by the simulator's record of the chosen team.
void takeOverSimulatorLines(GameSession& session, UserPrompt& prompt);

}  // namespace mur
