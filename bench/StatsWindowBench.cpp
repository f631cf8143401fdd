// The statistics window's speed through the real window: the time from a choice to the
// repainted window, median of repeated runs.
//   mur-gm-statsview LEAGUE_FOLDER [RUNS]
// For every team of the league: choosing it in the team list; ordering its report by another
// column (alternately "Skaters by PIM" and "Standard order"); and, for comparison, filling a
// list widget with one item per report row and repainting it, as the window did before it
// showed its rows through a model.
#include <time.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "session/Session.h"
#include "ui/Controls.h"
#include "ui/DialogPrompt.h"
#include "ui/LeagueText.h"
#include "ui/ListRows.h"
#include "ui/ProgramStart.h"
#include "ui/frmStatistics.h"

namespace {

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// Medians in milliseconds of the processor time of this thread, which is what the work costs,
// and of the wall clock, which on a machine shared with other work adds the waits for a core.
struct Medians {
    double cpu;
    double wall;
};

// `runs` runs of `action`, each followed by a synchronous repaint of `window`.
Medians measure(int runs, QWidget* window, const std::function<void(int run)>& action) {
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int run = 0; run < runs; ++run) {
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        action(run);
        window->repaint();
        cpu.push_back(threadCpuMs() - cpuStart);
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return {median(cpu), median(wall)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: mur-gm-statsview LEAGUE_FOLDER [RUNS]\n");
        return 2;
    }
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 21;
    int qtArgc = 1;
    mur::ui::DialogPrompt prompt;
    mur::ui::ProgramApplication app(qtArgc, argv, prompt);
    mur::ui::MainWindowStart start(argv[1], prompt);
    if (!start.open()) {
        return 1;
    }
    const mur::Session& session = start.session;
    mur::ui::frmStatistics* window = start.window.statisticsWindow();
    window->show();
    auto* sklubbbox = window->findChild<QComboBox*>(QStringLiteral("sklubbbox"));
    auto* sortby = window->findChild<QComboBox*>(QStringLiteral("sortby"));
    const int byPim = sortby->findText(QStringLiteral("Skaters by PIM"));

    QWidget old;
    QListWidget* oldList = mur::ui::makeList(QStringLiteral("old"), QString(), 86, 30, &old);
    oldList->resize(oldList->minimumSize());
    old.resize(oldList->minimumSize());
    old.show();

    std::printf("milliseconds, CPU / wall medians of %d runs\n", runs);
    std::printf("%-16s %6s %15s %15s %15s\n", "team", "rows", "choose", "re-sort", "list widget");
    for (int team = 0; team < sklubbbox->count(); ++team) {
        const Medians choose = measure(runs, window, [&](int) {
            sklubbbox->setCurrentIndex(team);
            Q_EMIT sklubbbox->activated(team);
        });
        const Medians resort = measure(runs, window, [&](int run) {
            const int choice = run % 2 == 0 ? byPim : 0;
            sortby->setCurrentIndex(choice);
            Q_EMIT sortby->activated(choice);
        });
        const Medians widget = measure(runs, &old, [&](int) {
            oldList->clear();
            mur::ui::setRows(oldList, mur::ui::fromLeagueTexts(session.stats.report), {});
        });
        std::printf("%-16s %6zu %6.2f / %6.2f %6.2f / %6.2f %6.2f / %6.2f\n",
                    qPrintable(sklubbbox->itemText(team)), session.stats.report.size(), choose.cpu,
                    choose.wall, resort.cpu, resort.wall, widget.cpu, widget.wall);
    }
    return 0;
}
