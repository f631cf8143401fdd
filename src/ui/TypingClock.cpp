/*
 * Wraps a monotonic elapsed timer and a single-shot QTimer: nowMs counts milliseconds since
 * construction, and setAlarm replaces any pending alarm and its callback.
 */
#include "ui/TypingClock.h"

#include <utility>

namespace mur::ui {

SteadyTypingClock::SteadyTypingClock() {
    elapsed_.start();
    alarm_.setSingleShot(true);
    QObject::connect(&alarm_, &QTimer::timeout, [this] { rang_(); });
}

std::int64_t SteadyTypingClock::nowMs() const {
    return elapsed_.elapsed();
}

void SteadyTypingClock::setAlarm(int ms, std::function<void()> rang) {
    rang_ = std::move(rang);
    alarm_.start(ms);
}

void SteadyTypingClock::stopAlarm() {
    alarm_.stop();
}

}  // namespace mur::ui
