#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Result.h"
#include "lines/GameState.h"
#include "roster/RosterState.h"

namespace mur {

// The line file of a team is "<team name>.lns" in the league folder. The team name comes from a
// league file, so a name that could reach another folder, a device or an invalid file name is
// refused: nothing when the name cannot be used. The name is in the team name's Windows-1252
// bytes; a sentence takes it through utf8FromLeagueText, the disk through pathFromLeagueName.
std::optional<LeagueText> lineFileName(const LeagueText& teamName);

// The message, in UTF-8, for a team name that cannot be a file name.
std::string unusableTeamNameMessage(const LeagueText& teamName);

// The message, in UTF-8, for a line file named `shownName` that was not written because of
// `reason`: the earlier file stays.
std::string lineFileNotWrittenMessage(std::string_view shownName, std::string_view reason);

// The whole line file: team name, position lines, the 18 line rows, the starting goalie and,
// when there are moves, the moves section. Lines end in CR LF; the file's bytes hold the team
// name in Windows-1252, as the league files do.
std::string lineFileText(const LeagueText& teamName, const GameRoster& roster,
                         const LineSheet& sheet, const MoveList& moves);

// The game roster and lines that a line file or the simulator holds: the dressed numbers with
// their game positions in entry order, and the 91 line sheet entries.
using LoadedLines = GameContent;

// A line file as written is about 1,500 bytes; one far larger is none, and is not read.
inline constexpr std::uint64_t kLargestLineFile = 64 * 1024;

// Reads a line file's text. Input that no line file of this tool holds is refused with a
// message that names the line at fault.
Result<LoadedLines> parseLineFile(std::string_view text);

// The moves a line file reports: the lines after its first line "begin moves", "SD 14 14 " or
// "BU 33 21 " (the last space may be missing), up to the first line that is no move. None when
// the file has no such line.
std::vector<Move> lineFileMoves(std::string_view text);

// The values of one position line or line row: tokens separated by single spaces, each read
// from its last two characters; a line of one character gives none.
std::vector<std::uint8_t> lineValues(std::string_view line);

}  // namespace mur
