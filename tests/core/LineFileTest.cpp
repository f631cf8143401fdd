/*
 * Tests for the line-file code, built on one worked example: a 20-player Northfield roster, a
 * sheet of 18 rows and a pro roster that wears the same numbers. lineFileText is checked byte for
 * byte, and lineFileRefusal is checked for which rule speaks first. parseLineFile is checked as
 * the inverse of lineFileText and for its error messages, each of which names a line. lineValues
 * and lineFileName are covered by tables of inputs and the results they must give.
 */
#include "lines/LineFile.h"

#include <gtest/gtest.h>

#include "lines/LineCheck.h"
#include "support/LeagueTextLiteral.h"
#include "support/TextLines.h"

namespace mur {
namespace {

constexpr std::array<std::size_t, 6> kPlaces = {5, 4, 5, 5, 4, 3};

// A sheet from its 18 rows in file order; places that do not exist hold 255.
LineSheet sheetFromRows(const std::vector<std::vector<std::uint8_t>>& rows, std::uint8_t goalie) {
    LineSheet sheet;
    // Filling with kNoSlot first means every place a short row does not reach keeps 255, which the
    // sheet's round trip and the refusal check both rely on.
    sheet.entries.fill(kNoSlot);
    for (std::size_t r = 0; r < 18; ++r) {
        for (std::size_t p = 0; p < rows[r].size(); ++p) {
            // Three rows make one 15-place group and each row has 5 places, so rows 3 to 5 (four
            // numbers each) land at 15 to 18, 20 to 23 and 25 to 28. Places 19, 24 and 29 stay
            // 255, and the six groups fill 90 places.
            sheet.entries[(r / 3) * 15 + (r % 3) * 5 + p] = rows[r][p];
        }
    }
    // startingGoalie() returns an assignable slot of the sheet; the refusal cases set it to 0 to
    // mean no goalie.
    sheet.startingGoalie() = goalie;
    return sheet;
}

// The dressed team of the worked example: numbers and game positions in entry order.
GameRoster northfieldRoster() {
    // Each pair is a jersey number and an index into kPositions: 0 to 2 are the forward lines, 3
    // is defence and 4 is goalie, as the refusal messages show.
    const std::vector<std::pair<std::uint8_t, std::uint8_t>> dressed = {
        {9, 0},  {10, 1}, {8, 2},  {2, 3}, {3, 3}, {19, 0}, {12, 1}, {17, 2}, {4, 3}, {5, 3},
        {91, 0}, {15, 1}, {22, 2}, {6, 3}, {7, 3}, {44, 0}, {27, 1}, {28, 2}, {1, 4}, {30, 4}};
    GameRoster roster;
    for (std::size_t i = 0; i < dressed.size(); ++i) {
        roster.entries[i].number = dressed[i].first;
        roster.entries[i].gamePosition = kPositions[dressed[i].second];
    }
    roster.dressedCount = 20;
    // These counts are the pairs above tallied by position index: 4, 4, 4, 6 and 2. They are kept
    // by hand, so a change to the pairs must change them too.
    roster.positionCounts = {4, 4, 4, 6, 2};
    return roster;
}

// A pro roster whose healthy players wear the numbers of northfieldRoster.
RosterRecord northfieldPro() {
    RosterRecord pro;
    const GameRoster dressed = northfieldRoster();
    // Pro slot i wears the number of dressed entry i, so every dressed number can be found on the
    // pro roster passed to lineFileRefusal.
    for (std::size_t i = 0; i < dressed.entries.size(); ++i) {
        std::string name = "Player " + std::to_string(i);
        // The name is padded with NUL bytes to the league's fixed name width before it becomes a
        // LeagueText.
        name.resize(league::kPlayerNameSize, '\0');
        pro.slots[i].playerName = LeagueText(name);
        pro.slots[i].jerseyNumber = dressed.entries[i].number;
    }
    return pro;
}

// Groups of three rows with 5, 4, 5, 5, 4 and 3 numbers; the second group is the one the refusal
// messages call "4 on 4" and the fourth is "5 on 3".
const std::vector<std::vector<std::uint8_t>> kNorthfieldRows = {
    {9, 10, 8, 2, 3},   {19, 12, 17, 4, 5}, {91, 15, 22, 6, 7}, {9, 10, 2, 3},
    {19, 12, 4, 5},     {44, 27, 6, 7},     {9, 10, 8, 2, 3},   {19, 12, 17, 4, 5},
    {91, 27, 28, 6, 7}, {9, 10, 8, 2, 3},   {19, 12, 17, 4, 5}, {44, 15, 22, 6, 7},
    {44, 15, 2, 3},     {91, 27, 4, 5},     {9, 12, 6, 7},      {44, 2, 3},
    {91, 4, 5},         {19, 6, 7}};

TEST(LineFileText, writesTheWorkedExampleByteForByte) {
    MoveList moves;
    moves.entries = {{TransferKind::SendDown, 14, 14, "Ivan Kuzmin"_lt},
                     {TransferKind::BringUp, 33, 21, "Fred Farm"_lt}};
    const std::string expected = test::crlfLines({"Northfield",
                                                  "begin lines",
                                                  "9 19 91 44 ",
                                                  "10 12 15 27 ",
                                                  "8 17 22 28 ",
                                                  "2 3 4 5 6 7 ",
                                                  "1 30 ",
                                                  "",
                                                  "9 10 8 2 3 ",
                                                  "19 12 17 4 5 ",
                                                  "91 15 22 6 7 ",
                                                  "9 10 2 3 ",
                                                  "19 12 4 5 ",
                                                  "44 27 6 7 ",
                                                  "9 10 8 2 3 ",
                                                  "19 12 17 4 5 ",
                                                  "91 27 28 6 7 ",
                                                  "9 10 8 2 3 ",
                                                  "19 12 17 4 5 ",
                                                  "44 15 22 6 7 ",
                                                  "44 15 2 3 ",
                                                  "91 27 4 5 ",
                                                  "9 12 6 7 ",
                                                  "44 2 3 ",
                                                  "91 4 5 ",
                                                  "19 6 7 ",
                                                  "1 ",
                                                  "",
                                                  "begin moves",
                                                  "SD 14 14 ",
                                                  "BU 33 21 ",
                                                  ""});
    // The expected text holds the two moves as "SD 14 14 " and "BU 33 21 ": a kind code and two
    // numbers each, with the player names of the MoveList not written.
    EXPECT_EQ(
        lineFileText("Northfield"_lt, northfieldRoster(), sheetFromRows(kNorthfieldRows, 1), moves),
        expected);
}

TEST(LineFileText, endsWithAnEmptyLine28WithoutMoves) {
    const std::string text =
        lineFileText("Northfield"_lt, northfieldRoster(), sheetFromRows(kNorthfieldRows, 1), {});
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // 2 header lines, 5 position lines, 1 blank, 18 rows, the goalie line and 1 blank make 28;
    // without moves there is no "begin moves" line.
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[26], "1 ");
    EXPECT_EQ(lines[27], "");
}

TEST(LineFileText, listsSevenDefencemenInEntryOrder) {
    GameRoster roster = northfieldRoster();
    // Only gamePosition changes and positionCounts stays 4, 4, 4, 6, 2, so the defence line is
    // built from each entry's position; 28 comes after 7 because entry 17 follows entry 14.
    roster.entries[17].gamePosition = Position::D;  // 28 plays D
    const std::string text = lineFileText("N"_lt, roster, sheetFromRows(kNorthfieldRows, 1), {});
    EXPECT_NE(text.find("\r\n2 3 4 5 6 7 28 \r\n"), std::string::npos);
}

// The message of a refused write and the place beneath it come from one item of the check.
TEST(LineFileRefusal, appliesItsRulesInOrder) {
    struct Case {
        std::string what;
        std::function<void(GameRoster&, LineSheet&)> change;
        std::optional<std::string> message;
        std::string place;
    };
    // Each case spoils one thing or a few, and the refusal's message and place text must both
    // match. The "complete" case must give no refusal at all.
    const std::vector<Case> cases = {
        {"complete", [](GameRoster&, LineSheet&) {}, std::nullopt, ""},
        {"no starting goalie", [](GameRoster&, LineSheet& s) { s.startingGoalie() = 0; },
         "Error in lines. Did not write to file", "No starting goalie"},
        {"an empty place", [](GameRoster&, LineSheet& s) { s.entries[47] = 0; },
         "Error in lines. Did not write to file", "5 on 3, Line 1, R is empty"},
        {"a missing place of a short line", [](GameRoster&, LineSheet& s) { s.entries[19] = 0; },
         "Error in lines. Did not write to file", "4 on 4, Line 1, unused place 5 is empty"},
        {"two right wings, short defence too",
         [](GameRoster& r, LineSheet&) {
             // Defence is also short (5), yet the forwards message wins, so the forward rule is
             // applied before the defence rule.
             r.positionCounts = {4, 4, 2, 5, 2};
         },
         "To few forwards in one position. Did not write to file",
         "Only 2 right wings dressed (3 needed)"},
        {"five defencemen",
         [](GameRoster& r, LineSheet&) {
             r.positionCounts = {4, 4, 4, 5, 2};
         },
         "To few defenders. Did not write to file", "Only 5 defencemen dressed (6 needed)"},
        {"three goalies",
         [](GameRoster& r, LineSheet&) {
             // Centres are also short (3), yet the goalie message wins, so the goalie count is
             // checked before the forwards.
             r.positionCounts = {3, 4, 4, 6, 3};
         },
         "Goalie error. Must be exactly 2. Did not write to file",
         "3 goalies dressed (exactly 2 needed)"},
        {"19 dressed", [](GameRoster& r, LineSheet&) { r.dressedCount = 19; },
         "Not enough player dressed. Did not write to file", "19 players dressed (20 needed)"},
    };
    for (const Case& c : cases) {
        GameRoster roster = northfieldRoster();
        LineSheet sheet = sheetFromRows(kNorthfieldRows, 1);
        c.change(roster, sheet);
        const auto refusal = lineFileRefusal(roster, sheet, northfieldPro());
        EXPECT_EQ(refusal ? std::optional<std::string>(refusal->refusal) : std::nullopt, c.message)
            << c.what;
        // With no refusal, the place text must compare as empty.
        EXPECT_EQ(refusal ? refusal->text : "", c.place) << c.what;
    }
}

TEST(ParseLineFile, readsBackWhatWasWritten) {
    const GameRoster roster = northfieldRoster();
    const LineSheet sheet = sheetFromRows(kNorthfieldRows, 1);
    MoveList moves;
    moves.entries = {{TransferKind::BringUp, 33, 21, "Fred Farm"_lt}};
    const auto parsed = parseLineFile(lineFileText("Northfield"_lt, roster, sheet, moves));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const auto& content = *parsed;
    // The sheet comes back whole, including the 255 in every unused place.
    EXPECT_EQ(content.sheet.entries, sheet.entries);
    // Entries come back ordered by position: centres first, goalies last.
    std::vector<std::pair<std::uint8_t, Position>> expected;
    // Expected players are grouped in kPositions order and kept in entry order within each
    // position.
    for (const Position position : kPositions) {
        for (const GameEntry& entry : roster.entries) {
            if (entry.gamePosition == position) {
                expected.emplace_back(entry.number, position);
            }
        }
    }
    EXPECT_EQ(content.players, expected);
}

TEST(LineValues, readsTokensBetweenSingleSpaces) {
    struct Case {
        std::string line;
        std::vector<std::uint8_t> values;
    };
    // Each row fixes a behaviour of the tokenizer, including the lone-token row and the
    // three-digit row, so a change to lineValues must still give these exact vectors.
    const std::vector<Case> cases = {{"7 12 ", {7, 12}}, {"7 12", {7, 12}},   {"7", {}},
                                     {"", {}},           {"123 4 ", {23, 4}}, {" 7 ", {7}},
                                     {"99 1", {99, 1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(lineValues(c.line), c.values) << '"' << c.line << '"';
    }
}

// A valid file's lines, for tests that spoil one of them.
std::vector<std::string> validLines() {
    return test::splitCrlfLines(
        lineFileText("Northfield"_lt, northfieldRoster(), sheetFromRows(kNorthfieldRows, 1), {}));
}

TEST(ParseLineFile, stopsShortLinesAtTheirLastPlace) {
    std::vector<std::string> lines = validLines();
    // Line index 11 is sheet row 3, whose four places are 15 to 18.
    lines[11] = "9 10 2 3 77 ";  // "4 on 4" Line1 with a fifth number
    const auto parsed = parseLineFile(test::crlfLines(lines));
    ASSERT_TRUE(parsed.ok());
    const LineSheet& sheet = parsed->sheet;
    // 77 is dropped rather than written to place 19, which keeps 255, and the next row still
    // starts at place 20 with 19.
    EXPECT_EQ(std::vector<int>(sheet.entries.begin() + 15, sheet.entries.begin() + 21),
              (std::vector<int>{9, 10, 2, 3, 255, 19}));
}

TEST(ParseLineFile, refusesMalformedInputNamingTheLine) {
    struct Case {
        std::string what;
        std::function<void(std::vector<std::string>&)> spoil;
        std::string message;
    };
    const std::string nothing = ". Nothing was loaded.";
    const std::vector<Case> cases = {
        {"no begin lines", [](auto& l) { l[1] = "begin line"; },
         "The line file cannot be read: it has no line \"begin lines\"" + nothing},
        {"ends early", [](auto& l) { l.resize(20); },
         "The line file cannot be read: it ends after line 20, before its starting goalie "
         "line" +
             nothing},
        {"empty position line", [](auto& l) { l[4] = ""; },
         "The line file cannot be read: line 5 is empty" + nothing},
        {"two spaces", [](auto& l) { l[2] = "9  19 91 44 "; },
         "The line file cannot be read: line 3 holds two spaces in a row" + nothing},
        {"a letter in a row", [](auto& l) { l[9] = "19 12 x 4 5 "; },
         "The line file cannot be read: line 10 holds a character other than digits and "
         "single spaces" +
             nothing},
        {"a tab", [](auto& l) { l[8] = "9\t10 8 2 3 "; },
         "The line file cannot be read: line 9 holds a character other than digits and "
         "single spaces" +
             nothing},
        {"empty line row", [](auto& l) { l[25] = ""; },
         "The line file cannot be read: line 26 is empty" + nothing},
        {"goalie not a number", [](auto& l) { l[26] = "1 2 "; },
         "The line file cannot be read: line 27 is not one number from 0 to 255 (the starting "
         "goalie)" +
             nothing},
        {"goalie above 255", [](auto& l) { l[26] = "256"; },
         "The line file cannot be read: line 27 is not one number from 0 to 255 (the starting "
         "goalie)" +
             nothing},
        {"21 players", [](auto& l) { l[6] = "1 30 31 "; },
         "The line file cannot be read: line 7 lists more than 20 players" + nothing},
        {"more than 90 places",
         [](auto& l) {
             // Forty numbers on one row line are more than the 90 places of the sheet can take
             // from that row on.
             l[19].clear();
             for (int i = 1; i <= 40; ++i) {
                 l[19] += std::to_string(i) + ' ';
             }
         },
         "The line file cannot be read: line 20 would fill more than the 90 line places" + nothing},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = validLines();
        c.spoil(lines);
        const auto parsed = parseLineFile(test::crlfLines(lines));
        ASSERT_FALSE(parsed.ok()) << c.what;
        EXPECT_EQ(parsed.error(), c.message) << c.what;
    }
}

TEST(LineFileName, refusesNamesThatAreNoPlainFileName) {
    const std::vector<std::string> refused = {
        "../Up",   "a/b",      "a\\b",   "C:team",    "Wh?",     "St*r",
        "Pipe|",   "Q\"uote",  "Lt<",    "Gt>",       "Tab\t",   std::string("Nul\0x", 5),
        "CON",     "con",      "PRN",    "AUX",       "NUL",     "COM1",
        "com9",    "LPT1",     "LPT9",   "CON.A",     "nul.x",   "COM1.lns",
        "Lpt9.B",  "AUX .txt", "conin$", "CONOUT$.x", "COM\xB9", "lpt\xB3.a",
        "Com\xB2", "Con.Air"};
    // Device names are refused with any letter case, with an extension, and with spaces before the
    // dot, as in "AUX .txt".
    for (const auto& name : refused) {
        EXPECT_EQ(lineFileName(LeagueText(name)), std::nullopt) << name;
    }
    EXPECT_EQ(lineFileName("Northfield"_lt), "Northfield.lns"_lt);
    // Only the name before the first dot, without trailing spaces, is matched against device
    // names: COM10, COM0.A and "Aux Team" pass, while "Con.Air" does not.
    EXPECT_EQ(lineFileName("COM10"_lt), "COM10.lns"_lt);
    EXPECT_EQ(lineFileName("New York"_lt), "New York.lns"_lt);
    // A byte above 127 passes through unchanged into the file name.
    EXPECT_EQ(lineFileName("\xC5rhus"_lt), "\xC5rhus.lns"_lt);
    EXPECT_EQ(lineFileName("St. Louis"_lt), "St. Louis.lns"_lt);
    EXPECT_EQ(lineFileName("Console"_lt), "Console.lns"_lt);
    EXPECT_EQ(lineFileName("COM0.A"_lt), "COM0.A.lns"_lt);
    EXPECT_EQ(lineFileName("Aux Team"_lt), "Aux Team.lns"_lt);
}

// The whole file name ends in ".lns", so a space or dots before that end make a valid name on
// both systems, as does DEL, which neither refuses.
TEST(LineFileName, keepsWhatBothSystemsAccept) {
    for (const std::string name :
         {"Northfield ", "Dot.", "Dots..", " Lead", ".Hidden", "A..B", "..", "Del\x7F"}) {
        // ".." becomes "...lns", a plain file name, because the extension is always appended.
        EXPECT_EQ(lineFileName(LeagueText(name)), LeagueText(name + ".lns")) << name;
    }
}

}  // namespace
}  // namespace mur
