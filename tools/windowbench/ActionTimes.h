#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace mur::bench {

// What the manager waits for after an action: the events it left behind handled and every
// visible window painted again.
void settleWindows();

// How long one run of an action took, in milliseconds: on the wall clock, which is what the
// manager waits, and in processor time, which is what the work costs; on a machine busy with
// other work the wall clock adds the waits for a free core.
struct ActionTime {
    double wall = 0;
    double processor = 0;
};

// The times of each action through the windows, kept in the order the actions were first timed.
class ActionTimes {
public:
    // The time of `act` (the clicks of one action) with the settling of the windows after it.
    // What earlier steps left to do is settled first, untimed.
    static ActionTime measure(const std::function<void()>& act);
    // Measures `act` and keeps its time under `action`.
    void time(const QString& action, const std::function<void()>& act);
    void add(const QString& action, ActionTime time);

    // One line per action: its runs, the median and slowest wall time against `goalMs`, and the
    // median and slowest processor time; true when the slowest wall time of every action meets
    // the goal.
    bool report(double goalMs) const;

private:
    std::vector<std::pair<QString, std::vector<ActionTime>>> times_;
};

}  // namespace mur::bench
