#include <gtest/gtest.h>

#include <string>

#include "lines/LineEditor.h"
#include "lines/LineKeyboard.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"

namespace mur {
namespace {

// Lakeside with roster rows 0..19 dressed: centres 11..13, left wings 21..23, right wings
// 31..33, defencemen 41..46, goalies 1 and 30, then 47, 14 and 24; "5 on 5" shown.
struct TypingLakeside : test::LakesideGame {
    TypingLakeside() {
        dressRange(0, 19);
        chooseSituation(session, 0);
    }
    // Types `digits` a tenth of a second apart, well within the pause that ends a number.
    void type(int box, const std::string& digits) {
        for (const char digit : digits) {
            clockMs += 100;
            typeLineDigit(session, prompt, box, digit - '0', clockMs);
        }
    }
    void pause() { clockMs += kJerseyTypingPauseMs; }
    const LinesView& lines() const { return session.game.lines; }
    std::uint8_t slot(std::size_t index) const { return session.game.sheet.entries.at(index); }
    std::int64_t clockMs = 0;
};

TEST(TypeLineDigit, waitsShownInItsBoxKeepingTheLastTwoDigits) {
    TypingLakeside game;
    game.type(0, "14");
    EXPECT_EQ(lineBoxText(game.lines(), 0), "#14"_lt);
    EXPECT_EQ(game.slot(0), 0);
    game.type(0, "4");
    EXPECT_EQ(lineBoxText(game.lines(), 0), "#44"_lt);
    EXPECT_EQ(lineBoxText(game.lines(), 1), game.lines().boxes[1]);

    placeTypedNumber(game.session, game.prompt);
    EXPECT_EQ(game.slot(0), 44);
    EXPECT_FALSE(typingNumber(game.lines()));
    EXPECT_EQ(lineBoxText(game.lines(), 0).bytes().substr(0, 9), "Dave Four");
}

// The pause that ends a number places it even when the window had no time to: the next digit
// places it first and begins a number of its own.
TEST(TypeLineDigit, placesANumberThatAPauseEndedFirst) {
    TypingLakeside game;
    game.type(0, "44");
    game.pause();
    game.type(0, "1");
    EXPECT_EQ(game.slot(0), 44);
    EXPECT_EQ(lineBoxText(game.lines(), 0), "#1"_lt);
}

TEST(TypeLineDigit, placesTheNumberWaitingInAnotherBoxFirst) {
    TypingLakeside game;
    game.type(kGoalieBox, "30");
    game.type(5, "1");
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 30);
    EXPECT_EQ(lineBoxText(game.lines(), 5), "#1"_lt);
    game.type(5, "2");
    game.type(kGoalieBox, "1");
    EXPECT_EQ(game.slot(5), 12);
    EXPECT_EQ(lineBoxText(game.lines(), kGoalieBox), "#1"_lt);
    EXPECT_TRUE(game.prompt.messages.empty());
}

// Placing a number nobody dressed wears gives the message of a typed number, and leaves
// nothing waiting.
TEST(PlaceTypedNumber, refusesANumberNobodyWearsAndForgetsIt) {
    TypingLakeside game;
    game.type(2, "77");
    placeTypedNumber(game.session, game.prompt);
    EXPECT_EQ(game.prompt.messages, std::vector<std::string>{"No dressed player wears number 77"});
    EXPECT_FALSE(typingNumber(game.lines()));
    placeTypedNumber(game.session, game.prompt);
    EXPECT_EQ(game.prompt.messages.size(), 1u);
}

// A number typed into "5 on 5" never lands in the situation chosen next: unplaced, the choice
// drops it; dropped, it is gone.
TEST(TypedNumber, neverLandsInAnotherSituation) {
    TypingLakeside game;
    game.type(0, "1");
    chooseSituation(game.session, 1);
    EXPECT_FALSE(typingNumber(game.lines()));
    placeTypedNumber(game.session, game.prompt);
    EXPECT_EQ(game.slot(0), 0);
    EXPECT_EQ(game.slot(15), 0);

    game.type(0, "1");
    dropTypedNumber(game.session);
    placeTypedNumber(game.session, game.prompt);
    EXPECT_EQ(game.slot(15), 0);
    EXPECT_TRUE(game.prompt.messages.empty());
}

}  // namespace
}  // namespace mur
