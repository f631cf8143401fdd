#pragma once

#include <string>
#include <vector>

#include "leaguebuild/StatsFileBuilder.h"
#include "session/Session.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"

namespace mur::test {

// The small league with its team directory loaded, ready for a statistics file. Rows 0, 1
// and 2 are Northfield, Lakeside and Riverton in league slots 0, 2 and 5.
struct StatsLeague {
    static constexpr int kLakeside = 1;
    static constexpr std::uint8_t kLakesideSlot = 2;

    StatsLeague();
    void writeStats(const build::StatsFileBuilder& file) const;
    // The names of a team's StatsRecord, trailing blanks dropped.
    std::vector<std::string> playerNames(int team);

    SmallLeague league;
    Session session;
    RecordingPrompt prompt;
};

}  // namespace mur::test
