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

// UTF-8 text, such as a file name, as Windows-1252 bytes for a message; a character that code
// page lacks, and a byte that is no part of a UTF-8 character, becomes "?".
std::string utf8ToWindows1252(std::string_view text);

// The text without leading and trailing spaces.
std::string trimmed(std::string_view text);

}  // namespace mur
