/*
 * Tests how a team's roster is loaded from league files written into a temporary folder, how it is
 * formatted into fixed-width rows under kRosterHeader, and how it is read out as spoken meanings.
 * Most tests write mur1.mur for the pro side and mur2.mur for the farm side. They then call
 * loadTeamDirectory and chooseTeam on a Session in that order and check the slots in
 * session.roster and the rows, meanings, counts and buttons of its view. Row checks compare
 * substrings at fixed columns, so any shift in the layout fails them. The failure test removes or
 * shortens the farm file and checks the message, the blank rows and that the file is left as it
 * was.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "league/TextFields.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/LeagueFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/RecordingPrompt.h"

namespace mur {
namespace {

using test::RecordingPrompt;

// A league whose first team has `player` in pro slot 0; returns the session with that team
// chosen.
struct OnePlayerLeague {
    // Both files are written before the flag is read and before the directory is loaded. The farm
    // file holds the same team with no players, so only the pro slot carries data.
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
    // Reads the slot from the session on each call, so it shows the result of any later
    // chooseTeam.
    const RosterSlot& slot() const { return session.roster.record(0, Pro).slots[0]; }

    // Declared before session because session's initializer calls folder.path(), and members are
    // initialised in declaration order.
    test::TempFolder folder;
    Session session{folder.path()};
    RecordingPrompt prompt;
};

// The position letter sits at column 35 and the hand letter at column 32, while positionHand keeps
// the raw code.
TEST(LoadRoster, decodesPositionAndHandCodes) {
    struct Case {
        std::uint8_t code;
        std::string position;  // " " when the code names no position
        std::string hand;
    };
    // For example, 16 gives C and L, while 9 and 12 give a blank position with different hands.
    const std::vector<Case> cases = {
        {16, "C", "L"}, {3, "D", "R"},  {20, "G", "L"}, {9, " ", "R"},
        {12, " ", "L"}, {19, "D", "L"}, {2, "R", "R"},
    };
    for (const Case& c : cases) {
        OnePlayerLeague league(test::skater("Code Case", 7, c.code));
        const std::string row = formatRosterRow(league.slot()).bytes();
        // The code is streamed as an int because a uint8_t would print as a character.
        EXPECT_EQ(row.substr(35, 1), c.position) << int(c.code);
        EXPECT_EQ(row.substr(32, 1), c.hand) << int(c.code);
        EXPECT_EQ(league.slot().positionHand, c.code);
    }
}

// The first load uses code 3, shown as D. The pro file is then rewritten with code 9, which names
// no position, and the team is chosen again; the row still shows D.
TEST(LoadRoster, keepsTheLetterOfAnEarlierLoadForCodesWithoutPosition) {
    OnePlayerLeague league(test::skater("Dee Fence", 7, 3));
    build::LeagueFileBuilder pro;
    pro.team(0, "Northfield").player(0, 0, test::skater("Dee Fence", 7, 9));
    league.folder.write("mur1.mur", pro.bytes());
    chooseTeam(league.session, league.prompt, 0);
    EXPECT_EQ(formatRosterRow(league.slot()).bytes().substr(35, 1), "D");
}

TEST(LoadRoster, decodesInjuryAndCondition) {
    struct Case {
        std::uint8_t injSt;
        std::uint8_t flag;
        std::string inj;
        std::string st;
    };
    // The low four bits give the injury: 35 is 0x23, so " 3", and 255 gives "15". Condition "0 "
    // appears for a zero byte and for every byte whenever the league flag is non-zero (1 or 9
    // here).
    const std::vector<Case> cases = {
        {0, 0, "  ", "0 "},   {35, 0, " 3", "2+"},  {96, 0, "  ", "2-"},  {112, 0, "  ", "1-"},
        {128, 0, "  ", "0-"}, {144, 0, "  ", "1-"}, {255, 0, "15", "7-"}, {80, 0, "  ", "5+"},
        {35, 1, " 3", "0 "},  {255, 9, "15", "0 "},
    };
    for (const Case& c : cases) {
        build::PlayerBytes player = test::skater("Inj Case", 7);
        player.injSt = c.injSt;
        OnePlayerLeague league(player, c.flag);
        const std::string row = formatRosterRow(league.slot()).bytes();
        EXPECT_EQ(row.substr(29, 2), c.inj) << int(c.injSt);
        EXPECT_EQ(row.substr(25, 2), c.st) << int(c.injSt) << " flag " << int(c.flag);
        // Formatting the row leaves the stored byte unchanged.
        EXPECT_EQ(league.slot().injStByte, c.injSt) << "the byte stays as read";
    }
}

TEST(LoadRoster, readsJerseysAndMissingRatings) {
    const std::vector<std::pair<std::uint8_t, std::string>> jerseys = {
        {7, " 7"}, {0, " 0"}, {12, "12"}, {123, "12"}};
    for (const auto& [byte, text] : jerseys) {
        OnePlayerLeague league(test::skater("Num Ber", byte));
        EXPECT_EQ(formatRosterRow(league.slot()).bytes().substr(0, 2), text) << int(byte);
    }
    // The goalie's Ck and Sh bytes are 255. The slot's ratings read them as 0, while onDisk keeps
    // the 255 as read.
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
    // "Ann Coach" is 9 bytes; with 12 NULs it fills the 21-byte field as stored. The view below
    // shows it without the padding and shows the rating as text.
    EXPECT_EQ(team.coachName[index(Pro)],
              LeagueText(std::string("Ann Coach") + std::string(12, '\0')));
    EXPECT_EQ(team.coachRating[index(Pro)], 7);
    // The farm coach's rating, 4, is kept apart from the pro coach's 7.
    EXPECT_EQ(team.coachRating[index(Farm)], 4);
    EXPECT_EQ(session.roster.view.coach, "Ann Coach"_lt);
    EXPECT_EQ(session.roster.view.coachRating, "7");
}

TEST(FormatRosterRow, matchesTheHeaderColumnByColumn) {
    build::PlayerBytes player{.name = "Abel", .jersey = 7, .code = 19};
    player.ratings = {5, 4, 3, 2, 1, 6, 7, 8, 9, 0, 1};
    player.injSt = 0x20;  // St 2+, Inj 0
    OnePlayerLeague league(player);

    const std::string row = formatRosterRow(league.slot()).bytes();
    // The total 46 is the sum of the eleven ratings, 5+4+3+2+1+6+7+8+9+0+1. The row is 74
    // characters long.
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

// Eleven ratings of 200 total 2200, which has four digits while the Ttl label has three. The text
// after the last space must still be the whole number.
TEST(FormatRosterRow, showsTheTrueTotalOfWideRatings) {
    build::PlayerBytes player{.name = "Big Numbers", .jersey = 99, .code = 0};
    player.ratings.fill(200);
    OnePlayerLeague league(player);
    const std::string row = formatRosterRow(league.slot()).bytes();
    EXPECT_EQ(row.substr(row.rfind(' ') + 1), "2200");
}

// The NUL at byte 4 ends the name even though "xyz" follows it. A 21-character name with no NUL is
// kept whole, and an all-NUL field becomes 21 spaces.
TEST(PadPlayerName, cutsAtTheFirstNulAndPadsTo21) {
    EXPECT_EQ(padPlayerName(LeagueText(std::string("Abel\0xyz", 8) + std::string(13, '\0'))),
              LeagueText("Abel" + std::string(17, ' ')));
    EXPECT_EQ(padPlayerName("TwentyOneCharactersXY"_lt), "TwentyOneCharactersXY"_lt);
    EXPECT_EQ(padPlayerName(LeagueText(std::string(21, '\0'))), LeagueText(std::string(21, ' ')));
}

// A slot as a load leaves it: the name NUL-padded to 21 bytes, the position decoded from the
// code.
RosterSlot loadedSlot(std::string_view name, std::uint8_t number, std::uint8_t code,
                      std::uint8_t injSt, bool conditionHidden = false) {
    RosterSlot slot;
    // Assumes the name is at most 21 bytes; the remainder of the field is filled with NULs.
    slot.playerName = LeagueText(std::string(name) + std::string(21 - name.size(), '\0'));
    slot.jerseyNumber = number;
    slot.positionHand = code;
    // Only the low four bits choose the position: 19 % 16 is 3, so codes 19 and 3 both read as a
    // defenceman below.
    slot.position = positionOfCode(code % 16);
    slot.injStByte = injSt;
    slot.conditionHidden = conditionHidden;
    return slot;
}

TEST(RowMeaning, saysNumberNamePositionHandConditionAndInjuryInWords) {
    struct Case {
        RosterSlot slot;
        std::string spoken;
        bool injured;
    };
    // For example, 0x76 reads as condition 1 minus and injury 6, 0x51 as 5 plus and injury 1, and
    // 0x80 as 0 minus with no injury, which counts as fit.
    const std::vector<Case> cases = {
        {loadedSlot("Carl One", 11, 0, 0), "11 Carl One, centre, right-handed, condition 0, fit",
         false},
        {loadedSlot("Folke \xC5ssj\xF6", 23, 17, 0x76),
         "23 Folke \xC3\x85ssj\xC3\xB6, left wing, left-handed, condition 1 minus, injured (injury "
         "6)",
         true},
        {loadedSlot("Rita Right", 7, 2, 0x20),
         "7 Rita Right, right wing, right-handed, "
         "condition 2 plus, fit",
         false},
        {loadedSlot("Dee Fence", 4, 19, 0x80),
         "4 Dee Fence, defenceman, left-handed, "
         "condition 0 minus, fit",
         false},
        {loadedSlot("Gary Goal", 30, 4, 0x51),
         "30 Gary Goal, goalie, right-handed, "
         "condition 5 plus, injured (injury 1)",
         true},
        {loadedSlot("Lefty Goal", 31, 20, 0x10),
         "31 Lefty Goal, goalie, left-handed, "
         "condition 1 plus, fit",
         false},
        {loadedSlot("Odd Code", 5, 9, 0x60),
         "5 Odd Code, no position, right-handed, "
         "condition 2 minus, fit",
         false},
        {loadedSlot("Worst Byte", 99, 12, 0xFF),
         "99 Worst Byte, no position, left-handed, "
         "condition 7 minus, injured (injury 15)",
         true},
        // The league's start-up flag shows every condition as 0; the injury still counts.
        {loadedSlot("Flag Set", 8, 1, 0x73, true),
         "8 Flag Set, left wing, right-handed, "
         "condition 0, injured (injury 3)",
         true},
        // Bytes after the first NUL and the padding of a full field are not read out.
        {loadedSlot(std::string_view("Cut\0Hidden", 10), 12, 3, 0),
         "12 Cut, defenceman, right-handed, condition 0, fit", false},
        {loadedSlot("TwentyOne Characters ", 13, 3, 0),
         "13 TwentyOne Characters, defenceman, right-handed, condition 0, fit", false},
    };
    for (const Case& c : cases) {
        const RowMeaning meaning = rowMeaning(c.slot);
        EXPECT_EQ(meaning.spoken, c.spoken);
        EXPECT_EQ(meaning.injured, c.injured) << c.spoken;
        // The injured flag must agree with whether the word "injured" appears in the spoken text.
        EXPECT_EQ(meaning.spoken.find("injured") != std::string::npos, c.injured) << c.spoken;
    }
}

TEST(RowMeaning, readsTheRatingsAndTotalApart) {
    RosterSlot slot = loadedSlot("Abel", 7, 19, 0x20);
    slot.ratings = {5, 4, 3, 2, 1, 6, 7, 8, 9, 0, 1};
    // The ratings are named in header order, followed by their sum.
    EXPECT_EQ(rowMeaning(slot).description,
              "Ag 5, Qk 4, Pw 3, Fa 2, In 1, Pn 6, Sk 7, Pa 8, PC 9, Ck 0, Sh 1, total 46");
}

TEST(RowMeaning, callsASlotWithoutAPlayerAnEmptySlot) {
    // A name starting with a NUL, a space or the control byte 0x1F counts as no player, even with
    // a number and an injury byte (0x76) set.
    for (const std::string_view name : {std::string_view("\0Gone", 5), std::string_view(" Space"),
                                        std::string_view("\x1F"
                                                         "Control")}) {
        const RowMeaning meaning = rowMeaning(loadedSlot(name, 9, 0, 0x76));
        EXPECT_EQ(meaning, emptySlotMeaning());
    }
    // The empty meaning has no description and is never injured.
    EXPECT_EQ(emptySlotMeaning(), (RowMeaning{"empty slot", "", false}));
}

TEST(RosterColumnsExplained, explainsEveryColumnOfTheHeaderInItsOrder) {
    // The header's labels, and the labels that begin the explanation's lines.
    std::vector<std::string> labels;
    std::istringstream header{std::string(kRosterHeader)};
    // Splitting the header on whitespace yields its column labels in order.
    for (std::string label; header >> label;) {
        labels.push_back(label);
    }
    std::vector<std::string> explained;
    std::istringstream lines{std::string(kRosterColumnsExplained)};
    for (std::string line; std::getline(lines, line);) {
        // Only the words before the colon count as labels. The final equality means each header
        // column is explained exactly once, in header order, with no extra lines.
        std::istringstream before{line.substr(0, line.find(':'))};
        for (std::string label; before >> label;) {
            explained.push_back(label);
        }
        EXPECT_NE(line.find(':'), std::string::npos) << line;
        // At least two characters must follow the colon, so each label has some text after it.
        EXPECT_GT(line.size(), line.find(':') + 2) << line;
    }
    EXPECT_EQ(explained, labels);
}

TEST(ShowRoster, saysWhatEachRowMeansAndWhichPlayersAreInjured) {
    build::PlayerBytes hurt = test::skater("Hurt Player", 6, 1);
    hurt.injSt = 0x74;
    build::LeagueFileBuilder pro;
    // Slot 1 is left unwritten, and slot 2 holds the injured player (0x74, injury 4).
    pro.team(0, "Northfield").player(0, 0, test::skater("First Slot", 4)).player(0, 2, hurt);
    test::TempFolder folder;
    folder.write("mur1.mur", pro.bytes());
    folder.write("mur2.mur", build::LeagueFileBuilder().team(0, "Northfield").bytes());
    Session session(folder.path());
    RecordingPrompt prompt;
    loadTeamDirectory(session, prompt);
    chooseTeam(session, prompt, 0);

    const RosterView& view = session.roster.view;
    ASSERT_EQ(view.meanings.size(), view.rows.size());
    const RosterRecord& record = session.roster.record(0, Pro);
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        // Meanings run parallel to rows, one for each slot of the pro record.
        EXPECT_EQ(view.meanings[i], rowMeaning(record.slots[i])) << i;
        EXPECT_EQ(view.meanings[i].injured, i == 2) << i;
    }
    EXPECT_EQ(view.meanings[1], emptySlotMeaning());

    // view is a reference into the session, so it sees clearGame empty the meanings.
    clearGame(session);
    EXPECT_TRUE(view.meanings.empty());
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
            EXPECT_EQ(view.rows[i].bytes().substr(0, 5), i == 0 ? " 4 Fi" : " 5 Si");
        } else {
            EXPECT_EQ(view.rows[i], " "_lt) << i;
        }
    }
    EXPECT_EQ(view.playerCount, "2");

    // Switching to the farm side shows the farm file's empty team: 25 blank rows, a count of "0",
    // and only the button back to the pro side enabled.
    showOrganisation(session, Farm);
    EXPECT_EQ(view.rows, std::vector<LeagueText>(25, " "_lt));
    EXPECT_EQ(view.playerCount, "0");
    EXPECT_FALSE(view.toFarmEnabled);
    EXPECT_TRUE(view.toProEnabled);
}

TEST(ShowRoster, showsANameWithoutNulWhole) {
    OnePlayerLeague league(test::skater("TwentyOneCharactersXY", 8));
    // A name filling all 21 bytes with no NUL is shown whole in columns 3 to 23.
    EXPECT_EQ(league.session.roster.view.rows[0].bytes().substr(3, 21), "TwentyOneCharactersXY");
}

TEST(OrgClick, onlySwitchesTheButtonsWithoutATeam) {
    test::SmallLeague league;
    league.writeFiles();
    Session session(league.folder.path());
    RecordingPrompt prompt;
    loadTeamDirectory(session, prompt);
    // With no team chosen, the rows stay empty rather than becoming 25 blanks, yet the buttons
    // still switch.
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
        // The farm side is shown before the team is chosen, so the failed farm load is what the
        // view displays.
        showOrganisation(session, Farm);
        chooseTeam(session, prompt, 2);

        EXPECT_EQ(prompt.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(session.roster.view.rows, std::vector<LeagueText>(25, " "_lt));
        // Only the farm record fails; the pro record of team 2 still loads.
        EXPECT_FALSE(session.roster.record(2, Farm).loaded);
        EXPECT_TRUE(session.roster.record(2, Pro).loaded);
        // A failed load neither creates the missing file nor rewrites the short one.
        EXPECT_EQ(std::filesystem::exists(league.folder / "mur2.mur"), c.farmSize != 0);
        if (c.farmSize != 0) {
            EXPECT_EQ(league.folder.read("mur2.mur"), farm);
        }
    }
}

}  // namespace
}  // namespace mur
