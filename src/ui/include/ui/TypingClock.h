#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace mur::ui {

// The time the Lines window gives the digits of a jersey number typed into a line box, and the
// alarm that places the number once the pause after its last digit has ended it. The program
// runs on the steady clock; a window test moves a clock of its own instead of waiting.
class TypingClock {
public:
    TypingClock() = default;
    virtual ~TypingClock() = default;
    TypingClock(const TypingClock&) = delete;
    TypingClock& operator=(const TypingClock&) = delete;

    // Milliseconds since any fixed moment.
    virtual std::int64_t nowMs() const = 0;
    // Calls `rang` once, `ms` from now, in place of the alarm set before.
    virtual void setAlarm(int ms, std::function<void()> rang) = 0;
    virtual void stopAlarm() = 0;
};

// The steady clock, and a single-shot timer for the alarm.
class SteadyTypingClock : public TypingClock {
public:
    SteadyTypingClock();
    std::int64_t nowMs() const override;
    void setAlarm(int ms, std::function<void()> rang) override;
    void stopAlarm() override;

private:
    QElapsedTimer elapsed_;
    QTimer alarm_;
    std::function<void()> rang_;
};

}  // namespace mur::ui
