/*
 * Turns raw text fields of the league files into what the windows show: cut at the first NUL,
 * padded back to width, tested for content, trimmed, and decoded from Windows-1252 to UTF-8. Each
 * LeagueText overload takes the bytes and uses the string_view version.
 */
#include "league/TextFields.h"

#include <array>
#include <string>

namespace mur {
namespace {

// Bytes 128..159 of Windows-1252.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every Windows-1252 character lies below U+10000, so three UTF-8 bytes are enough.
void appendUtf8(std::string& text, char32_t codePoint) {
    // Keeps the low 8 bits of each computed byte.
    const auto unit = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        text += unit(codePoint);
    } else if (codePoint < 0x800) {
        // Two bytes for U+0080..U+07FF: byte 0xE9 (U+00E9) gives 0xC3 0xA9.
        text += unit(0xC0 | (codePoint >> 6));
        text += unit(0x80 | (codePoint & 0x3F));
    } else {
        // Three bytes: U+0800 gives 0xE0 0xA0 0x80.
        text += unit(0xE0 | (codePoint >> 12));
        text += unit(0x80 | ((codePoint >> 6) & 0x3F));
        text += unit(0x80 | (codePoint & 0x3F));
    }
}

char32_t windows1252CodePoint(unsigned char byte) {
    // Only bytes 128..159 are looked up; every other byte is its own code point.
    return byte >= 128 && byte < 160 ? kHighControls[byte - 128] : byte;
}

}  // namespace

LeagueText textBeforeNul(std::string_view field) {
    // With no NUL, find gives npos and the whole field is kept.
    return LeagueText(field.substr(0, field.find('\0')));
}

LeagueText textBeforeNul(const LeagueText& field) {
    return textBeforeNul(std::string_view(field.bytes()));
}

LeagueText padPlayerName(const LeagueText& name) {
    const std::string& bytes = name.bytes();
    const auto nul = bytes.find('\0');
    if (nul == std::string::npos) {
        return name;
    }
    // The width is kept: a 6-byte "Ann\0\0x" becomes "Ann" and three blanks.
    return LeagueText(bytes.substr(0, nul) + std::string(bytes.size() - nul, ' '));
}

bool isFilledField(std::string_view field) {
    // The cast makes bytes 128 and up count as filled; an empty field is not filled.
    return !field.empty() && static_cast<unsigned char>(field.front()) > 32;
}

bool isFilledField(const LeagueText& field) {
    return isFilledField(std::string_view(field.bytes()));
}

std::string rightAligned(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        // A minus sign counts toward the width: -5 in 4 gives "  -5".
        digits.insert(0, width - digits.size(), ' ');
    }
    return digits;
}

std::string utf8FromLeagueText(const LeagueText& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text.bytes()) {
        // A NUL is shown as a blank instead of ending the text, so the text keeps its length in
        // characters.
        appendUtf8(utf8, c == '\0' ? U' ' : windows1252CodePoint(static_cast<unsigned char>(c)));
    }
    return utf8;
}

std::string nameInSentence(const LeagueText& nameField) {
    return utf8FromLeagueText(textBeforeNul(nameField));
}

std::string trimmed(std::string_view text) {
    // Only blanks are trimmed, not tabs; a text of blanks alone comes back empty.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

LeagueText trimmed(const LeagueText& text) {
    return LeagueText(trimmed(std::string_view(text.bytes())));
}

}  // namespace mur
