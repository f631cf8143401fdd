/*
 * Tests the line check and the editing actions of the line sheet on one Lakeside game.
 * SetLakesideGame dresses twenty rows and fills every place of every situation through the same
 * placement action a manager uses, so each test starts from a sheet that the check only warns
 * about. Most tests then break one or two places directly through slot() and compare what
 * lineCheckItems, the check panel, Make line file or the status line report. Placement, emptying,
 * dragging and keyboard moves are driven through their session actions, and the sheet, boxes and
 * status are read back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "lines/Dressing.h"
#include "lines/LineCheck.h"
#include "lines/LineEditor.h"
#include "lines/LineFileActions.h"
#include "lines/LineKeyboard.h"
#include "lines/LockerRoom.h"
#include "roster/Transfer.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"

namespace mur {
namespace {

using test::LakesideGame;

// Pads the name with spaces to 21 bytes, as a line box holds it. For example, "Carl Four" has 9
// bytes and gets 12 spaces, so tests can compare a box with a plain name.
LeagueText boxNameOf(const char* name) {
    std::string text(name);
    text.resize(21, ' ');
    return LeagueText(text);
}

// Lakeside with roster rows 0..19 dressed and every situation set the way a manager would: the
// C, L and R of line n are 11+n, 21+n and 31+n, its defence pair 41+2n and 42+2n; goalie 1.
struct SetLakesideGame : LakesideGame {
    SetLakesideGame() {
        dressRange(0, 19);
        static constexpr std::array<std::array<std::uint8_t, 5>, 3> kLines = {
            {{11, 21, 31, 41, 42}, {12, 22, 32, 43, 44}, {13, 23, 33, 45, 46}}};
        // placeNumberInLine fills the boxes of the chosen situation, so each situation must be
        // chosen before its boxes are filled.
        for (int s = 0; s < kSituations; ++s) {
            chooseSituation(session, s);
            for (int box = 0; box < kLineBoxes; ++box) {
                if (lineBoxExists(s, box)) {
                    placeNumberInLine(session, prompt,
                                      kLines[static_cast<std::size_t>(box / 5)]
                                            [static_cast<std::size_t>(box % 5)],
                                      box);
                }
            }
        }
        // The starting goalie belongs to the sheet rather than to a situation, so it is placed
        // once after the loop.
        placeNumberInLine(session, prompt, 1, kGoalieBox);
        // Any refused placement here would leave a message and fail every test built on this
        // fixture.
        EXPECT_TRUE(prompt.messages.empty());
    }

    // Prefixes each item in lowercase from refused(). The check panel's own texts are capitalised
    // ("Refused: ", "Warning: ") and are tested apart from this.
    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const CheckItem& item :
             lineCheckItems(session.game.roster, session.game.sheet, chosenProRoster(session))) {
            shown.push_back((item.refused() ? "refused: " : "warning: ") + item.text);
        }
        return shown;
    }

    // The locker room row of the dressed player who wears `number`, -1 when none does.
    int rowOf(int number) const {
        // Scans the locker room entries in order and returns the first row wearing the number.
        const auto& entries = session.game.roster.entries;
        for (std::size_t row = 0; row < entries.size(); ++row) {
            if (entries[row].number == number) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }

    // Gives direct write access to one place of the sheet, bypassing the placement rules and
    // leaving lines.boxes untouched. Writing 0 empties the place for the check; writing any number
    // puts it there unchecked.
    std::uint8_t& slot(int situation, int line, int place) {
        return session.game.sheet
            .entries[lineSlot(static_cast<std::size_t>(situation), static_cast<std::size_t>(line),
                              static_cast<std::size_t>(place))];
    }
};

// The three dressed players that a set game leaves out of the "5 on 5" lines.
const std::vector<std::string> kSpareSkaters = {
    "warning: #47 Dave Seven plays on no line of 5 on 5",
    "warning: #14 Carl Four plays on no line of 5 on 5",
    "warning: #24 Leif Four plays on no line of 5 on 5",
};

// Takes first by value and appends then. A case's own items can thus come before the spare-skater
// warnings, or after them, as the rules order them.
std::vector<std::string> with(std::vector<std::string> first,
                              const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Each case starts from a freshly set game, applies one change and compares every item, refusals
// and warnings, in the order the check gives them.
TEST(LineCheckItems, nameEveryPlaceAndCountInTheOrderOfTheRules) {
    struct Case {
        const char* what;
        std::function<void(SetLakesideGame&)> change;
        std::vector<std::string> items;
        // When true, only the leading items are compared: the shown list is cut to the expected
        // length.
        bool onlyTheFirst = false;  // the items begin with these
    };
    const std::vector<Case> cases = {
        {"a set game", [](SetLakesideGame&) {}, kSpareSkaters},
        {"an R of 5 on 4 empty", [](SetLakesideGame& g) { g.slot(2, 1, 2) = 0; },
         with({"refused: 5 on 4, Line 2, R is empty"}, kSpareSkaters)},
        {"both D of a four-player line and a three-player C empty",
         [](SetLakesideGame& g) {
             // In 4 on 5, places 2 and 3 of a line are its upper and lower D. In 3 on 5, place 0
             // is the C, so the three refusals follow situation order.
             g.slot(4, 2, 2) = 0;
             g.slot(4, 2, 3) = 0;
             g.slot(5, 0, 0) = 0;
         },
         with({"refused: 4 on 5, Line 3, upper D is empty",
               "refused: 4 on 5, Line 3, lower D is empty", "refused: 3 on 5, Line 1, C is empty"},
              kSpareSkaters)},
        {"a place the line lacks holding 0", [](SetLakesideGame& g) { g.slot(1, 1, 4) = 0; },
         with({"refused: 4 on 4, Line 2, unused place 5 is empty"}, kSpareSkaters)},
        {"a place the line lacks holding 0", [](SetLakesideGame& g) { g.slot(5, 2, 3) = 0; },
         with({"refused: 3 on 5, Line 3, unused place 4 is empty"}, kSpareSkaters)},
        {"a player twice in one line", [](SetLakesideGame& g) { g.slot(0, 0, 4) = 41; },
         with({"warning: 5 on 5, Line 1: #41 Dave One plays twice",
               "warning: #42 Dave Two plays on no line of 5 on 5"},
              kSpareSkaters)},
        {"a player on two lines of one situation", [](SetLakesideGame& g) { g.slot(2, 1, 0) = 11; },
         with({"warning: 5 on 4: #11 Carl One plays on Line 1 and Line 2"}, kSpareSkaters)},
        {"a goalie in a skater's place", [](SetLakesideGame& g) { g.slot(3, 2, 2) = 30; },
         with({"warning: 5 on 3, Line 3, R: #30 Gary Second is a goalie"}, kSpareSkaters)},
        {"a game position other than the roster's",
         [](SetLakesideGame& g) { setGamePosition(g.session, g.prompt, 0, Position::L); },
         with(kSpareSkaters, {"warning: #11 Carl One plays L, his roster position is C"})},
        {"no starting goalie",
         [](SetLakesideGame& g) { g.session.game.sheet.startingGoalie() = 0; },
         with({"refused: No starting goalie"}, kSpareSkaters)},
        {"two right wings, too few defencemen, one goalie, 17 dressed",
         [](SetLakesideGame& g) {
             // Scratching these four rows leaves 16 of 20 dressed: two right wings, five
             // defencemen and one goalie.
             for (int row : {6, 15, 9, 10}) {  // Rick One, Gary First, Dave One and Two
                 scratchPlayer(g.session, row);
             }
             // Puts back the sheet of a freshly set game, so the lines again hold the scratched
             // numbers 31, 41 and 42, which the "not dressed" warnings expect.
             g.session.game.sheet = SetLakesideGame().session.game.sheet;
         },
         with({"refused: Only 2 right wings dressed (3 needed)",
               "refused: Only 5 defencemen dressed (6 needed)",
               "refused: Only 1 goalie dressed (2 needed)",
               "refused: 16 players dressed (20 needed)",
               // Their numbers still stand in the lines.
               "warning: 5 on 5, Line 1, R: number 31 is not dressed",
               "warning: 5 on 5, Line 1, upper D: number 41 is not dressed",
               "warning: 5 on 5, Line 1, lower D: number 42 is not dressed"},
              {}),
         true},
    };
    for (const Case& c : cases) {
        SetLakesideGame game;
        c.change(game);
        auto shown = game.texts();
        // The cut applies only when more items came than expected. A shorter list still fails the
        // comparison.
        if (c.onlyTheFirst && shown.size() > c.items.size()) {
            shown.resize(c.items.size());
        }
        EXPECT_EQ(shown, c.items) << c.what;
    }
}

// Each item carries a CheckPlace of kind, situation, box and locker room row, with -1 where a
// field does not apply.
TEST(LineCheckItems, pointAtTheBoxTheGoalieOrTheLockerRoomRow) {
    SetLakesideGame game;
    game.slot(4, 1, 3) = 0;
    game.session.game.sheet.startingGoalie() = 0;
    const auto items = lineCheckItems(game.session.game.roster, game.session.game.sheet,
                                      chosenProRoster(game.session));
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].place, (CheckPlace{CheckPlace::Kind::LineBox, 4, 9, -1}));
    EXPECT_EQ(items[1].place, (CheckPlace{CheckPlace::Kind::Goalie, -1, -1, -1}));
    // The third item is the first spare-skater warning, for #47, and it points at that player's
    // locker room row.
    EXPECT_EQ(items[2].place, (CheckPlace{CheckPlace::Kind::LockerRoom, -1, -1, 17}));  // #47
}

// A situation is complete only when every place its lines use holds a number. Emptying a box
// through emptyLineBox or writing 0 into the sheet both count.
TEST(CompleteSituations, needEveryPlaceOfTheirLinesFilled) {
    SetLakesideGame game;
    EXPECT_EQ(completeSituations(game.session.game.sheet),
              (std::array<bool, 6>{true, true, true, true, true, true}));
    chooseSituation(game.session, 4);
    emptyLineBox(game.session, 13);
    game.slot(0, 2, 1) = 0;
    EXPECT_EQ(completeSituations(game.session.game.sheet),
              (std::array<bool, 6>{false, true, true, true, false, true}));
}

// Each situation gets a flag, a check or cross sign, short words, and the words joined to its
// name. The panel's first item carries the capitalised "Refused: " prefix.
TEST(CheckPanelView, marksEachSituationInASignAndInWords) {
    SetLakesideGame game;
    game.slot(4, 1, 3) = 0;
    const CheckPanelView view = checkPanelView(game.session.game, chosenProRoster(game.session));
    EXPECT_EQ(view.situations[3], (SituationMark{true, "\u2713", "complete", "5 on 3: complete"}));
    EXPECT_EQ(view.situations[4],
              (SituationMark{false, "\u2717", "places empty", "4 on 5: places empty"}));
    ASSERT_FALSE(view.items.empty());
    EXPECT_EQ(view.items.front().text, "Refused: 4 on 5, Line 2, lower D is empty");
}

// One string per locker room row. A player standing in several places of the situation has them
// joined by "; ", and an unplaced player gets an empty string.
TEST(PlacesInSituation, sayWhereEachRowsPlayerStands) {
    SetLakesideGame game;
    game.slot(1, 2, 0) = 11;
    const auto places = placesInSituation(game.session.game, 1);
    ASSERT_EQ(places.size(), 20u);
    EXPECT_EQ(places[0], "4 on 4, Line 1, C; 4 on 4, Line 3, C");
    EXPECT_EQ(places[6], "");  // a right wing has no place in "4 on 4"
    EXPECT_EQ(places[12], "4 on 4, Line 2, lower D");
    EXPECT_EQ(places[15], "starting goalie");
}

// With two places empty, only the first one in situation order (5 on 4 before 5 on 3) is named. It
// goes beneath the message and into the status line, and no file is created.
TEST(MakeLineFile, putsTheFirstFailingPlaceBeneathTheMessage) {
    SetLakesideGame game;
    game.slot(2, 1, 2) = 0;
    game.slot(3, 0, 0) = 0;
    writeTeamLineFile(game.session, game.prompt);
    EXPECT_EQ(game.prompt.messages,
              std::vector<std::string>{"Error in lines. Did not write to file"});
    EXPECT_EQ(game.prompt.details, std::vector<std::string>{"5 on 4, Line 2, R is empty"});
    EXPECT_EQ(game.session.status.text, "No line file written: 5 on 4, Line 2, R is empty");
    EXPECT_FALSE(std::filesystem::exists(game.league.folder / "Lakeside.lns"));
}

// The line file names its players by number alone, so a number that no healthy pro player
// wears is refused whatever else the game holds: a dressed player who went to the farm while
// the game kept him, or was injured, or whose number another player wears now; a line place or
// the starting goalie of such a number. The refusal is the check's first rule's message, with
// the place beneath it, in the check panel as in Make line file.
TEST(MakeLineFile, refusesANumberThatNoHealthyProPlayerWears) {
    struct Case {
        std::string what;
        std::function<void(SetLakesideGame&)> change;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"a dressed goalie gone to the farm, the game left as it was",
         [](SetLakesideGame& g) {
             // Answers Yes to the move, so Gary First goes to the farm while the game still
             // dresses him and keeps #1 as starting goalie.
             g.prompt.answers = {true};
             moveToFarm(g.session, g.prompt, 15);
         },
         "#1 Gary First is dressed, but no healthy pro player wears number 1"},
        {"a dressed player injured", [](SetLakesideGame& g) { g.proSlot(0).injStByte = 3; },
         "#11 Carl One is dressed, but no healthy pro player wears number 11"},
        {"another player wearing a dressed number",
         [](SetLakesideGame& g) { g.proSlot(18).playerName = boxNameOf("Wren Up"); },
         "#14 Carl Four is dressed, but number 14 is Wren Up's in the pro roster"},
        {"a line place of a number nobody wears", [](SetLakesideGame& g) { g.slot(2, 1, 2) = 99; },
         "5 on 4, Line 2, R: no healthy pro player wears number 99"},
        {"a starting goalie nobody wears",
         [](SetLakesideGame& g) { g.session.game.sheet.startingGoalie() = 99; },
         "Starting goalie: no healthy pro player wears number 99"},
    };
    // Each case must give the same refusal twice: as the panel's first item with "Refused: ", and
    // as the single detail beneath Make line file's message. No file may appear.
    for (const Case& c : cases) {
        SetLakesideGame game;
        c.change(game);
        const CheckPanelView panel =
            checkPanelView(game.session.game, chosenProRoster(game.session));
        ASSERT_FALSE(panel.items.empty()) << c.what;
        EXPECT_EQ(panel.items.front().text, "Refused: " + c.detail) << c.what;
        // The fixture's earlier actions and the case's move may have left prompts, so they are
        // cleared before Make line file is judged.
        game.prompt.messages.clear();
        game.prompt.details.clear();
        writeTeamLineFile(game.session, game.prompt);
        EXPECT_EQ(game.prompt.messages,
                  std::vector<std::string>{"Error in lines. Did not write to file"})
            << c.what;
        EXPECT_EQ(game.prompt.details, std::vector<std::string>{c.detail}) << c.what;
        EXPECT_FALSE(std::filesystem::exists(game.league.folder / "Lakeside.lns")) << c.what;
    }
}

// A successful write says nothing in a message box. Only the status line names the file and its
// folder.
TEST(MakeLineFile, tellsWhichFileItWroteWhereAndWhenWithoutAMessage) {
    SetLakesideGame game;
    writeTeamLineFile(game.session, game.prompt);
    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(game.session.status.text,
              "Wrote Lakeside.lns in " + game.league.folder.path().string());
    EXPECT_TRUE(std::filesystem::exists(game.league.folder / "Lakeside.lns"));
}

// Even with no refusal, the panel's first item is a line saying nothing stops the file, with place
// kind Nowhere. A refusal takes its place once one exists.
TEST(CheckPanelItems, sayRefusedOrWarningInWordsAndWhenNothingStopsTheFile) {
    SetLakesideGame game;
    const auto panel = [&game] {
        std::vector<std::string> texts;
        for (const CheckItem& item :
             checkPanelItems(game.session.game.roster, game.session.game.sheet,
                             chosenProRoster(game.session))) {
            texts.push_back(item.text);
        }
        return texts;
    };
    EXPECT_EQ(panel(),
              (std::vector<std::string>{"Nothing stops Make line file.",
                                        "Warning: #47 Dave Seven plays on no line of 5 on 5",
                                        "Warning: #14 Carl Four plays on no line of 5 on 5",
                                        "Warning: #24 Leif Four plays on no line of 5 on 5"}));
    EXPECT_EQ(checkPanelItems(game.session.game.roster, game.session.game.sheet,
                              chosenProRoster(game.session))
                  .front()
                  .place.kind,
              CheckPlace::Kind::Nowhere);
    game.slot(2, 1, 2) = 0;
    EXPECT_EQ(panel(),
              (std::vector<std::string>{"Refused: 5 on 4, Line 2, R is empty",
                                        "Warning: #47 Dave Seven plays on no line of 5 on 5",
                                        "Warning: #14 Carl Four plays on no line of 5 on 5",
                                        "Warning: #24 Leif Four plays on no line of 5 on 5"}));
}

// "No line file written: …" stands while the place it names is wrong, then gives way to the
// next refusal and at last to the line saying nothing stops the file.
TEST(SettleLineFileStatus, givesWayOnceTheNamedRefusalIsMended) {
    // Two refusals: Make line file names only the first, which sets the status that
    // settleLineFileStatus later revisits.
    SetLakesideGame game;
    ActionStatus& status = game.session.status;
    game.slot(2, 1, 2) = 0;
    game.slot(3, 0, 0) = 0;
    writeTeamLineFile(game.session, game.prompt);
    const std::string refused = "No line file written: 5 on 4, Line 2, R is empty";
    ASSERT_EQ(status.text, refused);
    struct Step {
        const char* what;
        std::function<void(SetLakesideGame&)> change;
        std::string status;
    };
    const std::vector<Step> steps = {
        {"nothing mended", [](SetLakesideGame&) {}, refused},
        {"another place mended", [](SetLakesideGame& g) { g.slot(3, 0, 0) = 11; }, refused},
        {"that place emptied again", [](SetLakesideGame& g) { g.slot(3, 0, 0) = 0; }, refused},
        {"the named place mended", [](SetLakesideGame& g) { g.slot(2, 1, 2) = 32; },
         "Next to mend: 5 on 3, Line 1, C is empty"},
        {"the next one mended", [](SetLakesideGame& g) { g.slot(3, 0, 0) = 11; },
         "Nothing stops Make line file."},
        {"a place emptied afterwards", [](SetLakesideGame& g) { g.slot(0, 0, 0) = 0; },
         "Nothing stops Make line file."},
    };
    // Each step mutates the same game in turn, so later steps depend on the mended state left by
    // earlier ones. Once "Nothing stops" is reached, emptying a place does not bring back a
    // refusal by itself.
    for (const Step& step : steps) {
        step.change(game);
        settleLineFileStatus(game.session);
        EXPECT_EQ(status.text, step.status) << step.what;
    }
    // A status about something done names no refusal and stays.
    tellStatus(status, "Undid Dress Ivan");
    game.slot(0, 0, 0) = 11;
    settleLineFileStatus(game.session);
    EXPECT_EQ(status.text, "Undid Dress Ivan");
}

// A number is placed only when a dressed player wears it. Only a goalie may go into the goalie
// box. Refusals leave both the box and the goalie as they were.
TEST(PlaceNumberInLine, placesTheDressedPlayerWearingItWithTheClickRules) {
    SetLakesideGame game;
    chooseSituation(game.session, 0);
    placeNumberInLine(game.session, game.prompt, 14, 0);
    EXPECT_EQ(game.slot(0, 0, 0), 14);
    EXPECT_EQ(game.session.game.lines.boxes[0], boxNameOf("Carl Four"));
    placeNumberInLine(game.session, game.prompt, 30, kGoalieBox);
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 30);
    // Each refusal is aimed at box 1, whose number must still be 21 afterwards.
    for (int refused : {77, 50, 0}) {  // nobody, not dressed (injured), never held
        placeNumberInLine(game.session, game.prompt, refused, 1);
    }
    placeNumberInLine(game.session, game.prompt, 11, kGoalieBox);
    EXPECT_EQ(game.prompt.messages,
              (std::vector<std::string>{
                  "No dressed player wears number 77", "No dressed player wears number 50",
                  "No dressed player wears number 0", "You can not put a skater in goal!"}));
    EXPECT_EQ(game.slot(0, 0, 1), 21);
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 30);
}

// Emptying writes 0 into the sheet and blanks the box. A line box becomes a single space and the
// goalie box becomes empty text. A box the situation lacks changes nothing.
TEST(EmptyLineBox, leavesZeroForTheCheck) {
    SetLakesideGame game;
    chooseSituation(game.session, 5);
    emptyLineBox(game.session, 1);  // a box "3 on 5" lacks
    emptyLineBox(game.session, 8);
    emptyLineBox(game.session, kGoalieBox);
    EXPECT_EQ(game.slot(5, 1, 1), 0);
    EXPECT_EQ(game.slot(5, 1, 0), 12);
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 0);
    EXPECT_EQ(game.session.game.lines.boxes[8], " "_lt);
    EXPECT_EQ(game.session.game.lines.goalie, ""_lt);
    // Empty line places come before the missing starting goalie in the check's order.
    const auto items = lineCheckItems(game.session.game.roster, game.session.game.sheet,
                                      chosenProRoster(game.session));
    EXPECT_EQ(items[0].text, "3 on 5, Line 2, upper D is empty");
    EXPECT_EQ(items[1].text, "No starting goalie");
}

// In 4 on 4, a box dropped on a filled box swaps the two numbers and names. Dropped on an empty
// box, it moves and leaves 0 and a blank behind. A locker room row dropped on the goalie box sets
// the starting goalie.
TEST(DropOnLineBox, swapsOrMovesWithinTheSituation) {
    SetLakesideGame game;
    chooseSituation(game.session, 1);
    const auto dropBox = [&game](int from, int to) {
        return dropOnLineBox(game.session, {DragSource::Kind::Box, from}, to);
    };
    EXPECT_TRUE(dropBox(0, 9));  // C of line 1 with lower D of line 2
    EXPECT_EQ(game.slot(1, 0, 0), 44);
    EXPECT_EQ(game.slot(1, 1, 3), 11);
    EXPECT_EQ(game.session.game.lines.boxes[9], boxNameOf("Carl One"));
    EXPECT_EQ(game.session.game.lines.boxes[0], boxNameOf("Dave Four"));

    emptyLineBox(game.session, 5);
    EXPECT_TRUE(dropBox(10, 5));  // into an empty box
    EXPECT_EQ(game.slot(1, 1, 0), 13);
    EXPECT_EQ(game.slot(1, 2, 0), 0);
    EXPECT_EQ(game.session.game.lines.boxes[10], " "_lt);

    EXPECT_TRUE(dropOnLineBox(game.session, {DragSource::Kind::Row, game.rowOf(30)}, kGoalieBox));
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 30);
    EXPECT_TRUE(game.prompt.messages.empty());
}

// Every drop a box refuses is refused before it is made, with the reason for the status line
// and no message box; the game stays as it was.
TEST(DropOnLineBox, refusesWhatDropVerdictRefusesAndTellsTheStatusWhy) {
    using Kind = DragSource::Kind;
    // Every case must be refused the same way by dropVerdict and by dropOnLineBox. An empty reason
    // means a silent refusal that leaves the earlier status standing.
    struct Case {
        const char* what;
        int situation;
        DragSource source;
        int box;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a row on the R of 4 on 4",
         1,
         {Kind::Row, 0},
         2,
         "4 on 4 has no R in its lines (C, L, D, D)"},
        {"a box on the L of 3 on 5",
         5,
         {Kind::Box, 0},
         6,
         "3 on 5 has no L in its lines (C, D, D)"},
        {"a skater in goal", 0, {Kind::Row, 0}, kGoalieBox, "You can not put a skater in goal!"},
        {"a box in goal",
         0,
         {Kind::Box, 1},
         kGoalieBox,
         "Only a player marked in the locker room can be made the starting goalie"},
        {"an empty box",
         0,
         {Kind::Box, 10},
         0,
         "5 on 5, Line 3, C is empty: there is no player to move"},
        {"a box on itself", 0, {Kind::Box, 3}, 3, ""},
        {"a row the locker room lacks", 0, {Kind::Row, 25}, 0, ""},
    };
    for (const Case& c : cases) {
        SetLakesideGame game;
        chooseSituation(game.session, c.situation);
        // Box 10 is emptied in every case so that "an empty box" has an empty source. The other
        // cases do not touch it.
        emptyLineBox(game.session, 10);
        tellStatus(game.session.status, "before");
        // The sheet is copied before the drop so that the refused drop can be shown to change
        // nothing.
        const LineSheet before = game.session.game.sheet;
        EXPECT_EQ(dropVerdict(game.session.game, c.source, c.box), (DropVerdict{false, c.reason}))
            << c.what;
        EXPECT_FALSE(dropOnLineBox(game.session, c.source, c.box)) << c.what;
        EXPECT_EQ(game.session.status.text, c.reason.empty() ? "before" : c.reason) << c.what;
        EXPECT_EQ(game.session.game.sheet, before) << c.what;
        EXPECT_TRUE(game.prompt.messages.empty()) << c.what;
    }
}

// A drag starts where the line sheet holds a player, whatever the box shows: a number no
// dressed player wears shows a blank yet can be moved away, as a drop of that box would take.
TEST(MayDragFrom, onlyALineBoxWhosePlaceHoldsAPlayer) {
    struct Case {
        const char* what;
        int situation;
        int box;
        bool drags;
    };
    const std::vector<Case> cases = {
        {"a placed centre", 0, 0, true},
        {"a placed lower D", 0, 14, true},
        {"a number no dressed player wears", 0, 5, true},
        {"an emptied box", 0, 10, false},
        {"the starting goalie", 0, kGoalieBox, false},
        {"the R 4 on 4 lacks", 1, 2, false},
        {"the L 3 on 5 lacks", 5, 6, false},
        {"the lower D of 3 on 5", 5, 4, true},
        {"no box", 0, -1, false},
        {"past the goalie box", 0, kGoalieBox + 1, false},
    };
    for (const Case& c : cases) {
        SetLakesideGame game;
        game.session.game.sheet.entries[lineSlot(0, 1, 0)] = 77;
        chooseSituation(game.session, c.situation);
        emptyLineBox(game.session, 10);
        EXPECT_EQ(mayDragFrom(game.session.game, c.box), c.drags) << c.what;
    }
}

// The first flag tells whether the drop would be taken. The second tells whether the status was
// told just now. A refusal is told only on its first drag over, and a refusal without a reason is
// never told.
TEST(DragOverLineBox, tellsARefusalOnceAndATakenDropNever) {
    SetLakesideGame game;
    chooseSituation(game.session, 1);
    tellStatus(game.session.status, "before");
    const LineSheet sheet = game.session.game.sheet;
    const DragSource row{DragSource::Kind::Row, 0};

    EXPECT_EQ(dragOverLineBox(game.session, row, 0), (DragOver{true, false}));
    EXPECT_EQ(game.session.status.text, "before");

    EXPECT_EQ(dragOverLineBox(game.session, row, 2), (DragOver{false, true}));
    EXPECT_EQ(game.session.status.text, "4 on 4 has no R in its lines (C, L, D, D)");
    EXPECT_EQ(dragOverLineBox(game.session, row, 2), (DragOver{false, false}));

    EXPECT_EQ(dragOverLineBox(game.session, {DragSource::Kind::Box, 3}, 3),
              (DragOver{false, false}));
    EXPECT_EQ(game.session.status.text, "4 on 4 has no R in its lines (C, L, D, D)");
    EXPECT_EQ(game.session.game.sheet, sheet);
}

// columns steps across lines, five boxes at a time, with the goalie box after the last line. rows
// steps down one line's places. The walk stops at the grid's edges and passes over boxes the
// situation lacks. For example, in 3 on 5, box 0 moving one row down reaches box 3, skipping the L
// and the R.
TEST(NeighbourBox, walksTheGridPassingOverMissingBoxes) {
    struct Case {
        int situation, box, columns, rows, expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 1, 1},
        {0, 4, 0, 1, 4},
        {0, 0, -1, 0, 0},
        {0, 0, 1, 0, 5},
        {0, 12, 1, 0, kGoalieBox},
        {0, 10, 1, 0, kGoalieBox},
        {0, kGoalieBox, -1, 0, 10},
        {0, kGoalieBox, 0, 1, kGoalieBox},
        {1, 1, 0, 1, 3},
        {1, 3, 0, -1, 1},
        {5, 0, 0, 1, 3},
        {5, 3, -1, 0, 3},
        {5, 8, -1, 0, 3},
    };
    // Each case is reported with its situation, box and step, because the cases carry no names.
    for (const Case& c : cases) {
        EXPECT_EQ(neighbourBox(c.situation, c.box, c.columns, c.rows), c.expected)
            << c.situation << "/" << c.box << " " << c.columns << "," << c.rows;
    }
}

}  // namespace
}  // namespace mur
