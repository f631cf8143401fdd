// The Lines window's whole response to a placement (the marked row, the click on a line box
// with its handler and the live check, and the repaint of the window), to "Fill lines" of all
// six situations and to its undo, timed one by one.
//   mur-gm-lines-response LEAGUE_FOLDER     prints the median and the slowest response
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "AnsweringPrompt.h"
#include "lines/Dressing.h"
#include "lines/LineEditor.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "ui/TypingClock.h"
#include "ui/frmLines.h"

namespace {

void click(QWidget* widget) {
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

constexpr double kGoalMs = 16.0;
constexpr int kPlacements = 300;
constexpr int kFills = 100;

// The wall time of `act` and the synchronous repaint of the window after it, in milliseconds.
template <typename Act>
double millisOf(QWidget& window, Act act) {
    const auto start = std::chrono::steady_clock::now();
    act();
    window.repaint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Prints the median, 95th percentile and slowest of `millis`; true when the median meets the
// goal.
bool report(const char* what, std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    const double median = millis[millis.size() / 2];
    std::printf("Lines window, %s over %zu runs:\n", what, millis.size());
    std::printf("  median %.3f ms, 95th percentile %.3f ms, slowest %.3f ms  goal <= %g ms  %s\n",
                median, millis[millis.size() * 95 / 100], millis.back(), kGoalMs,
                median <= kGoalMs ? "met" : "NOT MET");
    return median <= kGoalMs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mur-gm-lines-response LEAGUE_FOLDER\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    mur::Session session(argv[1]);
    mur::bench::AnsweringPrompt prompt;
    if (!mur::openLeague(session, prompt)) {
        return 1;
    }
    mur::chooseTeam(session, prompt, 0);
    for (int row = 0; row < 25 && session.game.roster.dressedCount < 20; ++row) {
        mur::dressPlayer(session, prompt, row);
    }
    mur::ui::SteadyTypingClock clock;
    auto* lines = new mur::ui::frmLines(session, prompt, clock, nullptr);
    lines->show();
    QApplication::processEvents();

    auto* gamebox = lines->findChild<QListView*>(QStringLiteral("gamebox"));
    std::vector<double> placements;
    for (int i = 0; i < kPlacements; ++i) {
        const int box = i % mur::kLineBoxes;
        auto* target = lines->findChild<QLineEdit*>(QStringLiteral("roster_%1").arg(box));
        placements.push_back(millisOf(*lines, [&] {
            gamebox->setCurrentIndex(
                gamebox->model()->index(i % session.game.roster.dressedCount, 0));
            click(target);
        }));
    }
    bool met = report("placement with check and repaint", placements);

    // Fill lines of all six situations on empty lines, then its undo, as the manager clicks them.
    session.game.sheet = mur::LineSheet::cleared();
    auto* fill = lines->findChild<QPushButton*>(QStringLiteral("linefill"));
    auto* undo = lines->findChild<QAction*>(QStringLiteral("undo"));
    std::vector<double> fills;
    std::vector<double> undos;
    for (int i = 0; i < kFills; ++i) {
        fills.push_back(millisOf(*lines, [fill] { fill->click(); }));
        undos.push_back(millisOf(*lines, [undo] { undo->trigger(); }));
    }
    met = report("Fill lines (all situations) with repaint", fills) && met;
    met = report("Undo of that fill with repaint", undos) && met;
    delete lines;
    return met ? 0 : 1;
}
