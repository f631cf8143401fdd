/*
 * Builds the player and team records that the league-file tests start from. skater and goalie make
 * one player's bytes. fillFullProRoster writes a fixed table of 23 players into consecutive slots
 * of one team. SmallLeague names three teams in both builders and gives record 0 a few players,
 * and writeFiles saves both builders' bytes into the temporary folder. whereLooked gives the text
 * expected beneath a refused league folder.
 */
#include "support/LeagueFixture.h"

namespace mur::test {

build::PlayerBytes skater(std::string_view name, std::uint8_t jersey, std::uint8_t code) {
    build::PlayerBytes player{.name = name, .jersey = jersey, .code = code};
    // Every rating starts at 5, so players differ only in the fields a caller sets afterwards.
    player.ratings.fill(5);
    return player;
}

build::PlayerBytes goalie(std::string_view name, std::uint8_t jersey) {
    // Position code 4 marks a goalie; only ratings 9 and 10 are then raised to 255.
    build::PlayerBytes player = skater(name, jersey, 4);
    player.ratings[9] = 255;
    player.ratings[10] = 255;
    return player;
}

void fillFullProRoster(build::LeagueFileBuilder& pro, std::size_t leagueSlot) {
    struct Player {
        const char* name;
        std::uint8_t jersey;
        std::uint8_t code;  // 4: a goalie
    };
    static constexpr Player kPlayers[] = {
        {"Carl One", 11, 0},     {"Carl Two", 12, 0},    {"Carl Three", 13, 0},
        {"Leif One", 21, 1},     {"Leif Two", 22, 17},   {"Leif Three", 23, 1},
        {"Rick One", 31, 2},     {"Rick Two", 32, 2},    {"Rick Three", 33, 18},
        {"Dave One", 41, 3},     {"Dave Two", 42, 3},    {"Dave Three", 43, 19},
        {"Dave Four", 44, 3},    {"Dave Five", 45, 3},   {"Dave Six", 46, 19},
        {"Gary First", 1, 4},    {"Gary Second", 30, 4}, {"Dave Seven", 47, 3},
        {"Carl Four", 14, 0},    {"Leif Four", 24, 1},   {"Gary Third", 35, 4},
        {"Ivan Injured", 50, 0}, {"Zack Zero", 0, 0},
    };
    // Slots follow the table's order, so entry i lands in roster slot i: "Gary Second", the 17th
    // entry, goes to slot 16.
    std::size_t slot = 0;
    for (const Player& p : kPlayers) {
        build::PlayerBytes player =
            p.code == 4 ? goalie(p.name, p.jersey) : skater(p.name, p.jersey, p.code);
        // Only jersey 50 ("Ivan Injured") gets injury status 3.
        if (p.jersey == 50) {
            player.injSt = 3;
        }
        pro.player(leagueSlot, slot++, player);
    }
}

SmallLeague::SmallLeague() {
    // The pro and the farm file get the same three teams in records 0, 2 and 5.
    for (auto* file : {&pro, &farm}) {
        file->team(0, "Northfield").team(2, "Lakeside").team(5, "Riverton");
    }
    pro.coach(0, "Ann Coach", 7);
    farm.coach(0, "Bo Farmer", 4);
    // Only Northfield gets players: five pro players, one for each of codes 0, 17, 2 and 19 plus a
    // goalie, and two farm players.
    pro.player(0, 0, skater("Alan Centre", 9, 0))
        .player(0, 1, skater("Lee Wing", 10, 17))
        .player(0, 2, skater("Ray Right", 8, 2))
        .player(0, 3, skater("Dan Back", 2, 19))
        .player(0, 4, goalie("Gus Goal", 1));
    farm.player(0, 0, skater("Fred Farm", 33, 0)).player(0, 1, goalie("Sam Stop", 31));
}

void SmallLeague::fillLakeside() {
    // Lakeside is league record 2, although its directory row is 1.
    fillFullProRoster(pro, 2);
}

void SmallLeague::writeFiles() const {
    // The file names come from fields, so a test can change them before writing.
    folder.write(proFileName, pro.bytes());
    folder.write(farmFileName, farm.bytes());
}

std::string whereLooked(const std::filesystem::path& folder) {
    return "MUR-GM looked for the pro league file mur1.mur in " + folder.string() +
           ". Choose Open league folder… again, and in it the folder that holds the league "
           "files.";
}

}  // namespace mur::test
