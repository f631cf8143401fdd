#pragma once

#include <cstddef>
#include <string>

#include "demo/LeagueFileBuilder.h"
#include "support/TempFolder.h"

namespace mur::test {

// A healthy skater with ratings 5 and the given number, name and position code.
build::PlayerBytes skater(std::string_view name, std::uint8_t jersey, std::uint8_t code = 0);
// A goalie: ratings 5 with 255 in Ck and Sh.
build::PlayerBytes goalie(std::string_view name, std::uint8_t jersey);

// Fills 23 player slots of a pro roster for dressing a whole game roster:
//   slots 0..2 centres 11..13, 3..5 left wings 21..23, 6..8 right wings 31..33,
//   9..14 defencemen 41..46, 15 and 16 goalies 1 and 30: dressed together, every position
//   counter is in range;
//   17 defenceman 47, 18 centre 14, 19 left wing 24: three more make 20;
//   20 a third goalie 35, 21 an injured centre 50 (injury 3), 22 a centre wearing 0.
void fillFullProRoster(build::LeagueFileBuilder& pro, std::size_t leagueSlot);

// What a refusal of a league folder that the manager chose in a running MUR-GM says beneath its
// message, for the whole path `folder`.
std::string whereLooked(const std::filesystem::path& folder);

// A small league in a temporary folder: pro and farm files with teams in records 0, 2 and 5
// ("Northfield", "Lakeside", "Riverton"), Northfield with a pro and a farm roster.
struct SmallLeague {
    SmallLeague();
    void writeFiles() const;
    // Gives Lakeside (team 1) the full pro roster of fillFullProRoster.
    void fillLakeside();

    TempFolder folder;
    // The names writeFiles gives the pro and the farm file; a copy from Windows may have others.
    std::string proFileName = "mur1.mur";
    std::string farmFileName = "mur2.mur";
    build::LeagueFileBuilder pro;
    build::LeagueFileBuilder farm;
};

}  // namespace mur::test
