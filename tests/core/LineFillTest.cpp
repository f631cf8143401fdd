/*
 * Checks how dressed players are placed into the lines of each game situation. The scope box's
 * choice table is mapped to a LineScope. fillLines places dressed players by their game position
 * and total, and rebuildLines asks before it replaces players already placed. rankedPlayers orders
 * the dressed players. Each test dresses roster rows of a fresh LakesideGame fixture and may alter
 * ratings, game positions or the sheet first. It then compares the situationText of each situation
 * and the starting goalie with what is expected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lines/Dressing.h"
#include "lines/LineEditor.h"
#include "lines/LineFill.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/LineSheetText.h"

namespace mur {
namespace {

using test::CompleteLakesideGame;
using test::LakesideGame;
using test::situationText;

// Lakeside's pro roster rows: 0-2 and 18 the centres 11, 12, 13, 14; 3-5 and 19 the left wings
// 21, 22, 23, 24; 6-8 the right wings 31, 32, 33; 9-14 and 17 the defencemen 41-46 and 47;
// 15, 16 and 20 the goalies 1, 30 and 35. Every skater's total is 55, every goalie's 45.
constexpr std::initializer_list<int> kTwentyDressed = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                       10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Raises a pro player's total by `extra` (his first rating).
void raiseTotal(LakesideGame& game, int rosterRow, int extra) {
    // ratings[0] counts toward the total, so raising it by 9 lifts a skater from 55 to 64. The
    // cast keeps the rating in its one-byte type.
    auto& rating = game.proSlot(rosterRow).ratings[0];
    rating = static_cast<std::uint8_t>(rating + extra);
}

// The scope box lists its choices from the table and reads the chosen index back through it, so
// that what it shows and what it fills cannot part.
TEST(LineScopeChoices, listAllSituationsFirstAndMapEveryIndex) {
    // Exactly two choices are expected, with All situations at index 0, so the first entry of the
    // box is the default scope.
    ASSERT_EQ(kLineScopeChoices.size(), 2u);
    EXPECT_EQ(kLineScopeChoices[0].name, "All situations");
    EXPECT_EQ(kLineScopeChoices[1].name, "Shown situation");
    struct Case {
        int index;
        LineScope scope;
    };
    // An index of -1 (nothing chosen) and an index past the end (2) both fall back to
    // AllSituations, so only index 1 yields ShownSituation.
    const std::vector<Case> cases = {
        {0, LineScope::AllSituations},
        {1, LineScope::ShownSituation},
        {-1, LineScope::AllSituations},  // nothing chosen
        {2, LineScope::AllSituations},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineScopeOfChoice(c.index), c.scope) << c.index;
    }
}

// Each case dresses roster rows and runs its setup. It then fills all situations and checks every
// situation line by line, as well as the starting goalie.
TEST(FillLines, fillsEverySituationByTheRule) {
    struct Case {
        const char* what;
        // Rows are dressed in this order, so the locker room rows follow it.
        std::vector<int> dressed;                   // roster rows
        std::function<void(LakesideGame&)> before;  // ratings, game positions, placed players
        // Each situation has three lines separated by "|", each with five places: C, L, R, D, D.
        // "-" marks a place the situation lacks, and "0" marks a place left empty.
        std::array<const char*, kSituations> lines;
        int startingGoalie;
    };
    // Used by the cases that fill the lines straight after dressing.
    const auto nothing = [](LakesideGame&) {};
    const std::vector<Case> cases = {
        {"enough players, equal totals: the lowest numbers first; the fourth C, L and the "
         "seventh D sit out",
         kTwentyDressed,
         nothing,
         {"11 21 31 41 42 | 12 22 32 43 44 | 13 23 33 45 46",
          "11 21 41 42 - | 12 22 43 44 - | 13 23 45 46 -",
          "11 21 31 41 42 | 12 22 32 43 44 | 13 23 33 45 46",
          "11 21 31 41 42 | 12 22 32 43 44 | 13 23 33 45 46",
          "11 21 41 42 - | 12 22 43 44 - | 13 23 45 46 -",
          "11 41 42 - - | 12 43 44 - - | 13 45 46 - -"},
         1},
        {"the best totals go to Line1: the seventh defenceman and the fourth centre lead, the "
         "second goalie starts",
         kTwentyDressed,
         [](LakesideGame& g) {
             // 47 rises to 64, 44 to 59, 14 to 58 and goalie 30 to 46, one above goalie 1. The
             // defence then ranks 47 and 44 first, then 41, 42, 43 and 45 by lowest number, so 46
             // sits out. Among the centres, 14 leads 11, 12 and 13.
             raiseTotal(g, 17, 9);  // 47
             raiseTotal(g, 12, 4);  // 44
             raiseTotal(g, 18, 3);  // 14
             raiseTotal(g, 16, 1);  // 30
         },
         {"14 21 31 47 44 | 11 22 32 41 42 | 12 23 33 43 45",
          "14 21 47 44 - | 11 22 41 42 - | 12 23 43 45 -",
          "14 21 31 47 44 | 11 22 32 41 42 | 12 23 33 43 45",
          "14 21 31 47 44 | 11 22 32 41 42 | 12 23 33 43 45",
          "14 21 47 44 - | 11 22 41 42 - | 12 23 43 45 -",
          "14 47 44 - - | 11 41 42 - - | 12 43 45 - -"},
         30},
        {"too few right wings and defencemen: the places left stay empty",
         {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 16},
         nothing,
         {"11 21 31 41 42 | 12 22 32 43 44 | 13 23 0 0 0",
          "11 21 41 42 - | 12 22 43 44 - | 13 23 0 0 -",
          "11 21 31 41 42 | 12 22 32 43 44 | 13 23 0 0 0",
          "11 21 31 41 42 | 12 22 32 43 44 | 13 23 0 0 0",
          "11 21 41 42 - | 12 22 43 44 - | 13 23 0 0 -",
          "11 41 42 - - | 12 43 44 - - | 13 0 0 - -"},
         30},
        {"the game position counts, not the roster position: a left wing played at C",
         {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         [](LakesideGame& g) {
             // Locker room row 1 holds roster row 3, number 21. Game position choice 0 is C, which
             // gives two centres, 11 and 21, and leaves only 22 and 23 at L. The third line's C
             // and L therefore stay empty.
             markLockerRoomRow(g.session, LockerRoomWindow::Main, 1);  // Leif One, 21
             chooseGamePosition(g.session, g.prompt, LockerRoomWindow::Main, 0);
         },
         {"11 22 31 41 42 | 21 23 32 43 44 | 0 0 33 45 46",
          "11 22 41 42 - | 21 23 43 44 - | 0 0 45 46 -",
          "11 22 31 41 42 | 21 23 32 43 44 | 0 0 33 45 46",
          "11 22 31 41 42 | 21 23 32 43 44 | 0 0 33 45 46",
          "11 22 41 42 - | 21 23 43 44 - | 0 0 45 46 -",
          "11 41 42 - - | 21 43 44 - - | 0 45 46 - -"},
         1},
        {"places already filled keep their players, who are not placed again in that "
         "situation; the starting goalie chosen stays",
         kTwentyDressed,
         [](LakesideGame& g) {
             LineSheet& sheet = g.session.game.sheet;
             sheet.entries[lineSlot(0, 0, 0)] = 13;
             sheet.entries[lineSlot(0, 1, 3)] = 41;
             sheet.entries[lineSlot(1, 2, 1)] = 33;  // a right wing at L
             sheet.entries[lineSlot(5, 0, 0)] = 12;
             // Filling would otherwise pick goalie 1 on the equal totals; the expected 30 shows a
             // chosen goalie is kept.
             sheet.startingGoalie() = 30;
         },
         {"13 21 31 42 43 | 11 22 32 41 44 | 12 23 33 45 46",
          "11 21 41 42 - | 12 22 43 44 - | 13 33 45 46 -",
          "11 21 31 41 42 | 12 22 32 43 44 | 13 23 33 45 46",
          "11 21 31 41 42 | 12 22 32 43 44 | 13 23 33 45 46",
          "11 21 41 42 - | 12 22 43 44 - | 13 23 45 46 -",
          "12 41 42 - - | 11 43 44 - - | 13 45 46 - -"},
         30},
    };
    for (const Case& c : cases) {
        LakesideGame game;
        for (int row : c.dressed) {
            dressPlayer(game.session, game.prompt, row);
        }
        // The setup runs after dressing so that it can mark locker room rows and change dressed
        // players' game positions.
        c.before(game);

        fillLines(game.session, LineScope::AllSituations);

        for (std::size_t s = 0; s < kSituations; ++s) {
            EXPECT_EQ(situationText(game.session.game.sheet, s), c.lines[s])
                << c.what << ": " << kSituationCaptions[s];
        }
        EXPECT_EQ(game.session.game.sheet.startingGoalie(), c.startingGoalie) << c.what;
        // A fill with enough or too few players neither shows a message nor asks a question.
        EXPECT_TRUE(game.prompt.messages.empty()) << c.what;
        EXPECT_TRUE(game.prompt.questions.empty()) << c.what;
    }
}

// Checks that the lines depend on players' numbers and totals, not on the order of the game roster
// entries.
TEST(FillLines, givesTheSameLinesWhateverTheOrderOfDressing) {
    LakesideGame inOrder;
    inOrder.dress(kTwentyDressed);
    LakesideGame reversed;
    reversed.dress({19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    // Makes sure the reversed dressing really stored a different player in the first entry, so the
    // equality below tests something.
    ASSERT_NE(inOrder.session.game.roster.entries[0].number,
              reversed.session.game.roster.entries[0].number);

    fillLines(inOrder.session, LineScope::AllSituations);
    fillLines(reversed.session, LineScope::AllSituations);

    EXPECT_EQ(inOrder.session.game.sheet, reversed.session.game.sheet);
}

TEST(FillLines, theShownSituationAloneLeavesTheOthersAndRedrawsItsBoxes) {
    LakesideGame game;
    game.dress(kTwentyDressed);
    // Situation 4 becomes the shown one, so the ShownSituation scope fills only it.
    chooseSituation(game.session, 4);
    // A copy taken before the fill, to prove the other five situations are left alone.
    const LineSheet before = game.session.game.sheet;

    fillLines(game.session, LineScope::ShownSituation);

    const LineSheet& sheet = game.session.game.sheet;
    EXPECT_EQ(situationText(sheet, 4), "11 21 41 42 - | 12 22 43 44 - | 13 23 45 46 -");
    for (std::size_t s : {0u, 1u, 2u, 3u, 5u}) {
        EXPECT_EQ(situationText(sheet, s), situationText(before, s)) << s;
    }
    // Situation 4 is the only one filled, yet the empty starting goalie gets goalie 1, the lowest
    // number among equal totals.
    EXPECT_EQ(sheet.startingGoalie(), 1) << "an empty starting goalie is filled too";
    // The line boxes of the shown situation are redrawn from the new sheet, with names padded to a
    // fixed width.
    EXPECT_EQ(game.session.game.lines.boxes[0], "Carl One             "_lt);
    EXPECT_EQ(game.session.game.lines.boxes[14], "Dave Six             "_lt);
}

TEST(FillLines, marksTheMissingPlacesThatASimulatorRecordLeftEmpty) {
    LakesideGame game;
    game.dress(kTwentyDressed);
    // A default LineSheet has no places marked missing. The fill must mark them, as the "-" of
    // situation 5 shows.
    game.session.game.sheet = LineSheet{};  // as "Load VKS2" may leave it

    fillLines(game.session, LineScope::AllSituations);

    EXPECT_EQ(situationText(game.session.game.sheet, 5),
              "11 41 42 - - | 12 43 44 - - | 13 45 46 - -");
}

TEST(FillLines, aCompleteGameWithNoPlayerToPlaceIsNoChange) {
    CompleteLakesideGame game;
    const LineSheet before = game.session.game.sheet;
    // The undo step count is taken before the fill so that a fill with nothing to place can be
    // shown to push no step.
    const std::size_t steps = game.session.history.undoSteps.size();

    fillLines(game.session, LineScope::AllSituations);

    EXPECT_EQ(game.session.game.sheet, before);
    EXPECT_EQ(game.session.history.undoSteps.size(), steps) << "nothing to undo";
}

TEST(RebuildLines, asksBeforeReplacingPlacedPlayers) {
    struct Case {
        const char* what;
        std::deque<bool> answers;
        LineScope scope;
        std::vector<std::string> questions;
        std::array<const char*, 2> lines;  // "5 on 5" and "4 on 4" afterwards
        const char* yes;                   // what the Yes button says it does
    };
    const char* filled = "11 21 31 41 42 | 12 22 32 43 44 | 13 23 33 45 46";
    const char* placed = "47 0 0 0 0 | 0 0 0 0 0 | 0 0 0 0 0";
    // "4 on 4" before any fill: every place it has is empty.
    const char* untouched = "0 0 0 0 - | 0 0 0 0 - | 0 0 0 0 -";
    const std::vector<Case> cases = {
        {"No keeps the lines",
         {false},
         LineScope::AllSituations,
         {"Rebuild lines replaces the players placed in all situations by the best dressed "
          "players. Go on?"},
         {placed, untouched},
         "Yes, rebuild the lines of all situations"},
        {"Yes replaces them",
         {true},
         LineScope::AllSituations,
         {"Rebuild lines replaces the players placed in all situations by the best dressed "
          "players. Go on?"},
         {filled, "11 21 41 42 - | 12 22 43 44 - | 13 23 45 46 -"},
         "Yes, rebuild the lines of all situations"},
        {"the shown situation",
         {true},
         LineScope::ShownSituation,
         {"Rebuild lines replaces the players placed in 5 on 5 by the best dressed players. Go "
          "on?"},
         {filled, untouched},
         "Yes, rebuild the lines of 5 on 5"},
    };
    for (const Case& c : cases) {
        LakesideGame game;
        game.dress(kTwentyDressed);
        game.session.game.sheet.entries[0] = 47;
        // Answers are consumed one per question asked. A single false plays No, and a single true
        // plays Yes.
        game.prompt.answers = c.answers;

        rebuildLines(game.session, game.prompt, c.scope);

        EXPECT_EQ(game.prompt.questions, c.questions) << c.what;
        // The Yes button names the scope it rebuilds, and the No button always says it keeps the
        // lines.
        EXPECT_EQ(game.prompt.answerWords,
                  std::vector<Answers>{Answers::yesOrNo(c.yes, "No, keep the lines as they are")})
            << c.what;
        EXPECT_EQ(situationText(game.session.game.sheet, 0), c.lines[0]) << c.what;
        EXPECT_EQ(situationText(game.session.game.sheet, 1), c.lines[1]) << c.what;
    }
}

// With no player placed, the rebuild fills without asking. The preset starting goalie does not
// count as a placed player and is kept.
TEST(RebuildLines, emptySituationsAreFilledWithoutAQuestion) {
    LakesideGame game;
    game.dress(kTwentyDressed);
    game.session.game.sheet.startingGoalie() = 30;

    rebuildLines(game.session, game.prompt, LineScope::AllSituations);

    EXPECT_TRUE(game.prompt.questions.empty());
    EXPECT_EQ(situationText(game.session.game.sheet, 3),
              "11 21 31 41 42 | 12 22 32 43 44 | 13 23 33 45 46");
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 30) << "the starting goalie is no line";
}

TEST(RankedPlayers, areBestFirstThenLowestNumberAndSkipFreeEntries) {
    LakesideGame game;
    // Rows 14, 9, 15 and 10 dress 46, 41, goalie 1 and 42. Row 10's raise makes 42 total 57.
    // Scratching locker room row 1 removes 41 and leaves a free entry, which the ranking skips.
    // The result is 42 (57), then 46 (55), then goalie 1 (45).
    game.dress({14, 9, 15, 10});  // 46, 41, goalie 1, 42
    raiseTotal(game, 10, 2);      // 42
    scratchPlayer(game.session, 1);

    EXPECT_EQ(rankedPlayers(game.session),
              (std::vector<RankedPlayer>{
                  {42, Position::D, 57}, {46, Position::D, 55}, {1, Position::G, 45}}));
}

}  // namespace
}  // namespace mur
