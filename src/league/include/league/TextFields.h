#pragma once

#include <string>
#include <string_view>

namespace mur {

// Text fields of the league files are raw 8-bit bytes; a text ends at its first NUL.
std::string textBeforeNul(std::string_view field);

// A name field cut at its first NUL and filled with blanks back to the field's width; a field
// without NUL comes back unchanged.
std::string padPlayerName(std::string_view name);

// A field counts as filled when its first byte is above 32 (space).
bool isFilledField(std::string_view field);

// `value` in plain decimal, right-aligned in `width` characters; a wider number is kept whole.
std::string rightAligned(long long value, std::size_t width);

// The Unicode code point of a Windows-1252 byte; the five bytes that code page leaves
// unassigned keep their C1 control code points.
char32_t windows1252CodePoint(unsigned char byte);

// Windows-1252 bytes as UTF-8.
std::string windows1252ToUtf8(std::string_view bytes);

// A text field of the league files, such as a team or player name, as UTF-8 for a sentence to
// the manager (a message, a question, the status line); a NUL reads as a blank, as in the
// windows' lists.
std::string utf8FromLeagueText(std::string_view bytes);

// A name field (a player's, 21 bytes) as a sentence names him: up to its first NUL, in UTF-8.
std::string nameInSentence(std::string_view nameField);

// The text without leading and trailing spaces.
std::string trimmed(std::string_view text);

}  // namespace mur
