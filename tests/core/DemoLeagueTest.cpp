/*
 * Tests the demo league builder. Every seed must produce the same bytes each time, and the files
 * must have their layouts' sizes. Once the files are written to disk and opened as the tool opens
 * them, the rosters, the simulator's lines and the statistics of every team must agree with one
 * another. The on-disk checks run for several seeds; a separate test covers the large statistics
 * file built for timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo/DemoLeague.h"
#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "lines/GameState.h"
#include "lines/SimulatorLinesFormat.h"
#include "roster/RosterLoad.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "stats/StatsFileFormat.h"
#include "support/RecordingPrompt.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

using build::buildBigStatistics;
using build::buildDemoLeague;
using test::RecordingPrompt;
using test::TempFolder;

// The two bytes at `offset` read as a little-endian 16-bit number: bytes 10 and 2 give 10 + 2*256
// = 522.
std::size_t word(const Bytes& bytes, std::size_t offset) {
    return bytes[offset] + 256u * bytes[offset + 1];
}

TEST(DemoLeague, sameSeedGivesTheSameBytesAndAnotherSeedOtherBytes) {
    const build::LeagueFileSet league = buildDemoLeague(7);
    EXPECT_EQ(league, buildDemoLeague(7));
    const build::LeagueFileSet other = buildDemoLeague(8);
    // Every file must differ for another seed, not merely the set as a whole.
    for (std::size_t f = 0; f < league.size(); ++f) {
        EXPECT_NE(league[f], other[f]) << "file " << f;
    }
}

TEST(DemoLeague, filesHaveTheSizesOfTheirLayouts) {
    const build::LeagueFileSet league = buildDemoLeague(1);
    EXPECT_EQ(league[ProLeague].size(), 44832u);
    EXPECT_EQ(league[FarmLeague].size(), 44832u);
    EXPECT_EQ(league[SimulatorLines].size(), 48u * 132u);
    const Bytes& stats = league[Statistics];
    ASSERT_EQ(stats.size() % statsfile::kRecordSize, 0u);
    const std::size_t records = stats.size() / statsfile::kRecordSize;
    // Every record except the last starts with a byte above 32. The last record is all zeros and
    // ends the file.
    for (std::size_t k = 0; k + 1 < records; ++k) {
        EXPECT_GT(stats[k * statsfile::kRecordSize], 32) << "record " << k;
    }
    EXPECT_TRUE(std::all_of(stats.end() - statsfile::kRecordSize, stats.end(),
                            [](std::uint8_t b) { return b == 0; }));
}

// The demo league written into a temporary folder and opened as the tool opens it; every
// team's rosters are loaded in turn by the checks.
class DemoLeagueOnDisk : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        // Each file goes under the name the session will look for, so loading finds the built
        // bytes.
        for (std::size_t f = 0; f < files.size(); ++f) {
            folder.write(session.leagueFilePaths[f].filename().string(), files[f]);
        }
        ASSERT_TRUE(loadTeamDirectory(session, prompt));
        ASSERT_GE(session.directory.count(), 12u);
    }

    int teams() const { return static_cast<int>(session.directory.count()); }

    const RosterRecord& chooseAndGet(int team, Organisation organisation) {
        chooseTeam(session, prompt, team);
        return session.roster.record(team, organisation);
    }

    // Jersey number -> roster slot of the occupied slots; fails on a repeated or bad number.
    static std::vector<const RosterSlot*> playersByNumber(const RosterRecord& roster) {
        std::vector<const RosterSlot*> byNumber(100, nullptr);
        for (const RosterSlot& slot : roster.slots) {
            if (!slot.occupied()) {
                continue;
            }
            const std::size_t number = slot.jerseyNumber;
            EXPECT_TRUE(number >= 1 && number <= 99) << number;
            EXPECT_EQ(byNumber.at(number), nullptr) << "number " << number << " twice";
            byNumber.at(number) = &slot;
        }
        return byNumber;
    }

    TempFolder folder;
    build::LeagueFileSet files = buildDemoLeague(GetParam());
    Session session{folder.path()};
    RecordingPrompt prompt;
};

TEST_P(DemoLeagueOnDisk, rostersLoadWithoutMessagesAndLeaveRoomForTransfers) {
    for (int team = 0; team < teams(); ++team) {
        const std::string& name =
            session.directory.entries[static_cast<std::size_t>(team)].teamName.bytes();
        // A team name has at most 10 characters, all letters or spaces.
        EXPECT_TRUE(name.size() <= 10 &&
                    std::all_of(name.begin(), name.end(),
                                [](char c) {
                                    return c == ' ' || std::isalpha(static_cast<unsigned char>(c));
                                }))
            << name;
        const RosterRecord& pro = chooseAndGet(team, Pro);
        const RosterRecord& farm = session.roster.record(team, Farm);
        const auto proNumbers = playersByNumber(pro);
        const auto farmNumbers = playersByNumber(farm);
        const auto count = [](const auto& numbers) {
            return std::count_if(numbers.begin(), numbers.end(), [](auto* p) { return p; });
        };
        EXPECT_GE(count(proNumbers), 22) << name;
        // The upper bounds leave free slots in the pro roster, so a player can be moved up from
        // the farm.
        EXPECT_LE(count(proNumbers), team == 0 ? 24 : 25) << name;
        EXPECT_TRUE(count(farmNumbers) >= 12 && count(farmNumbers) <= 20) << name;
        bool clash = false;
        // At least one number must be worn in both rosters, so that a transfer meets an occupied
        // jersey number.
        for (std::size_t n = 1; n < 100; ++n) {
            clash = clash || (proNumbers[n] && farmNumbers[n]);
        }
        EXPECT_TRUE(clash) << name << ": no farm player wears a number of the pro roster";
    }
    EXPECT_TRUE(prompt.messages.empty());
}

// The positions of the places of a line per situation; the places after them hold 255.
const std::array<std::string, 6> kPlaces = {"CLRDD", "CLDD", "CLRDD", "CLRDD", "CLDD", "CDD"};

TEST_P(DemoLeagueOnDisk, simulatorRecordsDressTwentyHealthyProPlayersInFullLines) {
    for (int team = 0; team < teams(); ++team) {
        const auto proNumbers = playersByNumber(chooseAndGet(team, Pro));
        // Each team's record lies at its league slot times the record size, not at its index in
        // the directory.
        const std::size_t start =
            session.directory.entries[static_cast<std::size_t>(team)].leagueSlot *
            simlines::kRecordSize;
        const Bytes& lines = files[SimulatorLines];
        std::array<char, 100> dressedAs{};  // position letter of each dressed number
        std::array<int, 5> counts{};
        for (std::size_t i = 0; i < simlines::kEntries; ++i) {
            const std::uint8_t number = lines[start + simlines::kNumbersOffset + i];
            const std::uint8_t code = lines[start + simlines::kPositionsOffset + i];
            // A position code above 15 carries an added 16, which is removed before it is counted.
            const std::uint8_t position = code > 15 ? code - 16 : code;
            ASSERT_TRUE(number >= 1 && number <= 99 && position <= 4) << team << " entry " << i;
            EXPECT_EQ(dressedAs[number], 0) << "number " << number << " dressed twice";
            const RosterSlot* player = proNumbers[number];
            ASSERT_NE(player, nullptr) << "number " << int{number} << " not in the pro roster";
            EXPECT_EQ(player->injury(), 0u) << "number " << int{number} << " is injured";
            dressedAs[number] = positionLetter(positionOfCode(position));
            ++counts[position];
        }
        // At least three players are dressed at each of positions 0 to 2 and six at position 3,
        // and exactly two at position 4.
        EXPECT_TRUE(counts[0] >= 3 && counts[1] >= 3 && counts[2] >= 3 && counts[3] >= 6 &&
                    counts[4] == 2);
        // Each situation takes 15 slots: three lines of five places. Slot 37 is situation 2, place
        // 2, so it must hold a player lettered 'R' from "CLRDD". Slot 19 is situation 1, place 4,
        // which lies beyond "CLDD", so it must hold kNoSlot.
        for (std::size_t slot = 0; slot < kLineSlots; ++slot) {
            const std::string& places = kPlaces[slot / 15];
            const std::size_t place = slot % 5;
            const std::uint8_t number = lines[start + simlines::kSlotsOffset + slot];
            if (place >= places.size()) {
                EXPECT_EQ(number, kNoSlot) << "slot " << slot;
            } else {
                // A number of 100 or more has no letter, and so fails against any place.
                EXPECT_EQ(number < 100 ? dressedAs[number] : 0, places[place]) << "slot " << slot;
            }
        }
        EXPECT_EQ(dressedAs[lines[start + simlines::kStartingGoalieOffset]], 'G');
    }
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_P(DemoLeagueOnDisk, statisticsHoldEveryRosteredPlayerWithConsistentNumbers) {
    using namespace statsfile;
    const Bytes& stats = files[Statistics];
    std::array<std::size_t, league::kRecordCount> recordsOfSlot{};
    // The walk ends at the first record whose first byte is below the end mark, and counts records
    // per team slot. Using at() stops the test on a team byte outside the league.
    for (std::size_t r = 0; stats[r] >= kEndMarkBelow; r += kRecordSize) {
        ++recordsOfSlot.at(stats[r + kTeamOffset]);
        const std::size_t games = stats[r + kGamesOffset];
        // Records of position 4 carry goals against, shots against and minutes. Their minutes must
        // lie between 50 and 60 for each game played.
        if (stats[r + kPositionOffset] % 16 == 4) {
            const std::size_t against = word(stats, r + kGoalsAgainstOffset);
            EXPECT_LE(against, word(stats, r + kShotsAgainstOffset));
            EXPECT_LE(stats[r + kGamesOffset + 4], against);  // empty-net goals
            const std::size_t minutes = word(stats, r + kMinutesOffset);
            EXPECT_TRUE(minutes <= 60 * games && minutes >= 50 * games) << minutes;
        } else {
            EXPECT_LE(stats[r + kGamesOffset + 1], word(stats, r + kShotsOffset));
        }
    }
    for (int team = 0; team < teams(); ++team) {
        chooseTeam(session, prompt, team);
        std::size_t players = 0;
        for (const Organisation organisation : {Pro, Farm}) {
            const auto& slots = session.roster.record(team, organisation).slots;
            players += static_cast<std::size_t>(std::count_if(
                slots.begin(), slots.end(), [](const RosterSlot& s) { return s.occupied(); }));
        }
        // A team's statistics records must number exactly the occupied slots of its pro and farm
        // rosters together.
        EXPECT_EQ(
            recordsOfSlot[session.directory.entries[static_cast<std::size_t>(team)].leagueSlot],
            players);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DemoLeagueOnDisk, ::testing::Values(1u, 2u, 77u, 20261213u));

TEST(DemoLeague, bigStatisticsHoldTheAskedRecordsAndTeamPlayers) {
    struct Case {
        std::size_t records, teamPlayers;
    };
    // The case {0, 0} yields only the end record. The case {50, 50} puts every record on the first
    // team.
    for (const Case c : {Case{1000, 40}, Case{100000, 10000}, Case{50, 50}, Case{0, 0}}) {
        const Bytes stats = buildBigStatistics(c.records, c.teamPlayers, 3);
        // One record more than asked: the end record.
        ASSERT_EQ(stats.size(), (c.records + 1) * statsfile::kRecordSize);
        std::size_t ofFirstTeam = 0;
        for (std::size_t k = 0; k < c.records; ++k) {
            const std::size_t r = k * statsfile::kRecordSize;
            ASSERT_GT(stats[r], 32) << "record " << k << " would end the file";
            ofFirstTeam += stats[r + statsfile::kTeamOffset] == 0 ? 1u : 0u;
        }
        EXPECT_EQ(ofFirstTeam, c.teamPlayers) << c.records;
        EXPECT_LT(stats[c.records * statsfile::kRecordSize], statsfile::kEndMarkBelow);
    }
    // More team players than records cannot be built.
    EXPECT_THROW(buildBigStatistics(10, 11, 1), std::invalid_argument);
}

}  // namespace
}  // namespace mur
