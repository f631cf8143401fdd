/*
 * Tests the line editor, where a dressed player is put into the boxes of a situation's three lines
 * and the starting goalie box. Each test dresses locker room rows on the LakesideGame fixture,
 * then calls chooseSituation, which enables the situation's boxes and redraws them from the sheet.
 * placeInLine(session, row, box) then writes that row's number into the sheet slot behind the box
 * and its name into the box. The sheet holds 15 slots per situation, so the six situations use
 * slots 0 to 89, followed by the starting goalie.
 */
#include <gtest/gtest.h>

#include "lines/Dressing.h"
#include "lines/LineEditor.h"
#include "lines/LineKeyboard.h"
#include "lines/LockerRoom.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"

namespace mur {
namespace {

using test::LakesideGame;

// Used in slotOfBox where the chosen situation has no place for the box, so a click must neither
// enable it nor fill any slot.
constexpr int kOff = -1;  // a disabled box

// A name as a line box shows it: the name column of the locker room row.
LeagueText boxName(const char* name) {
    // Pads to the 21-character name column, so "Leif One" (8 characters) gains 13 spaces.
    std::string text(name);
    text.resize(21, ' ');
    return LeagueText(text);
}

TEST(LineBoxes, fillTheSlotsOfEverySituation) {
    struct Situation {
        std::array<int, 15> slotOfBox;
        std::vector<std::size_t> noSlotsOfDBoxes;  // what a click on a D box also marks
    };
    const std::array<Situation, 6> situations = {{
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {}},  // "5 on 5"
        {{15, 16, kOff, 17, 18, 20, 21, kOff, 22, 23, 25, 26, kOff, 27, 28},
         {19, 24, 29}},                                                      // "4 on 4"
        {{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44}, {}},  // "5 on 4"
        {{45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}, {}},  // "5 on 3"
        {{60, 61, kOff, 62, 63, 65, 66, kOff, 67, 68, 70, 71, kOff, 72, 73},
         {64, 69, 74}},  // "4 on 5"
        {{75, kOff, kOff, 76, 77, 80, kOff, kOff, 81, 82, 85, kOff, kOff, 86, 87},
         {78, 79, 83, 84, 88, 89}},  // "3 on 5"
    }};
    LakesideGame game;
    game.dress({0, 3});  // row 1: Leif One, 21
    // Every situation and every box is tried with the same dressed row, so each pass checks a
    // single placement.
    for (int s = 0; s < kSituations; ++s) {
        const Situation& situation = situations[static_cast<std::size_t>(s)];
        chooseSituation(game.session, s);
        for (int box = 0; box < kLineBoxes; ++box) {
            const int slot = situation.slotOfBox[static_cast<std::size_t>(box)];
            // Boxes 3 and 4 of each line of five are the defence pair, for example box 8 % 5 = 3.
            const bool dBox = box % 5 >= 3;
            LineSheet expected;
            if (slot != kOff) {
                expected.entries[static_cast<std::size_t>(slot)] = 21;
                // Only a D box placement marks the missing places, and it marks those of all three
                // lines at once, not just the clicked line.
                for (std::size_t missing :
                     dBox ? situation.noSlotsOfDBoxes : std::vector<std::size_t>{}) {
                    expected.entries[missing] = kNoSlot;
                }
            }
            // Clearing the sheet and the boxes keeps one box's placement from showing up in the
            // next box's expectation.
            game.session.game.sheet = LineSheet{};
            game.session.game.lines.boxes = {};

            placeInLine(game.session, 1, box);

            const auto b = static_cast<std::size_t>(box);
            EXPECT_EQ(game.session.game.lines.boxEnabled[b], slot != kOff) << s << "/" << box;
            EXPECT_EQ(game.session.game.sheet.entries, expected.entries) << s << "/" << box;
            EXPECT_EQ(game.session.game.lines.boxes[b],
                      slot == kOff ? LeagueText() : boxName("Leif One"))
                << s << "/" << box;
        }
    }
}

// The boxes each situation enables, the starting goalie box last: "1" for a box that takes a
// player, "0" for a box the situation's lines lack, read line by line.
TEST(LineBoxes, enableWhatEachSituationHasAndAlwaysTheStartingGoalie) {
    const std::array<std::string, kSituations> enabled = {
        "11111 11111 11111 1",  // "5 on 5"
        "11011 11011 11011 1",  // "4 on 4"
        "11111 11111 11111 1",  // "5 on 4"
        "11111 11111 11111 1",  // "5 on 3"
        "11011 11011 11011 1",  // "4 on 5"
        "10011 10011 10011 1",  // "3 on 5"
    };
    LakesideGame game;
    // Going backwards puts "5 on 3" right after "4 on 5", so its all-ones pattern shows that
    // choosing a situation re-enables boxes the one before had disabled.
    for (int s = kSituations - 1; s >= 0; --s) {
        chooseSituation(game.session, s);
        std::string shown;
        for (std::size_t box = 0; box < game.session.game.lines.boxEnabled.size(); ++box) {
            // The space after every fifth box groups the lines, leaving the starting goalie box
            // (box 15) as a group of its own.
            shown += (box > 0 && box % 5 == 0 ? " " : "") +
                     std::string(game.session.game.lines.boxEnabled[box] ? "1" : "0");
        }
        EXPECT_EQ(shown, enabled[static_cast<std::size_t>(s)]) << s;
    }
}

TEST(LineBoxes, aLowerDBoxOfFourOnFourTakesTheFourthPlace) {
    LakesideGame game;
    game.dress({0, 5});  // row 1: Leif Three, 23
    chooseSituation(game.session, 1);
    placeInLine(game.session, 1, 4);
    const LineSheet& sheet = game.session.game.sheet;
    EXPECT_EQ(sheet.entries[18], 23);
    for (std::size_t missing : {19u, 24u, 29u}) {
        EXPECT_EQ(sheet.entries[missing], kNoSlot);
    }

    // Choosing another situation and then coming back redraws the boxes from the sheet alone, not
    // from what the click wrote into them.
    chooseSituation(game.session, 0);
    chooseSituation(game.session, 1);
    const LinesView& lines = game.session.game.lines;
    EXPECT_EQ(lines.boxes[4], boxName("Leif Three"));
    EXPECT_FALSE(lines.boxEnabled[2]);
    // A disabled box is drawn as empty text, while an enabled box whose slot holds 0 (box 3, slot
    // 17) shows a single blank.
    EXPECT_EQ(lines.boxes[2], ""_lt);
    EXPECT_EQ(lines.boxes[3], " "_lt);
}

TEST(LineBoxes, threeOnFiveDrawsItsThreePlacesInTheCAndDBoxes) {
    LakesideGame game;
    game.dress({0, 9, 10});  // 11, 41, 42
    chooseSituation(game.session, 5);
    placeInLine(game.session, 0, 0);
    placeInLine(game.session, 1, 3);
    placeInLine(game.session, 2, 4);
    const LineSheet& sheet = game.session.game.sheet;
    // "3 on 5" begins at slot 75, and its centre and defence pair take the first three slots of
    // the line.
    EXPECT_EQ(std::vector<int>(sheet.entries.begin() + 75, sheet.entries.begin() + 78),
              (std::vector<int>{11, 41, 42}));

    // With the boxes wiped, anything the next checks see must come from the redraw.
    game.session.game.lines.boxes = {};
    chooseSituation(game.session, 5);
    const LinesView& lines = game.session.game.lines;
    EXPECT_EQ(lines.boxes[0], boxName("Carl One"));
    EXPECT_EQ(lines.boxes[3], boxName("Dave One"));
    EXPECT_EQ(lines.boxes[4], boxName("Dave Two"));
    for (std::size_t box : {1u, 2u, 6u, 7u, 11u, 12u}) {
        EXPECT_FALSE(lines.boxEnabled[box]) << box;
        EXPECT_EQ(lines.boxes[box], ""_lt) << box;
    }
    EXPECT_EQ(lines.boxes[5], " "_lt);
}

TEST(ShowSituation, showsABlankForANumberNoEntryWears) {
    LakesideGame game;
    game.dress({0, 15});
    LineSheet& sheet = game.session.game.sheet;
    sheet.entries[0] = 11;
    // A number nobody wears is drawn as a blank, the same as the empty slot 2.
    sheet.entries[1] = 77;  // worn by nobody
    sheet.startingGoalie() = 1;
    chooseSituation(game.session, 0);
    const LinesView& lines = game.session.game.lines;
    EXPECT_EQ(lines.boxes[0], boxName("Carl One"));
    EXPECT_EQ(lines.boxes[1], " "_lt);
    EXPECT_EQ(lines.boxes[2], " "_lt);
    EXPECT_EQ(lines.goalie, boxName("Gary First"));

    // A starting goalie number nobody wears leaves the goalie box as it was, where a line box
    // would have been blanked.
    sheet.startingGoalie() = 77;
    game.session.game.lines.goalie = "kept"_lt;
    chooseSituation(game.session, 0);
    EXPECT_EQ(lines.goalie, "kept"_lt);
}

TEST(ShowSituation, drawsASheetWithoutMissingPlacesIntoTheBoxesThereAre) {
    LakesideGame game;
    game.dress({0});
    // Without missing-place marks, every enabled box still finds a player, and disabled boxes stay
    // empty.
    game.session.game.sheet.entries.fill(11);  // as the simulator may hold them
    chooseSituation(game.session, 5);
    const LinesView& lines = game.session.game.lines;
    for (std::size_t box = 0; box < lines.boxes.size(); ++box) {
        EXPECT_EQ(lines.boxes[box], lines.boxEnabled[box] ? boxName("Carl One") : LeagueText())
            << box;
    }
}

TEST(ChooseStartingGoalie, takesOnlyAGoalie) {
    LakesideGame game;
    game.dress({15, 0});
    chooseStartingGoalie(game.session, game.prompt, 0);
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 1);
    EXPECT_EQ(game.session.game.lines.goalie, boxName("Gary First"));

    // Row 1 is a skater and is refused with a message; row -1 means no row is selected and is
    // ignored without one, so only one message appears.
    chooseStartingGoalie(game.session, game.prompt, 1);
    chooseStartingGoalie(game.session, game.prompt, -1);
    EXPECT_EQ(game.prompt.messages, std::vector<std::string>{"You can not put a skater in goal!"});
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 1);
    EXPECT_EQ(game.session.game.lines.goalie, boxName("Gary First"));
}

TEST(PlaceInLine, acceptsOnePlayerTwiceInALineAndNeedsASelectedRow) {
    LakesideGame game;
    game.dress({15});
    chooseSituation(game.session, 0);
    // Row 0 is the goalie wearing 1, and both D boxes take him, so a box does not check position
    // or duplicates.
    placeInLine(game.session, 0, 3);
    placeInLine(game.session, 0, 4);
    placeInLine(game.session, -1, 0);
    const LineSheet& sheet = game.session.game.sheet;
    EXPECT_EQ(sheet.entries[3], 1);
    EXPECT_EQ(sheet.entries[4], 1);
    EXPECT_EQ(sheet.entries[0], 0);
    EXPECT_EQ(game.session.game.lines.boxes[0], " "_lt);  // as drawn from the empty slot
}

// A screen reader hears each box as situation, line, place and player, with the defence pair
// named as the check and the changes name it.
TEST(LineBoxName, saysTheSituationLinePlaceAndPlayer) {
    LakesideGame game;
    game.dress({0, 3, 15});  // Carl One 11, Leif One 21, Gary First 1
    GameState& state = game.session.game;
    chooseSituation(game.session, 1);
    placeInLine(game.session, 0, 0);
    placeInLine(game.session, 1, 4);
    chooseStartingGoalie(game.session, game.prompt, 2);
    // Situation 1, line index 1, place 0 is box 5, the second line's centre.
    state.sheet.entries[lineSlot(1, 1, 0)] = 77;  // a number nobody dressed wears
    typeLineDigit(game.session, game.prompt, 8, 4, 0);
    const std::vector<std::pair<int, std::string>> names = {
        {0, "4 on 4, Line 1, centre: 11 Carl One"},
        {1, "4 on 4, Line 1, left wing: empty"},
        {2, "4 on 4, Line 1, right wing: no such place"},
        {3, "4 on 4, Line 1, upper D: empty"},
        {4, "4 on 4, Line 1, lower D: 21 Leif One"},
        {5, "4 on 4, Line 2, centre: number 77, not dressed"},
        {8, "4 on 4, Line 2, upper D: typing number 4"},
        {kGoalieBox, "Starting goalie: 1 Gary First"},
    };
    for (const auto& [box, name] : names) {
        EXPECT_EQ(lineBoxName(state, box), name) << box;
    }
    // The earlier placements went into the "4 on 4" slots, so the "5 on 5" centre is empty.
    chooseSituation(game.session, 0);
    EXPECT_EQ(lineBoxName(state, 0), "5 on 5, Line 1, centre: empty");
    state.sheet.startingGoalie() = 0;
    EXPECT_EQ(lineBoxName(state, kGoalieBox), "Starting goalie: empty");
}

}  // namespace
}  // namespace mur
