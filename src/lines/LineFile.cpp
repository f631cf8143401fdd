/*
 * Writes and reads a team's line file, a CR LF text holding the team name, a "begin lines"
 * section, eighteen rows of line places, the starting goalie and an optional "begin moves"
 * section. lineFileText builds that text from the game roster, the line sheet and the move list.
 * parseLineFile reads the players, sheet and goalie back, failing with a message that names the
 * file line at fault. lineFileMoves reads the moves on its own. Lines with fewer than five places
 * are written with only their present places, and the reader refills the missing ones with kNoSlot
 * through rowStops.
 */
#include "lines/LineFile.h"

#include <algorithm>

#include "league/FileNames.h"
#include "league/LeagueFiles.h"
#include "league/TextFields.h"
#include "roster/Transfer.h"

namespace mur {
namespace {

// Every line the file writes ends in CR LF; splitLines also accepts a bare LF when reading.
constexpr std::string_view kEol = "\r\n";

// Each value is followed by one space, so a row reads "12 5 " with a trailing space; lineValues
// and goalieValue both accept that form.
void appendValue(std::string& text, unsigned value) {
    text += std::to_string(value);
    text += ' ';
}

}  // namespace

// Windows also drops a space or a dot at the end of a whole file name, but the name always ends
// in ".lns"; and with "/" refused the name stays in the league folder, whatever dots it holds.
std::optional<LeagueText> lineFileName(const LeagueText& team) {
    const std::string& teamName = team.bytes();
    if (teamName.empty() || isReservedDeviceName(teamName) ||
        std::any_of(teamName.begin(), teamName.end(), [](char c) {
            return isForbiddenFileNameByte(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    return team + LeagueText(kLineFileEnding);
}

std::string unusableTeamNameMessage(const LeagueText& teamName) {
    return "The team name \"" + utf8FromLeagueText(teamName) +
           "\" cannot be used as a file name, so the team has no line file.";
}

std::string lineFileNotWrittenMessage(std::string_view shownName, std::string_view reason) {
    return "The line file " + std::string(shownName) + " could not be written (" +
           std::string(reason) + "). Any earlier line file is as it was.";
}

std::string lineFileText(const LeagueText& teamName, const GameRoster& roster,
                         const LineSheet& sheet, const MoveList& moves) {
    std::string text = teamName.bytes();
    text += kEol;
    text += "begin lines";
    text += kEol;
    // Players are grouped in kPositions order, one text line per position, in roster order within
    // it; free entries (number 0) are left out, so a position with no dressed player gives an
    // empty line.
    for (const Position position : kPositions) {
        for (const GameEntry& entry : roster.entries) {
            if (entry.number != 0 && entry.gamePosition == position) {
                appendValue(text, entry.number);
            }
        }
        text += kEol;
    }
    text += kEol;
    // Only the present places of each line are written, so a line of a short situation holds fewer
    // values than the five slots it owns; parseLineFile restores the missing ones.
    for (std::size_t situation = 0; situation < kPlacesPerLine.size(); ++situation) {
        for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
            for (std::size_t place = 0; place < kPlacesPerLine[situation]; ++place) {
                appendValue(text, sheet.entries[lineSlot(situation, line, place)]);
            }
            text += kEol;
        }
    }
    appendValue(text, sheet.startingGoalie());
    text += kEol;
    text += kEol;
    // With no moves the section is left out entirely, and lineFileMoves then finds no "begin
    // moves" and returns none.
    if (!moves.entries.empty()) {
        text += "begin moves";
        text += kEol;
        for (const Move& move : moves.entries) {
            text += moveWords(move);
            text += ' ';
            text += kEol;
        }
        text += kEol;
    }
    return text;
}

// A value ends where a non-space is followed by a space, and takes the character before it too
// when that is not a space. Example: in "12 5 ", j=1 gives 12 (from "12") and j=3 gives 5 (line[2]
// is a space). A line shorter than two characters gives no values.
std::vector<std::uint8_t> lineValues(std::string_view line) {
    std::vector<std::uint8_t> values;
    if (line.size() < 2) {
        return values;
    }
    const auto valueEndingAt = [&line](std::size_t end) {
        const bool twoCharacters = end > 0 && line[end - 1] != ' ';
        const std::string_view token =
            twoCharacters ? line.substr(end - 1, 2) : line.substr(end, 1);
        unsigned value = 0;
        for (const char c : token) {
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        return static_cast<std::uint8_t>(value);
    };
    for (std::size_t j = 0; j + 1 < line.size(); ++j) {
        if (line[j + 1] == ' ' && line[j] != ' ') {
            values.push_back(valueEndingAt(j));
        }
    }
    // A line without the trailing space still yields its last value here.
    if (line.back() != ' ') {
        values.push_back(valueEndingAt(line.size() - 1));
    }
    return values;
}

namespace {

// Splits the text into lines, each without its CR LF (a bare LF is taken as well).
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // A text ending in a newline gives no empty last line, while empty lines in between are
        // kept, so indexes match the file's own lines.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// Why a position line or line row cannot be read, or nothing when it can.
std::optional<std::string> valueLineFault(std::string_view line) {
    if (line.empty()) {
        return std::string("is empty");
    }
    // Together these checks admit only digit runs separated by single spaces, the form lineValues
    // splits.
    if (line.find_first_not_of("0123456789 ") != std::string_view::npos) {
        return std::string("holds a character other than digits and single spaces");
    }
    if (line.find("  ") != std::string_view::npos) {
        return std::string("holds two spaces in a row");
    }
    return std::nullopt;
}

std::optional<std::uint8_t> goalieValue(std::string_view line) {
    // Drops the one trailing space appendValue writes; then up to three digits are read and
    // anything above 255 is refused, so "300" gives nothing.
    if (!line.empty() && line.back() == ' ') {
        line.remove_suffix(1);
    }
    if (line.empty() || line.size() > 3 || line.find_first_not_of("0123456789") != line.npos) {
        return std::nullopt;
    }
    const int value = std::stoi(std::string(line));
    return value <= 255 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(value))
                        : std::nullopt;
}

// Where the line rows of a situation with short lines stop: at the first missing place of
// every line of the situations whose lines have as many places, after which that many places
// are marked missing. Rows of five-player situations do not stop.
struct RowStops {
    std::vector<std::size_t> at;
    std::size_t noSlots = 0;
};

// The row index runs 0..17, and dividing by kLinesPerSituation gives its situation. Stops are
// gathered from every situation whose lines have the same place count, not only the row's own, so
// a counter shifted by earlier short rows can still stop.
RowStops rowStops(std::size_t row) {
    const std::size_t places = kPlacesPerLine[row / kLinesPerSituation];
    RowStops stops;
    if (places == kPlacesPerSlotLine) {
        return stops;
    }
    stops.noSlots = kPlacesPerSlotLine - places;
    for (std::size_t situation = 0; situation < kPlacesPerLine.size(); ++situation) {
        if (kPlacesPerLine[situation] == places) {
            for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
                stops.at.push_back(lineSlot(situation, line, places));
            }
        }
    }
    return stops;
}

}  // namespace

namespace {

// "SD 14 14 " as the line file writes a move; nothing for any other line.
std::optional<Move> moveOfLine(std::string_view line) {
    // Example "SD 14 9 ": the trailing space goes, "SD " marks a send-down, 14 is the old number
    // and 9 the new. A third number leaves a space in the second part, which then fails the digit
    // check.
    if (line.ends_with(' ')) {
        line.remove_suffix(1);
    }
    const bool down = line.starts_with("SD ");
    if (!down && !line.starts_with("BU ")) {
        return std::nullopt;
    }
    line.remove_prefix(3);
    const auto space = line.find(' ');
    const auto number = [](std::string_view digits) -> std::optional<std::uint8_t> {
        if (digits.empty() || digits.size() > 2 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(std::stoi(std::string(digits)));
    };
    const auto oldNumber = number(line.substr(0, space));
    const auto newNumber =
        space == std::string_view::npos ? std::nullopt : number(line.substr(space + 1));
    if (!oldNumber || !newNumber) {
        return std::nullopt;
    }
    // A line file names its moves by number alone.
    return Move{down ? TransferKind::SendDown : TransferKind::BringUp, *oldNumber, *newNumber, {}};
}

}  // namespace

std::vector<Move> lineFileMoves(std::string_view text) {
    const std::vector<std::string_view> lines = splitLines(text);
    std::vector<Move> moves;
    // Moves are read from the line after "begin moves" up to the first line that is not a move,
    // such as the blank line lineFileText writes after them.
    auto line = std::find(lines.begin(), lines.end(), "begin moves");
    if (line == lines.end()) {
        return moves;
    }
    for (++line; line != lines.end(); ++line) {
        const auto move = moveOfLine(*line);
        if (!move) {
            break;
        }
        moves.push_back(*move);
    }
    return moves;
}

Result<LoadedLines> parseLineFile(std::string_view text) {
    const std::vector<std::string_view> lines = splitLines(text);
    // The index is zero-based; adding one names the line as a text editor counts it.
    const auto fault = [](std::size_t index, const std::string& what) {
        return fail("The line file cannot be read: line " + std::to_string(index + 1) + " " + what +
                    ". Nothing was loaded.");
    };
    const auto begin = std::find(lines.begin(), lines.end(), "begin lines");
    if (begin == lines.end()) {
        return fail(
            "The line file cannot be read: it has no line \"begin lines\". "
            "Nothing was loaded.");
    }
    std::size_t at = static_cast<std::size_t>(begin - lines.begin()) + 1;
    // The goalie line follows five position lines, one blank line and eighteen line rows. Checking
    // that index up front keeps every later lines[at] within range.
    const std::size_t goalieLine = at + 5 + 1 + 18;
    if (lines.size() <= goalieLine) {
        return fail("The line file cannot be read: it ends after line " +
                    std::to_string(lines.size()) +
                    ", before its starting goalie line. Nothing was "
                    "loaded.");
    }

    // Rows that shift can end before the slot counter reaches the last missing places; those
    // keep the mark that clearing the game gave them.
    LoadedLines content{.players = {}, .sheet = LineSheet::cleared()};
    for (const Position position : kPositions) {
        if (auto why = valueLineFault(lines[at])) {
            return fault(at, *why);
        }
        for (const std::uint8_t value : lineValues(lines[at])) {
            // The player count is checked before each value is added, so a 21st value on any
            // position line is refused.
            if (content.players.size() == kGameEntries) {
                return fault(at, "lists more than 20 players");
            }
            content.players.emplace_back(value, position);
        }
        ++at;
    }
    // This line is skipped unread; its content is not checked.
    ++at;  // the empty line between the players and the lines

    // The slot counter runs on across rows instead of restarting per row, so a row with fewer
    // values than its places makes the following values land in earlier slots.
    std::size_t slot = 0;
    for (std::size_t row = 0; row < 18; ++row, ++at) {
        if (auto why = valueLineFault(lines[at])) {
            return fault(at, *why);
        }
        const RowStops stops = rowStops(row);
        for (const std::uint8_t value : lineValues(lines[at])) {
            if (slot >= kLineSlots) {
                return fault(at, "would fill more than the 90 line places");
            }
            content.sheet.entries[slot++] = value;
            // Once the next slot is a stop, the missing places get kNoSlot and the rest of the row
            // is ignored. Example: with four-place lines noSlots is one, so the line's fifth slot
            // gets kNoSlot and the counter moves to the slot after it.
            if (std::find(stops.at.begin(), stops.at.end(), slot) != stops.at.end()) {
                for (std::size_t k = 0; k < stops.noSlots; ++k) {
                    content.sheet.entries[slot++] = kNoSlot;
                }
                break;
            }
        }
    }

    const auto goalie = goalieValue(lines[at]);
    if (!goalie) {
        return fault(at, "is not one number from 0 to 255 (the starting goalie)");
    }
    content.sheet.startingGoalie() = *goalie;
    return content;
}

}  // namespace mur
