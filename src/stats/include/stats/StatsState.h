#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "league/LeagueText.h"

namespace mur {

// The numbers of a StatsSlot's values. Skaters and goalies share the slots 3 to 15 with
// different meanings; 0, 1, 2 and 14 are never used.
namespace stat {
inline constexpr std::size_t GP = 3;
// Skaters.
inline constexpr std::size_t G = 4, A = 5, PP = 6, SH = 7, GW = 8, GT = 9, FG = 10, PlusMinus = 11,
                             S = 12, PIM = 13, PTS = 15;
// Goalies. Values 11 and 12 hold two numbers of the file that the report does not print.
inline constexpr std::size_t W = 4, L = 5, T = 6, EN = 7, SA = 8, GA = 9, MIN = 10, GoalieWord = 11,
                             GoalieByte = 12, SO = 13;
inline constexpr std::size_t kCount = 16;
}  // namespace stat

// One player of a team's statistics as the file gives them; the report makes the texts.
struct StatsSlot {
    LeagueText playerName;      // 21 characters, cut at the name's first NUL and space-padded
    int number = 0;             // the jersey number
    char positionLetter = ' ';  // C, L, R, D or G; blank for a position code the tool does not know
    // A goalie's PTS is -1, which orders every goalie below every skater.
    std::array<int, stat::kCount> values{};
    int averageHundredths = 0;  // a goalie's goals-against average, in hundredths
    // A skater's goals per thousand shots, a goalie's saves per thousand shots against.
    int percentagePerMille = 0;

    bool isGoalie() const { return positionLetter == 'G'; }
};

enum class StatsSection { Skaters, Goalies };

// The columns of the report's two sections; a section shows the ones that are its own.
// clang-format off
enum class StatsColumn {
    Ps, Number, Player,  // the same in both sections
    GP, Pctg,            // also in both: Pctg is a skater's shooting and a goalie's save percentage
    G, A, PTS, PlusMinus, PIM, PP, SH, GW, GT, FG, S,  // skaters
    MIN, GAA, W, L, T, EN, SO, GA, SA,                 // goalies
};
// clang-format on

// The column that each section is ordered by, highest first, ties in the standard order (for
// skaters PTS, then G, then fewer GP; for goalies W, then fewer GP), which these defaults give.
struct StatsOrder {
    StatsColumn skaters = StatsColumn::PTS;
    StatsColumn goalies = StatsColumn::W;
};

// What one row of the report is; a player row names its player by its index in the record.
struct ReportLine {
    enum class Kind { Title, Heading, Blank, Player };
    Kind kind = Kind::Title;
    StatsSection section = StatsSection::Skaters;
    std::size_t player = 0;
};

// One team's statistics: its players in file order after a read, in ascending report order
// (PTS, then G or W, then GP descending) after a sort.
struct StatsRecord {
    std::vector<StatsSlot> players;
};

// The statistics window's own team choice and its report.
struct StatsState {
    int chosenTeam = -1;  // the row chosen in sklubbbox
    // By TeamDirectory index; a team's record is made the first time it is chosen.
    std::map<int, StatsRecord> records;
    std::vector<LeagueText> report;  // slistbox
    std::vector<ReportLine> lines;   // what each row of the report is
    StatsOrder order;                // kept from team to team
    std::size_t sortChoice = 0;      // the "Sort by" choice last made
    // How many times the report was listed, so that a window tells a new report from the one it
    // shows without comparing every row.
    std::uint64_t listings = 0;
};

}  // namespace mur
