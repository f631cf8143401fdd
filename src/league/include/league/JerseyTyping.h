#pragma once

#include <cstdint>
#include <string>

namespace mur {

// A jersey number typed a digit at a time, the same in the jersey picker and in the line boxes.
// A number has two digits at most, so a third digit keeps the last two, and the manager can
// type on over a mistake; a pause of kJerseyTypingPauseMs ends the number, after which the
// picker starts a new one and a line box places it. Times are milliseconds of any steady clock,
// passed in so that the rule reads no clock of its own.
inline constexpr int kJerseyTypingPauseMs = 1000;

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
