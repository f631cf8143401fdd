#include "stats/StatsExport.h"

#include <algorithm>
#include <array>

#include "league/FileNames.h"
#include "league/LeagueFiles.h"
#include "league/LeagueSession.h"
#include "league/PathText.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "stats/StatsColumns.h"

namespace mur {
namespace {

using enum StatsColumn;

// Every column of both sections, in the order of the CSV's header.
constexpr std::array kCsvColumns = {Ps, Number, Player, GP, G,  A,  PTS, PlusMinus, PIM,
                                    PP, SH,     GW,     GT, FG, S,  MIN, GAA,       W,
                                    L,  T,      EN,     SO, GA, SA, Pctg};

const StatsSlot& shownPlayer(const StatsState& stats, const ReportLine& line) {
    return stats.records.at(stats.chosenTeam).players[line.player];
}

bool shows(StatsSection section, StatsColumn column) {
    const auto columns = sectionColumns(section);
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// A CSV field, quoted only when it has to be.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

void appendCsvRow(std::string& csv, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        csv += (i == 0 ? "" : ",") + csvField(fields[i]);
    }
    csv += "\r\n";
}

// The columns that hold a name or a letter; every other one holds a number.
bool holdsText(StatsColumn column) {
    return column == Ps || column == Player;
}

// The report's heading, but for "+/-", which a spreadsheet would take for a formula and a
// guard against that would show: the CSV's own headings need none.
std::string csvHeading(StatsColumn column) {
    return column == PlusMinus ? "PlusMinus" : std::string(columnHeading(column));
}

std::string csvCell(const StatsSlot& slot, StatsColumn column) {
    const std::string text = columnText(slot, column);
    return holdsText(column) ? spreadsheetText(text) : text;
}

std::vector<std::string> csvPlayerFields(const StatsSlot& slot, StatsSection section) {
    std::vector<std::string> fields = {section == StatsSection::Skaters ? "Skater" : "Goalie"};
    for (const StatsColumn column : kCsvColumns) {
        fields.push_back(shows(section, column) ? csvCell(slot, column) : "");
    }
    return fields;
}

std::string tabSeparated(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i == 0 ? "" : "\t") + fields[i];
    }
    return text;
}

// The tab-separated text of one report row.
std::string copiedRow(const StatsState& stats, std::size_t row) {
    const ReportLine& line = stats.lines[row];
    std::vector<std::string> fields;
    switch (line.kind) {
        case ReportLine::Kind::Blank:
            break;
        case ReportLine::Kind::Title:
            fields.push_back(utf8FromLeagueText(trimmed(stats.report[row])));
            break;
        case ReportLine::Kind::Heading:
            for (const StatsColumn column : sectionColumns(line.section)) {
                fields.emplace_back(columnHeading(column));
            }
            break;
        case ReportLine::Kind::Player:
            for (const StatsColumn column : sectionColumns(line.section)) {
                fields.push_back(columnText(shownPlayer(stats, line), column));
            }
            break;
    }
    return tabSeparated(fields);
}

// The team name as the stem of a file name that Windows and Linux both take, in the one folder
// it is meant for: a run of dots, which could lead to the folder above, and every byte Windows
// refuses, the path separators among them, become "_"; the dots and blanks at the start (a
// leading dot hides a file on Linux) and at the end (Windows drops them) go; a device name of
// Windows gets "_" before it. A name with nothing left is "statistics".
LeagueText safeFileStem(std::string_view teamName) {
    std::string stem;
    for (std::size_t at = 0; at < teamName.size(); ++at) {
        if (teamName.substr(at, 2) == "..") {
            const std::size_t after = teamName.find_first_not_of('.', at);
            at = std::min(after, teamName.size()) - 1;
            stem += '_';
        } else {
            const auto byte = static_cast<unsigned char>(teamName[at]);
            // DEL is a valid file name byte, but no one wants it in a name he is offered.
            stem += isForbiddenFileNameByte(byte) || byte == 127 ? '_' : teamName[at];
        }
    }
    stem.erase(0, std::min(stem.find_first_not_of(". "), stem.size()));
    stem.erase(stem.find_last_not_of(". ") + 1);
    if (stem.empty()) {
        return LeagueText("statistics");
    }
    return LeagueText(isReservedDeviceName(stem) ? "_" + stem : stem);
}

// Whether the CSV may go to `path`: never over a file of the league, and over another file only
// when the manager was asked about it.
bool mayWriteTo(LeagueSession& league, UserPrompt& prompt, const std::filesystem::path& path,
                bool endingAdded) {
    if (const auto what = protectedLeagueFile(league.fs, league.leagueFolder, path)) {
        prompt.message("The statistics were not exported: " + utf8Text(path.filename()) +
                       " in the league folder is " + *what + ". Choose another file name.");
        return false;
    }
    // The file dialog asked about replacing the name as it was typed, not the one with ".csv".
    return !endingAdded || isMissing(league.fs.status(path)) ||
           prompt.ask(
               utf8Text(path.filename()) + " already exists. Replace it with the statistics?",
               Answers::yesOrNo("Yes, replace " + utf8Text(path.filename()),
                                "No, keep the file as it is"));
}

bool saveCsv(FileSystem& fs, const StatsState& stats, UserPrompt& prompt,
             const std::filesystem::path& path) {
    const std::string csv = statisticsCsv(stats);
    if (const Result<void> saved = saveFileAtomically(fs, path, Bytes(csv.begin(), csv.end()));
        !saved) {
        prompt.message(saved.kind() == FailureKind::NotLasting
                           ? "The statistics file " + saved.error() + "."
                           : "The statistics could not be written to " + utf8Text(path.filename()) +
                                 " (" + saved.error() + "). Any earlier file is as it was.");
        return false;
    }
    return true;
}

}  // namespace

std::string statisticsCsv(const StatsState& stats) {
    std::string csv = "\xEF\xBB\xBF";
    std::vector<std::string> header = {"Section"};
    for (const StatsColumn column : kCsvColumns) {
        header.push_back(csvHeading(column));
    }
    appendCsvRow(csv, header);
    for (const ReportLine& line : stats.lines) {
        if (line.kind == ReportLine::Kind::Player) {
            appendCsvRow(csv, csvPlayerFields(shownPlayer(stats, line), line.section));
        }
    }
    return csv;
}

std::string spreadsheetText(std::string_view text) {
    const bool runnable =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    return (runnable ? "'" : "") + std::string(text);
}

bool statisticsExportable(const LeagueSession& league, const StatsState& stats) {
    return league.directory.isTeam(stats.chosenTeam);
}

std::filesystem::path proposedExportPath(const LeagueSession& league, const StatsState& stats) {
    const LeagueText teamName =
        statisticsExportable(league, stats)
            ? league.directory.entries[static_cast<std::size_t>(stats.chosenTeam)].teamName
            : LeagueText();
    return leagueFolderPath(league.leagueFolder) /
           (pathFromLeagueName(safeFileStem(teamName.bytes())) += ".csv");
}

bool exportStatistics(LeagueSession& league, const StatsState& stats, UserPrompt& prompt,
                      std::filesystem::path path) {
    const bool endingAdded = !path.has_extension();
    if (endingAdded) {
        path += ".csv";
    }
    const bool written =
        mayWriteTo(league, prompt, path, endingAdded) && saveCsv(league.fs, stats, prompt, path);
    tellStatus(league.status, written ? "Wrote " + utf8Text(path.filename()) + " in " +
                                            utf8Text(leagueFolderPath(path.parent_path()))
                                      : "No statistics exported");
    return written;
}

std::string copiedStatistics(const StatsState& stats, const std::vector<std::size_t>& rows) {
    std::string text;
    for (const std::size_t row : rows) {
        if (row < stats.lines.size()) {
            text += copiedRow(stats, row) + "\n";
        }
    }
    return text;
}

}  // namespace mur
