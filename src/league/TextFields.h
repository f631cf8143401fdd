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

// The number a text holds: leading blanks skipped, an optional minus sign, then digits up to
// the first other character; 0 when there are no digits.
long long numberValue(std::string_view text);

}  // namespace mur
