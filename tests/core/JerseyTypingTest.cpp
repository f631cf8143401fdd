#include "league/JerseyTyping.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mur {
namespace {

TEST(JerseyTyping, keepsTheLastTwoDigitsAndStartsOverAfterAPause) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::int64_t>> keys;  // digit, time typed
        std::string digits;
        int number;
    };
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
        EXPECT_EQ(typing.number(), c.number) << c.what;
    }
}

TEST(JerseyTyping, endsANumberOnlyOnceAPauseHasPassed) {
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
