#include "support/StatsFixture.h"

#include <stdexcept>

#include "league/TeamDirectory.h"
#include "league/TextFields.h"

namespace mur::test {

StatsLeague::StatsLeague() : session(league.folder.path()) {
    league.writeFiles();
    if (!loadTeamDirectory(session, prompt)) {
        throw std::runtime_error("the small league has no team directory");
    }
}

void StatsLeague::writeStats(const build::StatsFileBuilder& file) const {
    league.folder.write("mur3.mur", file.bytes());
}

std::vector<std::string> StatsLeague::playerNames(int team) {
    std::vector<std::string> names;
    for (const StatsSlot& slot : session.stats.records[team].players) {
        names.push_back(slot.playerName.substr(0, slot.playerName.find_last_not_of(' ') + 1));
    }
    return names;
}

}  // namespace mur::test
