/*
 * Times actions done through the Qt windows and sums them up per action. measure brackets an
 * action with settleWindows, so work left from earlier steps is done before the clocks start and
 * the repaints the action causes are counted; it reads wall time from steady_clock and processor
 * time from std::clock. time stores each measurement under its action's name through add, and
 * report prints each action's median and slowest time for both clocks and judges the slowest wall
 * time against the goal.
 */
#include "ActionTimes.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace mur::bench {
namespace {

// The median and the largest of `values`, which are not empty.
std::pair<double, double> medianAndMost(std::vector<double> values) {
    // values is a copy, so sorting leaves the caller's vector alone; with an even count the upper
    // middle is taken, so 1, 2, 3, 4 give 3.
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

}  // namespace

void settleWindows() {
    // Queued events run before the repaints, so the painting reflects their results.
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            // repaint paints at once instead of queuing an update, which keeps the painting inside
            // the measured span.
            window->repaint();
        }
    }
}

ActionTime ActionTimes::measure(const std::function<void()>& act) {
    settleWindows();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    act();
    // This settle is inside the timed span, so the action's own repaints count toward it.
    settleWindows();
    const double processorMs =
        1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    return {
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
        processorMs};
}

void ActionTimes::time(const QString& action, const std::function<void()>& act) {
    add(action, measure(act));
}

void ActionTimes::add(const QString& action, ActionTime time) {
    // A linear search keeps the order in which actions were first timed.
    auto kept = std::find_if(times_.begin(), times_.end(),
                             [&action](const auto& entry) { return entry.first == action; });
    if (kept == times_.end()) {
        kept = times_.insert(times_.end(), {action, {}});
    }
    kept->second.push_back(time);
}

bool ActionTimes::report(double goalMs) const {
    std::printf("%-52s %5s  %17s  %17s\n", "", "", "wall median/most", "processor med/most");
    bool met = true;
    for (const auto& [action, times] : times_) {
        std::vector<double> wall;
        std::vector<double> processor;
        for (const ActionTime& time : times) {
            wall.push_back(time.wall);
            processor.push_back(time.processor);
        }
        const auto [wallMedian, wallMost] = medianAndMost(wall);
        const auto [processorMedian, processorMost] = medianAndMost(processor);
        // Only the slowest wall time decides: one run over goalMs marks the action OVER and makes
        // the report false, whatever its median.
        const bool within = wallMost <= goalMs;
        std::printf("%-52s %3zu x  %7.2f %7.2f ms  %7.2f %7.2f ms  %s\n", qPrintable(action),
                    times.size(), wallMedian, wallMost, processorMedian, processorMost,
                    within ? "ok" : "OVER");
        met = met && within;
    }
    return met;
}

}  // namespace mur::bench
