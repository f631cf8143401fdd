#include "league/JerseyTyping.h"

namespace mur {

void JerseyTyping::type(int digit, std::int64_t nowMs) {
    if (pauseEnded(nowMs)) {
        digits_.clear();
    }
    digits_ += static_cast<char>('0' + digit);
    if (digits_.size() > 2) {
        digits_.erase(0, digits_.size() - 2);
    }
    lastDigitMs_ = nowMs;
}

bool JerseyTyping::pauseEnded(std::int64_t nowMs) const {
    return !digits_.empty() && nowMs - lastDigitMs_ >= kJerseyTypingPauseMs;
}

int JerseyTyping::number() const {
    return digits_.empty() ? -1 : std::stoi(digits_);
}

}  // namespace mur
