/*
 * Turns typed characters into jersey numbers. typedDigit accepts a single UTF-8 character that is
 * a decimal digit of any run in kDigitZeros and gives its value. JerseyTyping keeps the last two
 * digits typed and starts over after a pause of kJerseyTypingPauseMs; number() reads them as an
 * integer, or -1 when there are none.
 */
#include "league/JerseyTyping.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace mur {

namespace {

// The digit zero of every run of ten decimal digits in Unicode 15, in order; each run holds the
// digits 0 to 9 of its script in that order.
constexpr std::array<char32_t, 68> kDigitZeros = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,
    0xC66,   0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0};

// The one character that UTF-8 `text` holds; none for more, none, or malformed UTF-8 (an
// overlong form, a surrogate, a value past U+10FFFF).
std::optional<char32_t> soleCharacter(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    // The sequence length follows from the lead byte: 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Leads from 0x80 to 0xC1 are continuation bytes or start only overlong two-byte forms. Leads
    // above 0xF4 would always exceed U+10FFFF.
    if (text.size() != length || (lead >= 0x80 && lead < 0xC2) || lead > 0xF4) {
        return std::nullopt;
    }
    constexpr std::array<unsigned char, 5> kLeadBits = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = lead & kLeadBits[length];
    for (const char unit : text.substr(1)) {
        const auto byte = static_cast<unsigned char>(unit);
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = (character << 6) | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 5> kShortest = {0, 0, 0x80, 0x800, 0x10000};
    // Each length has a smallest value it may carry: E0 80 80 decodes to 0, which is below 0x800,
    // and is refused as overlong.
    if (character < kShortest[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return std::nullopt;
    }
    return character;
}

}  // namespace

std::optional<int> typedDigit(std::string_view text) {
    const std::optional<char32_t> character = soleCharacter(text);
    if (!character) {
        return std::nullopt;
    }
    // upper_bound finds the first zero above the character, so the one before it marks the only
    // run it could belong to. U+0967 finds 0x966 and gives 1, while U+0970 lies 10 past it and is
    // refused.
    const auto after = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), *character);
    if (after == kDigitZeros.begin() || *character - *std::prev(after) > 9) {
        return std::nullopt;
    }
    return static_cast<int>(*character - *std::prev(after));
}

void JerseyTyping::type(int digit, std::int64_t nowMs) {
    if (pauseEnded(nowMs)) {
        // A digit typed after the pause starts a new number instead of extending the old one.
        digits_.clear();
    }
    digits_ += static_cast<char>('0' + digit);
    // Only the last two digits stay: typing 1, 2, 3 quickly gives 23.
    if (digits_.size() > 2) {
        digits_.erase(0, digits_.size() - 2);
    }
    lastDigitMs_ = nowMs;
}

bool JerseyTyping::pauseEnded(std::int64_t nowMs) const {
    return !digits_.empty() && nowMs - lastDigitMs_ >= kJerseyTypingPauseMs;
}

int JerseyTyping::number() const {
    // With two digits at most, stoi cannot overflow, and "07" reads as 7.
    return digits_.empty() ? -1 : std::stoi(digits_);
}

}  // namespace mur
