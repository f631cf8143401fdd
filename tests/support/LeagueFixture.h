#pragma once

#include <string>

#include "leaguebuild/LeagueFileBuilder.h"
#include "support/TempFolder.h"

namespace mur::test {

// A healthy skater with ratings 5 and the given number, name and position code.
build::PlayerBytes skater(std::string_view name, std::uint8_t jersey, std::uint8_t code = 0);
// A goalie: ratings 5 with 255 in Ck and Sh.
build::PlayerBytes goalie(std::string_view name, std::uint8_t jersey);

// A small league in a temporary folder: pro and farm files with teams in records 0, 2 and 5
// ("Northfield", "Lakeside", "Riverton"), Northfield with a pro and a farm roster.
struct SmallLeague {
    SmallLeague();
    void writeFiles() const;

    TempFolder folder;
    build::LeagueFileBuilder pro;
    build::LeagueFileBuilder farm;
};

}  // namespace mur::test
