/*
 * Tests the explanations of the statistics columns against the report's headings.
 * sectionColumnsExplained must give one "label: meaning" line for each label of the section's
 * heading, in the heading's order. columnMeaning gives the meaning of each column within its
 * section: Pctg differs between skaters and goalies, and PP, SH, GW, GT and FG share one generic
 * text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "stats/StatsColumns.h"
#include "stats/StatsReport.h"

namespace mur {
namespace {

using enum StatsColumn;

// Splits the heading on whitespace, so each label must be a single word; an empty heading gives an
// empty vector.
std::vector<std::string> labelsOf(std::string_view heading) {
    std::vector<std::string> labels;
    std::istringstream words{std::string(heading)};
    for (std::string label; words >> label;) {
        labels.push_back(label);
    }
    return labels;
}

TEST(SectionColumnsExplained, explainsEveryColumnOfTheHeadingInItsOrder) {
    for (const auto& [section, heading] : {std::pair{StatsSection::Skaters, kSkaterHeading},
                                           std::pair{StatsSection::Goalies, kGoalieHeading}}) {
        std::vector<std::string> explained;
        std::istringstream lines{sectionColumnsExplained(section)};
        for (std::string line; std::getline(lines, line);) {
            // Each line must have ": " with text after it; the label is what comes before the
            // first ": ".
            const std::size_t colon = line.find(": ");
            ASSERT_NE(colon, std::string::npos) << line;
            EXPECT_GT(line.size(), colon + 2) << "a column without meaning: " << line;
            explained.push_back(line.substr(0, colon));
        }
        // Compared in order, so a missing, extra or reordered explanation fails.
        EXPECT_EQ(explained, labelsOf(heading));
    }
}

TEST(ColumnMeaning, tellsWhatTheStatisticsFileDefines) {
    struct Case {
        StatsSection section;
        StatsColumn column;
        std::string_view meaning;
    };
    const auto skaters = StatsSection::Skaters;
    const auto goalies = StatsSection::Goalies;
    const std::vector<Case> cases = {
        {skaters, Ps, "position"},
        {skaters, Number, "jersey"},
        {skaters, GP, "games played"},
        {goalies, GP, "games played"},
        {skaters, G, "goals"},
        {skaters, A, "assists"},
        {skaters, PTS, "points: goals plus assists"},
        {skaters, PlusMinus, "plus/minus"},
        {skaters, PIM, "penalty minutes"},
        {skaters, S, "shots"},
        {skaters, Pctg, "shooting percentage: goals per 100 shots"},
        {goalies, Pctg, "save percentage: the share of shots against that were not goals against"},
        {goalies, MIN, "minutes played"},
        {goalies, GAA, "goals-against average: goals against per 60 minutes played"},
        {goalies, W, "wins"},
        {goalies, L, "losses"},
        {goalies, T, "ties"},
        {goalies, EN, "empty-net goals against"},
        {goalies, SO, "shutouts"},
        {goalies, GA, "goals against, empty-net goals not counted"},
        {goalies, SA, "shots against"},
    };
    for (const Case& c : cases) {
        // The column's heading in the message names the case that failed.
        EXPECT_EQ(columnMeaning(c.section, c.column), c.meaning) << columnHeading(c.column);
    }
    // The file names these and says nothing more of them.
    for (const StatsColumn column : {PP, SH, GW, GT, FG}) {
        EXPECT_EQ(columnMeaning(skaters, column), "a count the simulator keeps under this name")
            << columnHeading(column);
    }
}

}  // namespace
}  // namespace mur
