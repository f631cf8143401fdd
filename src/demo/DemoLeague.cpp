#include "demo/DemoLeague.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "DemoNames.h"
#include "DemoRandom.h"
#include "DemoSeason.h"
#include "demo/LeagueFileBuilder.h"
#include "demo/SimulatorLinesBuilder.h"
#include "demo/StatsFileBuilder.h"
#include "lines/GameState.h"
#include "lines/SimulatorLinesFormat.h"

namespace mur::build {

namespace {

// Position codes.
constexpr std::uint8_t C = 0, L = 1, R = 2, D = 3, G = 4;
constexpr std::uint8_t kLeftHanded = 16;

// Team names are plain letters and spaces, at most 10 of them, so that they also make safe
// line file names. A gap in the league slots keeps the directory index and the slot apart.
constexpr std::array<std::string_view, 14> kTeamNames = {
    "Kallmora",   "Brimsund", "Oakhollow", "Wolfhaven", "Pine Ridge", "Stormvik",   "Elkstad",
    "Grey Fjord", "Ironmere", "Snowmark",  "Vargholm",  "Redwater",   "Aspen Lake", "Ulvdal"};
constexpr std::array<std::size_t, 14> kTeamSlots = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15};

// What 20 dressed players must hold: 3 C, 3 L, 3 R, 6 D and exactly 2 G.
constexpr std::array<std::size_t, 5> kDressedAtLeast = {3, 3, 3, 6, 2};
// A pro roster always holds these, one more than dressing needs at every position.
constexpr std::array<std::size_t, 5> kProCore = {4, 4, 4, 7, 3};

struct DemoPlayer {
    std::size_t slot = 0;
    std::string name;
    std::uint8_t jersey = 0;
    std::uint8_t code = 0;  // position, plus 16 for a left-handed player
    std::array<std::uint8_t, league::kRatingCount> ratings{};
    std::uint8_t injSt = 0;  // low nibble injury, high nibble condition

    std::uint8_t position() const { return code % 16; }
    bool healthy() const { return injSt % 16 == 0; }
};
using Roster = std::vector<DemoPlayer>;

std::array<std::uint8_t, league::kRatingCount> ratingsAround(DemoRandom& random, int level,
                                                             std::uint8_t position) {
    std::array<std::uint8_t, league::kRatingCount> ratings{};
    for (std::uint8_t& rating : ratings) {
        rating = static_cast<std::uint8_t>(std::clamp(level + random.between(-2, 2), 0, 9));
    }
    if (position == G) {
        ratings[9] = league::kMissingRating;   // Ck
        ratings[10] = league::kMissingRating;  // Sh
    }
    return ratings;
}

// `count` different jersey numbers from 1 to 99.
std::vector<std::uint8_t> distinctJerseys(DemoRandom& random, std::size_t count) {
    std::vector<std::uint8_t> numbers;
    for (std::uint8_t n = 1; n <= 99; ++n) {
        numbers.push_back(n);
    }
    random.shuffle(numbers);
    numbers.resize(count);
    return numbers;
}

// Players of the given positions in the given roster slots, with different names and numbers
// and ratings around a level drawn from lowestLevel..highestLevel.
Roster makeRoster(DemoRandom& random, const std::vector<std::uint8_t>& positions,
                  const std::vector<std::size_t>& slots, int lowestLevel, int highestLevel) {
    const std::vector<std::uint8_t> jerseys = distinctJerseys(random, positions.size());
    Roster roster;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        DemoPlayer player;
        player.slot = slots[i];
        do {
            player.name = inventedPersonName(random);
        } while (std::any_of(roster.begin(), roster.end(),
                             [&player](const DemoPlayer& p) { return p.name == player.name; }));
        player.jersey = jerseys[i];
        player.code =
            static_cast<std::uint8_t>(positions[i] + (random.chance(60) ? kLeftHanded : 0));
        player.ratings =
            ratingsAround(random, random.between(lowestLevel, highestLevel), positions[i]);
        player.injSt = static_cast<std::uint8_t>(random.below(16) * 16);
        roster.push_back(player);
    }
    return roster;
}

std::vector<std::size_t> firstSlots(std::size_t count) {
    std::vector<std::size_t> slots(count);
    for (std::size_t i = 0; i < count; ++i) {
        slots[i] = i;
    }
    return slots;
}

bool canDressTwenty(const Roster& pro) {
    std::array<std::size_t, 5> healthy{};
    for (const DemoPlayer& player : pro) {
        if (player.healthy()) {
            ++healthy[player.position()];
        }
    }
    for (std::size_t p = 0; p < healthy.size(); ++p) {
        if (healthy[p] < kDressedAtLeast[p]) {
            return false;
        }
    }
    return healthy[C] + healthy[L] + healthy[R] + healthy[D] >= 18;
}

// Injures up to `tries` random players; with `keepDressable` an injury that would leave too
// few healthy players to dress is taken back.
void injureSome(DemoRandom& random, Roster& roster, unsigned tries, bool keepDressable) {
    for (unsigned i = 0; i < tries; ++i) {
        DemoPlayer& player = roster[random.below(roster.size())];
        const std::uint8_t before = player.injSt;
        player.injSt = static_cast<std::uint8_t>((before & 0xF0) | random.between(1, 15));
        if (keepDressable && !canDressTwenty(roster)) {
            player.injSt = before;
        }
    }
}

Roster makeProRoster(DemoRandom& random, std::size_t maxPlayers, unsigned injuries) {
    std::vector<std::uint8_t> positions;
    for (std::uint8_t p = C; p <= G; ++p) {
        positions.insert(positions.end(), kProCore[p], p);
    }
    const unsigned extras = random.below(maxPlayers - positions.size() + 1);
    for (unsigned i = 0; i < extras; ++i) {
        positions.push_back(static_cast<std::uint8_t>(random.below(4)));
    }
    std::sort(positions.begin(), positions.end());
    Roster pro = makeRoster(random, positions, firstSlots(positions.size()), 3, 8);
    injureSome(random, pro, injuries, true);
    return pro;
}

// 12 to 20 players, two of them goalies, scattered over the 25 slots so that free slots lie
// between them.
Roster makeFarmRoster(DemoRandom& random) {
    const auto count = static_cast<std::size_t>(random.between(12, 20));
    std::vector<std::uint8_t> positions = {G, G};
    while (positions.size() < count) {
        positions.push_back(static_cast<std::uint8_t>(random.below(4)));
    }
    random.shuffle(positions);
    std::vector<std::size_t> slots = firstSlots(league::kRosterSlots);
    random.shuffle(slots);
    slots.resize(count);
    std::sort(slots.begin(), slots.end());
    Roster farm = makeRoster(random, positions, slots, 1, 6);
    injureSome(random, farm, random.below(2), false);
    return farm;
}

bool wearsNumber(const Roster& roster, std::uint8_t jersey) {
    return std::any_of(roster.begin(), roster.end(),
                       [jersey](const DemoPlayer& p) { return p.jersey == jersey; });
}

// Gives one farm player a number that the pro roster holds, unless one already does, so that
// bringing him up asks for a new number. Farm numbers stay unique: none was a pro number.
void shareOneNumber(DemoRandom& random, const Roster& pro, Roster& farm) {
    if (std::any_of(farm.begin(), farm.end(),
                    [&pro](const DemoPlayer& p) { return wearsNumber(pro, p.jersey); })) {
        return;
    }
    farm[random.below(farm.size())].jersey = pro[random.below(pro.size())].jersey;
}

// 20 healthy pro players with the positions dressing needs, the rest drawn from the healthy
// skaters, in roster slot order.
std::vector<const DemoPlayer*> dressTwenty(DemoRandom& random, const Roster& pro) {
    std::array<std::vector<const DemoPlayer*>, 5> healthy;
    for (const DemoPlayer& player : pro) {
        if (player.healthy()) {
            healthy[player.position()].push_back(&player);
        }
    }
    std::vector<const DemoPlayer*> dressed;
    std::vector<const DemoPlayer*> spare;
    for (std::uint8_t p = C; p <= G; ++p) {
        random.shuffle(healthy[p]);
        const auto needed = static_cast<std::ptrdiff_t>(kDressedAtLeast[p]);
        dressed.insert(dressed.end(), healthy[p].begin(), healthy[p].begin() + needed);
        if (p != G) {
            spare.insert(spare.end(), healthy[p].begin() + needed, healthy[p].end());
        }
    }
    random.shuffle(spare);
    spare.resize(simlines::kEntries - dressed.size());
    dressed.insert(dressed.end(), spare.begin(), spare.end());
    std::sort(dressed.begin(), dressed.end(),
              [](const DemoPlayer* a, const DemoPlayer* b) { return a->slot < b->slot; });
    return dressed;
}

// The positions of the places of one line in each situation; the places after them do not
// exist in that situation.
const std::array<std::vector<std::uint8_t>, 6> kLinePlaces = {{
    {C, L, R, D, D},  // 5 on 5
    {C, L, D, D},     // 4 on 4
    {C, L, R, D, D},  // 5 on 4
    {C, L, R, D, D},  // 5 on 3
    {C, L, D, D},     // 4 on 5
    {C, D, D},        // 3 on 5
}};

// Three lines per situation from the first three dressed C, L and R and the first six D (in
// pairs); each situation turns the order round so that the lines differ between situations.
void fillLines(std::array<std::uint8_t, simlines::kSlots>& slots,
               const std::array<std::vector<std::uint8_t>, 5>& numbers) {
    slots.fill(kNoSlot);
    for (std::size_t situation = 0; situation < kLinePlaces.size(); ++situation) {
        for (std::size_t line = 0; line < 3; ++line) {
            const std::size_t turn = (line + situation) % 3;
            std::size_t defenders = 0;
            for (std::size_t place = 0; place < kLinePlaces[situation].size(); ++place) {
                const std::uint8_t p = kLinePlaces[situation][place];
                slots[situation * 15 + line * 5 + place] =
                    p == D ? numbers[D][2 * turn + defenders++] : numbers[p][turn];
            }
        }
    }
}

SimulatorRecord simulatorRecord(DemoRandom& random, const Roster& pro) {
    const std::vector<const DemoPlayer*> dressed = dressTwenty(random, pro);
    SimulatorRecord record;
    std::array<std::vector<std::uint8_t>, 5> numbers;
    for (std::size_t i = 0; i < dressed.size(); ++i) {
        record.numbers[i] = dressed[i]->jersey;
        // The simulator stores a left-handed player's code, which stands for itself less 16.
        record.positions[i] = dressed[i]->code;
        numbers[dressed[i]->position()].push_back(dressed[i]->jersey);
    }
    fillLines(record.slots, numbers);
    record.startingGoalie = numbers[G][random.below(2)];
    return record;
}

void putRoster(LeagueFileBuilder& file, std::size_t leagueSlot, const Roster& roster) {
    for (const DemoPlayer& p : roster) {
        file.player(leagueSlot, p.slot,
                    {.name = p.name,
                     .jersey = p.jersey,
                     .code = p.code,
                     .ratings = p.ratings,
                     .injSt = p.injSt});
    }
}

void putTeam(LeagueFileBuilder& file, DemoRandom& random, std::size_t leagueSlot,
             std::string_view name, const Roster& roster) {
    file.team(leagueSlot, name);
    file.coach(leagueSlot, inventedPersonName(random),
               static_cast<std::uint8_t>(random.between(1, 9)));
    putRoster(file, leagueSlot, roster);
}

void addTeamSeason(StatsFileBuilder& stats, DemoRandom& random, std::size_t leagueSlot,
                   const Roster& roster, unsigned mostGames) {
    for (const DemoPlayer& p : roster) {
        const unsigned games = p.position() == G || !p.healthy()
                                   ? random.below(mostGames + 1)
                                   : mostGames - random.below(mostGames / 8 + 1);
        addSeason(stats, random, p.name, static_cast<std::uint8_t>(leagueSlot), p.jersey, p.code,
                  static_cast<std::uint8_t>(games));
    }
}

}  // namespace

LeagueFileSet buildDemoLeague(std::uint64_t seed) {
    DemoRandom random(seed);
    LeagueFileBuilder pro;
    LeagueFileBuilder farm;
    StatsFileBuilder stats;
    SimulatorLinesBuilder lines(league::kRecordCount);
    const auto seasonGames = static_cast<unsigned>(random.between(24, 40));
    for (std::size_t t = 0; t < kTeamNames.size(); ++t) {
        const std::size_t slot = kTeamSlots[t];
        // The first team keeps a free pro slot so that a farm player can be brought up.
        const Roster proRoster =
            makeProRoster(random, t == 0 ? 24 : league::kRosterSlots, t % 2 == 0 ? 2 : 0);
        Roster farmRoster = makeFarmRoster(random);
        shareOneNumber(random, proRoster, farmRoster);
        putTeam(pro, random, slot, kTeamNames[t], proRoster);
        putTeam(farm, random, slot, kTeamNames[t], farmRoster);
        addTeamSeason(stats, random, slot, proRoster, seasonGames);
        addTeamSeason(stats, random, slot, farmRoster, seasonGames / 2);
        lines.record(slot, simulatorRecord(random, proRoster));
    }
    stats.endRecord();
    return {pro.bytes(), farm.bytes(), stats.bytes(), lines.bytes()};
}

Bytes buildBigStatistics(std::size_t records, std::size_t teamPlayers, std::uint64_t seed) {
    if (teamPlayers > records) {
        throw std::invalid_argument("the first team cannot have more players (" +
                                    std::to_string(teamPlayers) + ") than the file has records (" +
                                    std::to_string(records) + ")");
    }
    DemoRandom random(seed);
    // Drawing from a pool of names keeps a million records cheap to build.
    std::vector<std::string> names(512);
    for (std::string& name : names) {
        name = inventedPersonName(random);
    }
    StatsFileBuilder stats;
    stats.reserve(records + 1);
    for (std::size_t i = 0; i < records; ++i) {
        // Exactly `teamPlayers` of the indexes step the running share up, evenly spread.
        const bool firstTeam = (i + 1) * teamPlayers / records > i * teamPlayers / records;
        const auto team = static_cast<std::uint8_t>(firstTeam ? 0 : 1 + i % 47);
        const auto position = static_cast<std::uint8_t>(i % 10 == 9 ? G : random.below(4));
        const auto code =
            static_cast<std::uint8_t>(position + (random.chance(60) ? kLeftHanded : 0));
        addSeason(stats, random, names[random.below(names.size())], team,
                  static_cast<std::uint8_t>(1 + i % 99), code,
                  static_cast<std::uint8_t>(random.between(0, 40)));
    }
    stats.endRecord();
    return stats.bytes();
}

}  // namespace mur::build
