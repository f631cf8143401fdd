#include "support/StatsFixture.h"

#include <stdexcept>

#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "stats/StatsReport.h"

namespace mur::test {

StatsLeague::StatsLeague(FileSystem& fs) : session(league.folder.path(), fs) {
    league.writeFiles();
    if (!loadTeamDirectory(session, prompt)) {
        throw std::runtime_error("the small league has no team directory");
    }
}

void StatsLeague::writeStats(const build::StatsFileBuilder& file) const {
    league.folder.write("mur3.mur", file.bytes());
}

void StatsLeague::showLakeside(const build::StatsFileBuilder& file) {
    writeStats(file);
    showTeamStatistics(session, prompt, kLakeside);
}

std::vector<std::string> StatsLeague::playerNames(int team) {
    std::vector<std::string> names;
    for (const StatsSlot& slot : session.stats.records[team].players) {
        names.push_back(trimmed(slot.playerName));
    }
    return names;
}

}  // namespace mur::test
