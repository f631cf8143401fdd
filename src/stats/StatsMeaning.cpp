/*
 * Builds what a screen reader says for a row of the statistics report, split into a short spoken
 * part and a longer description. A player row is read as jersey, name and position, followed by
 * the section's four main columns; its remaining columns go into the description. A heading row is
 * read as it stands and described by the explanations of its section's columns. A title or blank
 * row is its text without leading blanks, with no description.
 */
#include "stats/StatsMeaning.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "league/Positions.h"
#include "league/TextFields.h"
#include "stats/StatsColumns.h"

namespace mur {
namespace {

using enum StatsColumn;

// The columns a player's row is read with; the rest describe it. They are the ones the
// standard order goes by, with the games they were reached in.
constexpr std::array kSkaterSpoken = {GP, G, A, PTS};
constexpr std::array kGoalieSpoken = {GP, W, L, T};

// GP, G, A and PTS for skaters, and GP, W, L and T for goalies.
bool isSpoken(StatsSection section, StatsColumn column) {
    const auto spoken = section == StatsSection::Skaters
                            ? std::span<const StatsColumn>(kSkaterSpoken)
                            : std::span<const StatsColumn>(kGoalieSpoken);
    return std::find(spoken.begin(), spoken.end(), column) != spoken.end();
}

// Gives nothing for a letter that no position has, such as the blank of a slot without a position.
std::optional<Position> positionOfLetter(char letter) {
    for (const Position position : kPositions) {
        if (positionLetter(position) == letter) {
            return position;
        }
    }
    return std::nullopt;
}

void addWords(std::string& words, std::string_view part) {
    words += words.empty() ? "" : ", ";
    words += part;
}

// The columns follow the section's left-to-right order, so a skater is spoken as "9 <name>,
// <position>, games played 40, goals 12, assists 20, points 32", and plus/minus through the
// shooting percentage go to the description.
RowMeaning playerMeaning(const StatsSlot& slot, StatsSection section) {
    RowMeaning meaning;
    meaning.spoken = std::to_string(slot.number) + " " + columnText(slot, Player) + ", " +
                     std::string(positionWords(positionOfLetter(slot.positionLetter)));
    for (const StatsColumn column : sectionColumns(section)) {
        // Jersey, name and position already open the spoken part.
        if (column == Ps || column == Number || column == Player) {
            continue;
        }
        addWords(isSpoken(section, column) ? meaning.spoken : meaning.description,
                 std::string(columnWords(section, column)) + " " + columnText(slot, column));
    }
    return meaning;
}

}  // namespace

RowMeaning reportRowMeaning(const StatsState& stats, std::size_t row) {
    // A row beyond either the report text or its line kinds gets an empty meaning.
    if (row >= stats.report.size() || row >= stats.lines.size()) {
        return {};
    }
    const ReportLine& line = stats.lines[row];
    const std::string text = utf8FromLeagueText(stats.report[row]);
    switch (line.kind) {
        case ReportLine::Kind::Player:
            return playerMeaning(stats.records.at(stats.chosenTeam).players[line.player],
                                 line.section);
        case ReportLine::Kind::Heading:
            return {text, sectionColumnsExplained(line.section)};
        case ReportLine::Kind::Title:
        case ReportLine::Kind::Blank:
            break;
    }
    // A row of only blanks gives empty text.
    const std::size_t first = text.find_first_not_of(' ');
    return {first == std::string::npos ? "" : text.substr(first), ""};
}

}  // namespace mur
