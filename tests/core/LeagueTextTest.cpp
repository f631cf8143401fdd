#include "league/LeagueText.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "league/TextFields.h"

namespace mur {
namespace {

// League text and sentences do not mix by themselves: a raw name that would reach a sentence
// without utf8FromLeagueText, and a sentence that would be written into a league field, do not
// compile.
template <class Sentence, class Text>
concept Appendable = requires(Sentence sentence, Text text) {
    sentence += text;
};
template <class Sentence, class Text>
concept Joinable = requires(Sentence sentence, Text text) {
    sentence + text;
};

static_assert(!std::is_convertible_v<LeagueText, std::string>);
static_assert(!std::is_constructible_v<std::string, LeagueText>);
static_assert(!std::is_assignable_v<std::string&, LeagueText>);
static_assert(!Appendable<std::string, LeagueText>);
static_assert(!Joinable<std::string, LeagueText>);
static_assert(!Joinable<LeagueText, std::string>);
static_assert(!std::is_convertible_v<std::string, LeagueText>);
static_assert(!std::is_convertible_v<const char*, LeagueText>);
static_assert(!std::is_assignable_v<LeagueText&, std::string>);

// The one conversion reads every byte as its Windows-1252 character and keeps the bytes whole:
// what goes in as league text comes out of bytes() unchanged, NULs included.
TEST(LeagueText, keepsItsBytesAndConvertsOnlyThroughUtf8FromLeagueText) {
    const std::string bytes("Malm\xF6\0\0", 7);
    const LeagueText text(bytes);
    EXPECT_EQ(text.bytes(), bytes);
    EXPECT_EQ(utf8FromLeagueText(text), "Malm\xC3\xB6  ");
    EXPECT_EQ(nameInSentence(text), "Malm\xC3\xB6");
}

}  // namespace
}  // namespace mur
