#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mur {

struct Session;

// A part of what the windows draw of the session, as an action may change it.
enum class Change : std::uint8_t {
    Roster = 1U << 0,  // the league and team chosen, the roster list, its counts and coach
    Game = 1U << 1,    // the locker room: dressed players, game positions, counts and marks
    Lines = 1U << 2,   // the line sheet, the situation shown, the typed number, the game saved
    Status = 1U << 3,  // the status line
    // The statistics window's team, its order and the report listed.
    Statistics = 1U << 4,
};

// The parts an action changed.
class Changes {
public:
    constexpr Changes() = default;
    // Not explicit: one change is a set of one wherever a set is asked for.
    constexpr Changes(Change change) : bits_(static_cast<std::uint8_t>(change)) {}
    static constexpr Changes all() {
        return Changes(Change::Roster) | Change::Game | Change::Lines | Change::Status |
               Change::Statistics;
    }

    constexpr bool has(Change change) const {
        return (bits_ & static_cast<std::uint8_t>(change)) != 0;
    }
    // Whether any of `changes` is among these.
    constexpr bool hasAny(Changes changes) const { return (bits_ & changes.bits_) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr Changes operator|(Changes other) const { return Changes(bits_ | other.bits_); }
    constexpr bool operator==(const Changes&) const = default;

private:
    constexpr explicit Changes(unsigned bits) : bits_(static_cast<std::uint8_t>(bits)) {}
    std::uint8_t bits_ = 0;
};

constexpr Changes operator|(Change a, Change b) {
    return Changes(a) | b;
}

// The windows that draw a session, told once after each thing the manager did what it changed.
// Another league's session assigned to the session keeps the listeners, who draw the session
// wherever its league lies; a copy has none.
class ChangeListeners {
public:
    using Listener = std::function<void(Changes)>;
    // Ends a listener's turn when it is destroyed.
    using Subscription = std::shared_ptr<void>;

    ChangeListeners() = default;
    ChangeListeners(const ChangeListeners& /*other*/) {}
    ChangeListeners& operator=(const ChangeListeners& /*other*/) noexcept { return *this; }

    // `listener` hears of every change until the subscription is dropped.
    [[nodiscard]] Subscription listen(Listener listener);
    void tell(Changes changes) const;

    bool acting = false;  // an action runs, whose changes are told when it ends

private:
    std::shared_ptr<std::vector<std::shared_ptr<Listener>>> listeners_ =
        std::make_shared<std::vector<std::shared_ptr<Listener>>>();
};

// Runs `action`, one thing the manager did, then tells the session's listeners once what changed
// of what the windows draw: the parts that differ from before, and `touched`, the parts whose
// widgets the manager changed himself (a list's marks, a chosen option), which are drawn again
// from the session even when it refused the change. An action run inside another is part of it.
// Nothing is told when nothing changed.
void act(Session& session, Changes touched, const std::function<void()>& action);
inline void act(Session& session, const std::function<void()>& action) {
    act(session, Changes(), action);
}

}  // namespace mur
