#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mur {

// A jersey number typed a digit at a time, the same in the jersey picker and in the line boxes.
// A number has two digits at most, so a third digit keeps the last two, and the manager can
// type on over a mistake; a pause of kJerseyTypingPauseMs ends the number, after which the
// picker starts a new one and a line box places it. Times are milliseconds of any steady clock,
// passed in so that the rule reads no clock of its own.
inline constexpr int kJerseyTypingPauseMs = 1000;

// The digit 0..9 that a key types whose text is `text` (UTF-8): one decimal digit of any script
// (Unicode 15's decimal digits), so that a manager whose keyboard layout types the
// Arabic-Indic "٣", the Devanagari "३" or the full-width "３" types 3, as "3" does, in the picker
// and in the line boxes alike. None for any other text: a letter, a superscript or a fraction,
// two characters, nothing, or bytes that are no UTF-8.
std::optional<int> typedDigit(std::string_view text);

class JerseyTyping {
public:
    // Digit `digit` (0..9) typed at `nowMs`; after a pause it begins a new number.
    void type(int digit, std::int64_t nowMs);

    // Whether a number is typed and the pause since its last digit has ended it at `nowMs`.
    bool pauseEnded(std::int64_t nowMs) const;

    // The digits typed, "" when none; the number they make, -1 when none.
    const std::string& digits() const { return digits_; }
    int number() const;

    void clear() { digits_.clear(); }
    bool operator==(const JerseyTyping&) const = default;

private:
    std::string digits_;
    std::int64_t lastDigitMs_ = 0;
};

}  // namespace mur
