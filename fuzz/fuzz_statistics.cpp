// The statistics file from any bytes: read, sort and report of every team of a small league.
#include <numeric>
#include <vector>

#include "FuzzSupport.h"
#include "demo/LeagueFileBuilder.h"
#include "session/Session.h"
#include "stats/StatsColumns.h"
#include "stats/StatsExport.h"
#include "stats/StatsReport.h"

namespace {

// Teams in league slots 0, 1, 5 and 47, so that the team bytes of the input can hit them.
const mur::Bytes& proFile() {
    static const mur::Bytes bytes = mur::build::LeagueFileBuilder()
                                        .team(0, "Alpha")
                                        .team(1, "Bravo")
                                        .team(5, "Echo")
                                        .team(47, "Last")
                                        .bytes();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mur::fuzz::ReusedSession reused;
    mur::Session& session = reused.fresh();
    reused.fs().put(session.leagueFilePaths[mur::ProLeague], proFile());
    reused.fs().put(session.leagueFilePaths[mur::Statistics], mur::Bytes(data, data + size));
    mur::fuzz::QuietPrompt prompt;
    mur::fuzz::require(mur::loadTeamDirectory(session, prompt));

    for (int team = 0; team < 4; ++team) {
        mur::showTeamStatistics(session, session.stats, prompt, team);
        const std::vector<mur::LeagueText> first = session.stats.report;
        mur::fuzz::require(first.size() >= 2);
        // Reading the same file again gives the same report.
        mur::showTeamStatistics(session, session.stats, prompt, team);
        mur::fuzz::require(session.stats.report == first);
        // Any order and back gives the same report; the CSV and the copy take every row.
        mur::chooseStatisticsSort(session, session.stats, size % mur::statsSortChoices().size());
        mur::fuzz::require(session.stats.report.size() == first.size());
        mur::fuzz::require(!mur::statisticsCsv(session.stats).empty());
        std::vector<std::size_t> rows(first.size());
        std::iota(rows.begin(), rows.end(), std::size_t{0});
        mur::fuzz::require(!mur::copiedStatistics(session.stats, rows).empty());
        mur::chooseStatisticsSort(session, session.stats, 0);
        mur::fuzz::require(session.stats.report == first);
    }
    return 0;
}
