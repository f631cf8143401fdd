#pragma once

#include <string>
#include <string_view>

#include "league/LeagueText.h"

namespace mur {

// Text fields of the league files are raw 8-bit bytes; a text ends at its first NUL.
LeagueText textBeforeNul(std::string_view field);
LeagueText textBeforeNul(const LeagueText& field);

// A name field cut at its first NUL and filled with blanks back to the field's width; a field
// without NUL comes back unchanged.
LeagueText padPlayerName(const LeagueText& name);

// A field counts as filled when its first byte is above 32 (space).
bool isFilledField(std::string_view field);
bool isFilledField(const LeagueText& field);

// `value` in plain decimal, right-aligned in `width` characters; a wider number is kept whole.
std::string rightAligned(long long value, std::size_t width);

// The one way from the league files' text to UTF-8: a text field, such as a team or player
// name, or a list row made of them, read as Windows-1252 (the five bytes that code page leaves
// unassigned keep their C1 control code points), for a sentence to the manager, a window, the
// statistics CSV or a file name; a NUL reads as a blank, as in the windows' lists.
std::string utf8FromLeagueText(const LeagueText& text);

// A name field (a player's, 21 bytes) as a sentence names him: up to its first NUL, in UTF-8.
std::string nameInSentence(const LeagueText& nameField);

// The text without leading and trailing spaces.
std::string trimmed(std::string_view text);
LeagueText trimmed(const LeagueText& text);

}  // namespace mur
