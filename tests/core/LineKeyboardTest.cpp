#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

LineKeyPress press(KeyName name, std::string text = "", bool command = false) {
    return {name, std::move(text), command};
}

LineKeyMeaning means(LineKeyMeaning::Action action, int digit = -1, int box = -1) {
    return {action, digit, box};
}

// What each key means in box 1 (the L of line 1) of "4 on 4", with a number waiting in the
// box and without one.
TEST(LineKeyMeaning, tellsTheKeysOfALineBoxApart) {
    using Action = LineKeyMeaning::Action;
    struct Case {
        const char* what;
        LineKeyPress key;
        LineKeyMeaning idle;    // nothing typed
        LineKeyMeaning typing;  // a number waits
    };
    const LineKeyMeaning pass{};
    const std::vector<Case> cases = {
        {"an ASCII digit", press(KeyName::Other, "7"), means(Action::TypeDigit, 7),
         means(Action::TypeDigit, 7)},
        {"an Arabic-Indic digit", press(KeyName::Other, "\u0667"), means(Action::TypeDigit, 7),
         means(Action::TypeDigit, 7)},
        {"a digit with Alt or Control", press(KeyName::Other, "7", true), pass, pass},
        {"Enter", press(KeyName::Enter, "\r"), means(Action::ClickBox), means(Action::PlaceTyped)},
        {"Space", press(KeyName::Space, " "), means(Action::ClickBox), means(Action::PlaceTyped)},
        {"Escape", press(KeyName::Escape, "\x1B"), pass, means(Action::DropTyped)},
        {"Delete", press(KeyName::Delete, "\x7F"), means(Action::EmptyBox),
         means(Action::DropTyped)},
        {"Backspace", press(KeyName::Backspace, "\b"), means(Action::EmptyBox),
         means(Action::DropTyped)},
        {"Control+Enter", press(KeyName::Enter, "\r", true), pass, pass},
        {"Down passes over the R 4 on 4 lacks", press(KeyName::Down), means(Action::Focus, -1, 3),
         means(Action::Focus, -1, 3)},
        {"Up", press(KeyName::Up), means(Action::Focus, -1, 0), means(Action::Focus, -1, 0)},
        {"Right", press(KeyName::Right), means(Action::Focus, -1, 6), means(Action::Focus, -1, 6)},
        {"Left, where no box lies", press(KeyName::Left), means(Action::Focus, -1, 1),
         means(Action::Focus, -1, 1)},
        {"Alt+Right", press(KeyName::Right, "", true), pass, pass},
        {"a letter", press(KeyName::Other, "a"), pass, pass},
        {"Tab", press(KeyName::Other, "\t"), pass, pass},
        {"Shift alone", press(KeyName::Modifier), pass, pass},
    };
    LinesView idle;
    idle.currentSituation = 1;
    LinesView typing = idle;
    typing.typed.box = 1;
    typing.typed.typing.type(4, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(lineKeyMeaning(idle, 1, c.key), c.idle) << c.what;
        EXPECT_EQ(lineKeyMeaning(typing, 1, c.key), c.typing) << c.what;
    }
}

// A number waiting in a box is placed before any key that does something else acts.
TEST(KeyPlacesTypedNumber, everyKeyButTheTypingKeysAndAModifierAlone) {
    struct Case {
        const char* what;
        LineKeyPress key;
        bool places;
    };
    const std::vector<Case> cases = {
        {"a digit", press(KeyName::Other, "4"), false},
        {"a Persian digit", press(KeyName::Other, "\u06F4"), false},
        {"Enter", press(KeyName::Enter, "\r"), false},
        {"Space", press(KeyName::Space, " "), false},
        {"Escape", press(KeyName::Escape), false},
        {"Delete", press(KeyName::Delete), false},
        {"Backspace", press(KeyName::Backspace), false},
        {"Shift alone, as a layout may need for a digit", press(KeyName::Modifier), false},
        {"Control alone", press(KeyName::Modifier, "", true), false},
        {"a digit with Control", press(KeyName::Other, "4", true), true},
        {"Alt+S, a menu key", press(KeyName::Other, "s", true), true},
        {"an arrow", press(KeyName::Left), true},
        {"a letter", press(KeyName::Other, "x"), true},
        {"Tab", press(KeyName::Other, "\t"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyPlacesTypedNumber(c.key), c.places) << c.what;
    }
}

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
