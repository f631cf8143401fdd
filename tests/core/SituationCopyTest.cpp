/*
 * Tests copying one situation's lines onto another. copyLines works on a LineSheet alone, carries
 * each line's places across by position, and returns whether players already in the target were
 * replaced. copySituation does the same for the session: it asks through the prompt before
 * replacing players, redraws the boxes of the shown situation and records a named undo step.
 * situationCopyChoice offers the situation names, with the shown situation as the source and the
 * next one as the target, wrapping from the last to the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "lines/LineEditor.h"
#include "lines/SituationCopy.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/LineSheetText.h"

namespace mur {
namespace {

using test::LakesideGame;
using test::situationText;

// Fills every place of `situation` with 10 * line + place (11..15, 21..25, 31..35), marking the
// places its lines lack: numbers that show where each came from.
void numberPlaces(LineSheet& sheet, std::size_t situation) {
    for (std::size_t line = 0; line < kLinesPerSituation; ++line) {
        for (std::size_t place = 0; place < kPlacesPerLine[situation]; ++place) {
            // Values reach at most 35, so they fit a byte.
            sheet.entries[lineSlot(situation, line, place)] =
                static_cast<std::uint8_t>(10 * (line + 1) + place + 1);
        }
    }
    sheet.markMissingPlaces(situation);
}

TEST(CopyLines, takesTheSameLineAndPositionBetweenEveryPairOfSituations) {
    // By the players per line of source and target: each line of the target afterwards, x
    // standing for the line's number. A five-player line is C L R D D, a four-player line
    // C L D D and a three-player line C D D; a place the source lacks stays empty (0).
    const std::map<std::pair<std::size_t, std::size_t>, std::string> kLine = {
        {{5, 5}, "x1 x2 x3 x4 x5"}, {{5, 4}, "x1 x2 x4 x5 -"}, {{5, 3}, "x1 x4 x5 - -"},
        {{4, 5}, "x1 x2 0 x3 x4"},  {{4, 4}, "x1 x2 x3 x4 -"}, {{4, 3}, "x1 x3 x4 - -"},
        {{3, 5}, "x1 0 0 x2 x3"},   {{3, 4}, "x1 0 x2 x3 -"},  {{3, 3}, "x1 x2 x3 - -"},
    };
    for (std::size_t from = 0; from < kSituations; ++from) {
        for (std::size_t to = 0; to < kSituations; ++to) {
            if (from == to) {
                continue;
            }
            // Only the source gets numbers, so the target starts empty and copyLines must return
            // false.
            LineSheet sheet = LineSheet::cleared();
            numberPlaces(sheet, from);
            // The snapshot shows that every situation but the target, the source included, is left
            // untouched.
            const LineSheet before = sheet;

            EXPECT_FALSE(copyLines(sheet, from, to)) << "an empty target replaces nobody";

            std::string lines;
            for (char line : {'1', '2', '3'}) {
                std::string text = kLine.at({kPlacesPerLine[from], kPlacesPerLine[to]});
                std::replace(text.begin(), text.end(), 'x', line);
                lines += (lines.empty() ? "" : " | ") + text;
            }
            EXPECT_EQ(situationText(sheet, to), lines) << from << " onto " << to;
            for (std::size_t other = 0; other < kSituations; ++other) {
                if (other != to) {
                    EXPECT_EQ(situationText(sheet, other), situationText(before, other))
                        << from << " onto " << to << " changed " << other;
                }
            }
        }
    }
}

TEST(CopyLines, leavesTheTargetWhereTheSourceIsEmpty) {
    LineSheet sheet = LineSheet::cleared();
    // Target is full, so copying over it replaces players and copyLines returns true.
    numberPlaces(sheet, 1);  // "4 on 4" as target, full
    sheet.entries[lineSlot(0, 0, 0)] = 77;
    sheet.entries[lineSlot(0, 2, 4)] = 88;

    EXPECT_TRUE(copyLines(sheet, 0, 1));

    // 88 lands in the fourth place, since a four-player line's second D is its fourth place.
    EXPECT_EQ(situationText(sheet, 1), "77 12 13 14 - | 21 22 23 24 - | 31 32 33 88 -");
}

TEST(CopySituation, asksBeforeReplacingPlayersAndRedrawsTheShownSituation) {
    struct Case {
        const char* what;
        std::uint8_t targetPlayer;  // in "4 on 4", Line 1, C before the copy
        std::deque<bool> answers;
        bool asked;
        const char* lineOne;
    };
    // With No, line one keeps its own 12 and the zeros of its other places, since the target had
    // only its C set.
    const std::vector<Case> cases = {
        {"an empty target", 0, {}, false, "11 21 41 42 -"},
        {"the same player", 11, {}, false, "11 21 41 42 -"},
        {"another player, No", 12, {false}, true, "12 0 0 0 -"},
        {"another player, Yes", 12, {true}, true, "11 21 41 42 -"},
    };
    for (const Case& c : cases) {
        LakesideGame game;
        game.dress({0, 1, 3, 9, 10});  // 11, 12, 21, 41, 42
        LineSheet& sheet = game.session.game.sheet;
        for (auto [place, number] : {std::pair{0, 11}, {1, 21}, {3, 41}, {4, 42}}) {
            sheet.entries[lineSlot(0, 0, static_cast<std::size_t>(place))] =
                static_cast<std::uint8_t>(number);
        }
        sheet.entries[lineSlot(1, 0, 0)] = c.targetPlayer;
        // Shows the target situation, so a copy must redraw its boxes; boxes[3] tells whether it
        // did.
        chooseSituation(game.session, 1);
        game.prompt.answers = c.answers;

        copySituation(game.session, game.prompt, 0, 1);

        EXPECT_EQ(game.prompt.questions,
                  c.asked ? std::vector<std::string>{"Copying 5 on 5 onto 4 on 4 replaces "
                                                     "players placed in 4 on 4. Go on?"}
                          : std::vector<std::string>{})
            << c.what;
        const std::vector<Answers> answerWords = {Answers::yesOrNo(
            "Yes, copy 5 on 5 onto 4 on 4", "No, keep the lines of 4 on 4 as they are")};
        EXPECT_EQ(game.prompt.answerWords, c.asked ? answerWords : std::vector<Answers>())
            << c.what;
        const std::string lines = situationText(sheet, 1);
        EXPECT_EQ(lines.substr(0, lines.find(" |")), c.lineOne) << c.what;
        // True for the empty target, the same player and the Yes answer; false only after No.
        const bool copied = std::string(c.lineOne).starts_with("11");
        EXPECT_EQ(game.session.game.lines.boxes[3], copied ? "Dave One             "_lt : " "_lt)
            << c.what;
        // The undo step is checked for the empty target and the Yes answer; the same-player case
        // is left out.
        if (copied && c.targetPlayer != 11) {
            EXPECT_EQ(game.session.history.undoSteps.back().name, "Copy 5 on 5 onto 4 on 4")
                << c.what;
        }
    }
}

TEST(SituationCopyChoice, offersEverySituationFromTheShownOneOntoTheNext) {
    const std::vector<std::string> situations = {"5 on 5", "4 on 4", "5 on 4",
                                                 "5 on 3", "4 on 5", "3 on 5"};
    LakesideGame game;
    // Showing situation 5, the last, offers situation 0 as the target.
    for (const auto& [shown, onto] : {std::pair{0, 1}, {3, 4}, {5, 0}}) {
        chooseSituation(game.session, shown);
        EXPECT_EQ(situationCopyChoice(game.session), (SituationCopyChoice{situations, shown, onto}))
            << shown;
    }
}

}  // namespace
}  // namespace mur
