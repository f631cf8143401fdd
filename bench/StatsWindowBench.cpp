// The statistics window's speed through the real window: the time from a choice to the
// repainted window, median of repeated runs (wall clock).
//   mur-gm-statsview LEAGUE_FOLDER [RUNS]
// For every team of the league: choosing it in the team list; ordering its report by another
// column (alternately "Skaters by PIM" and "Standard order"); and, for comparison, filling a
// list widget with one item per report row and repainting it, as the window did before it
// showed its rows through a model.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "league/Session.h"
#include "ui/LeagueText.h"
#include "ui/Widgets.h"
#include "ui/frmMain.h"
#include "ui/frmStatistics.h"

namespace {

// The median milliseconds of `runs` runs of `action` followed by a synchronous repaint of
// `window`.
double medianMs(int runs, QWidget* window, const std::function<void(int run)>& action) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        action(run);
        window->repaint();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: mur-gm-statsview LEAGUE_FOLDER [RUNS]\n");
        return 2;
    }
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 21;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    mur::Session session(argv[1]);
    mur::ui::frmMain main(session);
    if (!main.load()) {
        return 1;
    }
    mur::ui::frmStatistics* window = main.statisticsWindow();
    window->show();
    auto* sklubbbox = window->findChild<QComboBox*>(QStringLiteral("sklubbbox"));
    auto* sortby = window->findChild<QComboBox*>(QStringLiteral("sortby"));
    const int byPim = sortby->findText(QStringLiteral("Skaters by PIM"));

    QWidget old;
    QListWidget* oldList = mur::ui::makeList(QStringLiteral("old"), QString(), 86, 30, &old);
    oldList->resize(oldList->minimumSize());
    old.resize(oldList->minimumSize());
    old.show();

    std::printf("%-24s %7s %10s %10s %14s\n", "team", "rows", "choose ms", "re-sort ms",
                "list widget ms");
    for (int team = 0; team < sklubbbox->count(); ++team) {
        const double choose = medianMs(runs, window, [&](int) {
            sklubbbox->setCurrentIndex(team);
            Q_EMIT sklubbbox->activated(team);
        });
        const double resort = medianMs(runs, window, [&](int run) {
            const int choice = run % 2 == 0 ? byPim : 0;
            sortby->setCurrentIndex(choice);
            Q_EMIT sortby->activated(choice);
        });
        const double widget = medianMs(runs, &old, [&](int) {
            oldList->clear();
            mur::ui::setRows(oldList, mur::ui::fromLeagueTexts(session.stats.report), true);
        });
        std::printf("%-24s %7lld %10.2f %10.2f %14.2f\n", qPrintable(sklubbbox->itemText(team)),
                    static_cast<long long>(session.stats.report.size()), choose, resort, widget);
    }
    return 0;
}
