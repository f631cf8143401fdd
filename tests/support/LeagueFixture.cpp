#include "support/LeagueFixture.h"

namespace mur::test {

build::PlayerBytes skater(std::string_view name, std::uint8_t jersey, std::uint8_t code) {
    build::PlayerBytes player{.name = name, .jersey = jersey, .code = code};
    player.ratings.fill(5);
    return player;
}

build::PlayerBytes goalie(std::string_view name, std::uint8_t jersey) {
    build::PlayerBytes player = skater(name, jersey, 4);
    player.ratings[9] = 255;
    player.ratings[10] = 255;
    return player;
}

SmallLeague::SmallLeague() {
    for (auto* file : {&pro, &farm}) {
        file->team(0, "Northfield").team(2, "Lakeside").team(5, "Riverton");
    }
    pro.coach(0, "Ann Coach", 7);
    farm.coach(0, "Bo Farmer", 4);
    pro.player(0, 0, skater("Alan Centre", 9, 0))
        .player(0, 1, skater("Lee Wing", 10, 17))
        .player(0, 2, skater("Ray Right", 8, 2))
        .player(0, 3, skater("Dan Back", 2, 19))
        .player(0, 4, goalie("Gus Goal", 1));
    farm.player(0, 0, skater("Fred Farm", 33, 0)).player(0, 1, goalie("Sam Stop", 31));
}

void SmallLeague::writeFiles() const {
    folder.write("mur1.mur", pro.bytes());
    folder.write("mur2.mur", farm.bytes());
}

}  // namespace mur::test
