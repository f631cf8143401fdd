#include <gtest/gtest.h>

#include "league/TextFields.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"

namespace mur {
namespace {

using test::RecordingPrompt;

// A league whose first team has `player` in pro slot 0; returns the session with that team
// chosen.
struct OnePlayerLeague {
    explicit OnePlayerLeague(const build::PlayerBytes& player, std::uint8_t flag = 0) {
        build::LeagueFileBuilder pro;
        pro.team(0, "Northfield").player(0, 0, player).leagueFlag(flag);
        folder.write("mur1.mur", pro.bytes());
        build::LeagueFileBuilder farm;
        farm.team(0, "Northfield");
        folder.write("mur2.mur", farm.bytes());
        session.leagueFlag = readLeagueFlag(session);
        loadTeamDirectory(session, prompt);
        chooseTeam(session, prompt, 0);
    }
    const RosterSlot& slot() const { return session.roster.record(0, Pro).slots[0]; }

    test::TempFolder folder;
    Session session{folder.path()};
    RecordingPrompt prompt;
};

TEST(LoadRoster, decodesPositionAndHandCodes) {
    struct Case {
        std::uint8_t code;
        std::string position;  // " " when the code names no position
        std::string hand;
    };
    const std::vector<Case> cases = {
        {16, "C", "L"}, {3, "D", "R"},  {20, "G", "L"}, {9, " ", "R"},
        {12, " ", "L"}, {19, "D", "L"}, {2, "R", "R"},
    };
    for (const Case& c : cases) {
        OnePlayerLeague league(test::skater("Code Case", 7, c.code));
        const std::string row = formatRosterRow(league.slot());
        EXPECT_EQ(row.substr(35, 1), c.position) << int(c.code);
        EXPECT_EQ(row.substr(32, 1), c.hand) << int(c.code);
        EXPECT_EQ(league.slot().positionHand, c.code);
    }
}

TEST(LoadRoster, keepsTheLetterOfAnEarlierLoadForCodesWithoutPosition) {
    OnePlayerLeague league(test::skater("Dee Fence", 7, 3));
    build::LeagueFileBuilder pro;
    pro.team(0, "Northfield").player(0, 0, test::skater("Dee Fence", 7, 9));
    league.folder.write("mur1.mur", pro.bytes());
    chooseTeam(league.session, league.prompt, 0);
    EXPECT_EQ(formatRosterRow(league.slot()).substr(35, 1), "D");
}

TEST(LoadRoster, decodesInjuryAndCondition) {
    struct Case {
        std::uint8_t injSt;
        std::uint8_t flag;
        std::string inj;
        std::string st;
    };
    const std::vector<Case> cases = {
        {0, 0, "  ", "0 "},   {35, 0, " 3", "2+"},  {96, 0, "  ", "2-"},  {112, 0, "  ", "1-"},
        {128, 0, "  ", "0-"}, {144, 0, "  ", "1-"}, {255, 0, "15", "7-"}, {80, 0, "  ", "5+"},
        {35, 1, " 3", "0 "},  {255, 9, "15", "0 "},
    };
    for (const Case& c : cases) {
        build::PlayerBytes player = test::skater("Inj Case", 7);
        player.injSt = c.injSt;
        OnePlayerLeague league(player, c.flag);
        const std::string row = formatRosterRow(league.slot());
        EXPECT_EQ(row.substr(29, 2), c.inj) << int(c.injSt);
        EXPECT_EQ(row.substr(25, 2), c.st) << int(c.injSt) << " flag " << int(c.flag);
        EXPECT_EQ(league.slot().injStByte, c.injSt) << "the byte stays as read";
    }
}

TEST(LoadRoster, readsJerseysAndMissingRatings) {
    const std::vector<std::pair<std::uint8_t, std::string>> jerseys = {
        {7, " 7"}, {0, " 0"}, {12, "12"}, {123, "12"}};
    for (const auto& [byte, text] : jerseys) {
        OnePlayerLeague league(test::skater("Num Ber", byte));
        EXPECT_EQ(formatRosterRow(league.slot()).substr(0, 2), text) << int(byte);
    }
    OnePlayerLeague league(test::goalie("Gus Goal", 1));
    EXPECT_EQ(league.slot().ratings[9], 0) << "Ck 255 reads as 0";
    EXPECT_EQ(league.slot().ratings[10], 0) << "Sh 255 reads as 0";
    EXPECT_EQ(league.slot().onDisk.ratings[9], 255) << "the disk bytes are kept as they were";
}

TEST(LoadRoster, setsTheCoachOfEachOrganisation) {
    test::SmallLeague league;
    league.writeFiles();
    Session session(league.folder.path());
    RecordingPrompt prompt;
    loadTeamDirectory(session, prompt);
    chooseTeam(session, prompt, 0);
    const TeamEntry& team = session.directory.entries[0];
    EXPECT_EQ(team.coachName[index(Pro)], std::string("Ann Coach") + std::string(12, '\0'));
    EXPECT_EQ(team.coachRating[index(Pro)], 7);
    EXPECT_EQ(team.coachRating[index(Farm)], 4);
    EXPECT_EQ(session.roster.view.coach, "Ann Coach");
    EXPECT_EQ(session.roster.view.coachRating, "7");
}

TEST(FormatRosterRow, matchesTheHeaderColumnByColumn) {
    build::PlayerBytes player{.name = "Abel", .jersey = 7, .code = 19};
    player.ratings = {5, 4, 3, 2, 1, 6, 7, 8, 9, 0, 1};
    player.injSt = 0x20;  // St 2+, Inj 0
    OnePlayerLeague league(player);

    const std::string row = formatRosterRow(league.slot());
    EXPECT_EQ(row, " 7 Abel                  2+     L  D   5  4  3  2  1  6  7  8  9  0  1  46");
    EXPECT_EQ(row.size(), 74u);
    // Each value ends under its heading.
    EXPECT_EQ(kRosterHeader.substr(32, 1), "H");
    EXPECT_EQ(row.substr(32, 1), "L");
    EXPECT_EQ(kRosterHeader.substr(35, 1), "P");
    EXPECT_EQ(row.substr(35, 1), "D");
    EXPECT_EQ(kRosterHeader.substr(39, 2), "Ag");
    EXPECT_EQ(kRosterHeader.substr(69, 2), "Sh");
    EXPECT_EQ(kRosterHeader.substr(72, 3), "Ttl");
}

TEST(FormatRosterRow, showsTheTrueTotalOfWideRatings) {
    build::PlayerBytes player{.name = "Big Numbers", .jersey = 99, .code = 0};
    player.ratings.fill(200);
    OnePlayerLeague league(player);
    const std::string row = formatRosterRow(league.slot());
    EXPECT_EQ(row.substr(row.rfind(' ') + 1), "2200");
}

TEST(PadPlayerName, cutsAtTheFirstNulAndPadsTo21) {
    EXPECT_EQ(padPlayerName(std::string("Abel\0xyz", 8) + std::string(13, '\0')),
              "Abel" + std::string(17, ' '));
    EXPECT_EQ(padPlayerName("TwentyOneCharactersXY"), "TwentyOneCharactersXY");
    EXPECT_EQ(padPlayerName(std::string(21, '\0')), std::string(21, ' '));
}

TEST(ShowRoster, listsEveryPlayerSlotInItsOwnRow) {
    build::LeagueFileBuilder pro;
    pro.team(0, "Northfield")
        .player(0, 0, test::skater("First Slot", 4))
        .player(0, 5, test::skater("Sixth Slot", 5))
        .player(0, 7, test::skater(" Space First", 6));  // not a player
    test::TempFolder folder;
    folder.write("mur1.mur", pro.bytes());
    folder.write("mur2.mur", build::LeagueFileBuilder().team(0, "Northfield").bytes());
    Session session(folder.path());
    RecordingPrompt prompt;
    loadTeamDirectory(session, prompt);
    chooseTeam(session, prompt, 0);

    const RosterView& view = session.roster.view;
    ASSERT_EQ(view.rows.size(), 25u);
    for (std::size_t i = 0; i < 25; ++i) {
        if (i == 0 || i == 5) {
            EXPECT_EQ(view.rows[i].substr(0, 5), i == 0 ? " 4 Fi" : " 5 Si");
        } else {
            EXPECT_EQ(view.rows[i], " ") << i;
        }
    }
    EXPECT_EQ(view.playerCount, "2");

    showOrganisation(session, Farm);
    EXPECT_EQ(view.rows, std::vector<std::string>(25, " "));
    EXPECT_EQ(view.playerCount, "0");
    EXPECT_FALSE(view.toFarmEnabled);
    EXPECT_TRUE(view.toProEnabled);
}

TEST(ShowRoster, showsANameWithoutNulWhole) {
    OnePlayerLeague league(test::skater("TwentyOneCharactersXY", 8));
    EXPECT_EQ(league.session.roster.view.rows[0].substr(3, 21), "TwentyOneCharactersXY");
}

TEST(OrgClick, onlySwitchesTheButtonsWithoutATeam) {
    test::SmallLeague league;
    league.writeFiles();
    Session session(league.folder.path());
    RecordingPrompt prompt;
    loadTeamDirectory(session, prompt);
    showOrganisation(session, Farm);
    EXPECT_TRUE(session.roster.view.rows.empty());
    EXPECT_FALSE(session.roster.view.toFarmEnabled);
    EXPECT_TRUE(session.roster.view.toProEnabled);
}

TEST(ChooseTeam, reportsAnUnreadableFarmFileAndShowsItsRosterEmpty) {
    struct Case {
        std::size_t farmSize;  // 0: no farm file
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, "mur2.mur is missing. The farm roster of Riverton cannot be shown."},
        {5 * 934 + 933,
         "mur2.mur is too short: 5603 bytes, 5604 are needed. The farm roster of Riverton "
         "cannot be shown."},
    };
    for (const Case& c : cases) {
        test::SmallLeague league;
        league.farm.player(5, 0, test::skater("Far Away", 12));
        league.writeFiles();
        Bytes farm = league.farm.bytes();
        if (c.farmSize == 0) {
            std::filesystem::remove(league.folder / "mur2.mur");
        } else {
            farm.resize(c.farmSize);
            league.folder.write("mur2.mur", farm);
        }
        Session session(league.folder.path());
        RecordingPrompt prompt;
        loadTeamDirectory(session, prompt);
        showOrganisation(session, Farm);
        chooseTeam(session, prompt, 2);

        EXPECT_EQ(prompt.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(session.roster.view.rows, std::vector<std::string>(25, " "));
        EXPECT_FALSE(session.roster.record(2, Farm).loaded);
        EXPECT_TRUE(session.roster.record(2, Pro).loaded);
        EXPECT_EQ(std::filesystem::exists(league.folder / "mur2.mur"), c.farmSize != 0);
        if (c.farmSize != 0) {
            EXPECT_EQ(league.folder.read("mur2.mur"), farm);
        }
    }
}

}  // namespace
}  // namespace mur
