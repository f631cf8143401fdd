#include "stats/StatsExport.h"

#include <algorithm>
#include <array>

#include "league/LeagueSession.h"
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

std::string csvCell(const StatsSlot& slot, StatsColumn column) {
    const std::string text = windows1252ToUtf8(columnText(slot, column));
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
            fields.push_back(trimmed(stats.report[row]));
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
    return windows1252ToUtf8(tabSeparated(fields));
}

}  // namespace

std::string statisticsCsv(const StatsState& stats) {
    std::string csv = "\xEF\xBB\xBF";
    std::vector<std::string> header = {"Section"};
    for (const StatsColumn column : kCsvColumns) {
        header.push_back(spreadsheetText(columnHeading(column)));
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

bool exportStatistics(const LeagueSession& league, const StatsState& stats, UserPrompt& prompt,
                      const std::filesystem::path& path) {
    const std::string csv = statisticsCsv(stats);
    const auto before = league.fs.status(path);
    if (const Result<void> saved =
            saveFileAtomically(league.fs, path, Bytes(csv.begin(), csv.end()));
        !saved) {
        prompt.message(replacedAfterFailedSave(league.fs, path, before)
                           ? "The statistics file " + saved.error() + "."
                           : "The statistics could not be written to " + path.filename().string() +
                                 " (" + saved.error() + "). Any earlier file is as it was.");
        return false;
    }
    return true;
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
