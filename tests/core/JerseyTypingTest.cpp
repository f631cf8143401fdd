/*
 * Checks how typed keys become a jersey number. typedDigit accepts text that is exactly one
 * decimal digit of any script and rejects anything else. JerseyTyping gathers digits with their
 * times, keeps the last two, and starts over once a pause has passed since the last digit.
 * pauseEnded tells when that pause is over. The cases assume a 1000 ms pause: a digit 999 ms later
 * continues the number, and one 1000 ms later starts a new one.
 */
#include "league/JerseyTyping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mur {
namespace {

// What a key's text types, whatever the keyboard layout: the picker and the line boxes both ask.
TEST(TypedDigit, takesOneDecimalDigitOfAnyScript) {
    struct Case {
        const char* what;
        std::string text;
        // nullopt is the expected result for any text that is not exactly one decimal digit.
        std::optional<int> digit;
    };
    const std::vector<Case> cases = {
        {"an ASCII digit", "7", 7},
        {"ASCII zero", "0", 0},
        {"ASCII nine", "9", 9},
        {"Arabic-Indic three", "\u0663", 3},
        {"Arabic-Indic zero", "\u0660", 0},
        {"Extended Arabic-Indic (Persian) nine", "\u06F9", 9},
        {"Devanagari seven", "\u096D", 7},
        {"Bengali one", "\u09E7", 1},
        {"Thai five", "\u0E55", 5},
        {"full-width four", "\uFF14", 4},
        {"a four-byte digit, Adlam two", "\U0001E952", 2},
        {"the last digit of Unicode 15, segmented nine", "\U0001FBF9", 9},
        {"the character after a run of digits", "\u066A", std::nullopt},
        {"the character before a run of digits", "\u065F", std::nullopt},
        {"a letter", "a", std::nullopt},
        {"a colon, after ASCII nine", ":", std::nullopt},
        {"a slash, before ASCII zero", "/", std::nullopt},
        {"superscript two, a digit but not a decimal one", "\u00B2", std::nullopt},
        {"a fraction", "\u00BD", std::nullopt},
        {"a Roman numeral", "\u2163", std::nullopt},
        {"two digits", "12", std::nullopt},
        {"a digit and a letter", "1a", std::nullopt},
        {"no text", "", std::nullopt},
        {"a lone continuation byte", "\xA3", std::nullopt},
        {"a cut-off Arabic-Indic digit", "\xD9", std::nullopt},
        {"an overlong ASCII digit", "\xC0\xB3", std::nullopt},
        {"an overlong three-byte digit", "\xE0\x80\xB3", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedDigit(c.text), c.digit) << c.what;
    }
}

TEST(JerseyTyping, keepsTheLastTwoDigitsAndStartsOverAfterAPause) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::int64_t>> keys;  // digit, time typed
        std::string digits;
        int number;
    };
    // Worked case "the pause counts from the last digit": 2 comes at 900, within the pause after
    // 1, giving "12". Then 3 comes at 1800, only 900 after 2, so the last two are kept: "23".
    const std::vector<Case> cases = {
        {"one digit", {{4, 0}}, "4", 4},
        {"two digits within the pause", {{1, 0}, {4, 999}}, "14", 14},
        {"a third digit keeps the last two", {{1, 0}, {4, 100}, {7, 200}}, "47", 47},
        {"a leading zero", {{0, 0}, {7, 100}}, "07", 7},
        {"a digit a whole pause later starts over", {{1, 0}, {4, 1000}}, "4", 4},
        {"the pause counts from the last digit", {{1, 0}, {2, 900}, {3, 1800}}, "23", 23},
        {"a new number takes two digits again", {{9, 0}, {8, 50}, {1, 5000}, {2, 5100}}, "12", 12},
    };
    for (const Case& c : cases) {
        JerseyTyping typing;
        for (const auto& [digit, at] : c.keys) {
            typing.type(digit, at);
        }
        EXPECT_EQ(typing.digits(), c.digits) << c.what;
        // number() reads the kept digits as decimal, so "07" gives 7.
        EXPECT_EQ(typing.number(), c.number) << c.what;
    }
}

TEST(JerseyTyping, endsANumberOnlyOnceAPauseHasPassed) {
    // Before any digit, number() is -1 and no pause can end. After a digit at 2000, the pause ends
    // exactly at 2000 + kJerseyTypingPauseMs and not 1 ms earlier. clear() brings back the empty
    // state.
    JerseyTyping typing;
    EXPECT_FALSE(typing.pauseEnded(5000));
    EXPECT_EQ(typing.number(), -1);
    typing.type(3, 2000);
    EXPECT_FALSE(typing.pauseEnded(2000 + kJerseyTypingPauseMs - 1));
    EXPECT_TRUE(typing.pauseEnded(2000 + kJerseyTypingPauseMs));
    typing.clear();
    EXPECT_FALSE(typing.pauseEnded(9000));
}

}  // namespace
}  // namespace mur
