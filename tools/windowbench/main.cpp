// mur-gm-window-bench: times every main action of the manager through the real windows, as he
// meets it: the mouse clicks or keys of the action, then the events they leave and a repaint of
// every visible window, timed together. Prints one line per action with its median and slowest
// time against the 16 ms of a frame at 60 Hz.
//   mur-gm-window-bench DEMO_LEAGUE BIG_STATISTICS_LEAGUE [ROUNDS]
// BIG_STATISTICS_LEAGUE is a league with a large statistics file (tools/bench makes one of 40 MB
// with mur-gm-demo --big-stats). Both folders are copied into a temporary folder first and only
// the copies are opened, since the moves between pro and farm write their league files; the
// settings are kept in that folder too. Each round chooses the first team, dresses it, places
// players, fills and undoes in the Lines window and moves a player down and back up; a
// transfer list holds 20 moves, so ROUNDS (default 8) is at most 10.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "ActionTimes.h"
#include "AnsweringPrompt.h"
#include "lines/LineEditor.h"
#include "session/Session.h"
#include "ui/LeagueText.h"
#include "ui/ProgramStart.h"

namespace {

using mur::bench::ActionTimes;

constexpr double kFrameMs = 16.0;
constexpr int kMostRounds = 10;
constexpr int kDressed = 20;
constexpr int kFillsPerRound = 3;
constexpr int kStatisticsChoices = 20;

template <typename T>
T* control(const QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (found == nullptr) {
        std::fprintf(stderr, "mur-gm-window-bench: no control %s\n", qPrintable(name));
        std::exit(1);
    }
    return found;
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A click on a radio button's circle, which takes the click wherever its label ends.
void clickRadio(QRadioButton* button) {
    const int middle = button->height() / 2;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
}

void clickRow(QListView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// Clicks `opener`, runs `work` in the modal window it opens, then clicks that window's "Exit".
void inModalOpenedBy(QPushButton* opener, const std::function<void(QWidget*)>& work) {
    QTimer::singleShot(0, [work] {
        QWidget* modal = QApplication::activeModalWidget();
        work(modal);
        click(control<QPushButton>(modal, QStringLiteral("exit")));
    });
    click(opener);
}

// A copy of `folder`'s files in a folder of `temporary`; empty when a file cannot be copied.
QString copyOf(const QString& folder, const QTemporaryDir& temporary, const QString& name) {
    const QString copy = temporary.filePath(name);
    QDir().mkpath(copy);
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        if (!QFile::copy(QDir(folder).filePath(file), QDir(copy).filePath(file))) {
            std::fprintf(stderr, "mur-gm-window-bench: cannot copy %s\n", qPrintable(file));
            return {};
        }
    }
    return copy;
}

// The main window over a copy of a league, started as the program starts it.
struct MainWindow {
    explicit MainWindow(const QString& folder)
        : start(mur::ui::toPath(folder), prompt), session(start.session), window(start.window) {}

    bool open() { return start.open() && QTest::qWaitForWindowExposed(&window); }

    mur::bench::AnsweringPrompt prompt;
    mur::ui::MainWindowStart start;
    mur::Session& session;
    mur::ui::frmMain& window;
};

// Enter on the team picker, which chooses the team it shows: the first, once a key moved there.
void chooseFirstTeam(MainWindow& main, ActionTimes& times) {
    auto* picker = control<QComboBox>(&main.window, QStringLiteral("klubbvalbox"));
    if (picker->currentIndex() != 0) {
        picker->setCurrentIndex(0);
    }
    times.time(QStringLiteral("team choice (main window)"),
               [picker] { QTest::keyClick(picker, Qt::Key_Return); });
}

// Marks each pro row in turn and presses "Dress" until 20 are dressed.
void dressTwenty(MainWindow& main, ActionTimes& times) {
    auto* rosterbox = control<QListView>(&main.window, QStringLiteral("rosterbox"));
    auto* dress = control<QPushButton>(&main.window, QStringLiteral("dress"));
    for (int row = 0;
         row < rosterbox->model()->rowCount() && main.session.game.roster.dressedCount < kDressed;
         ++row) {
        const int dressed = main.session.game.roster.dressedCount;
        const mur::bench::ActionTime time = ActionTimes::measure([&] {
            clickRow(rosterbox, row);
            click(dress);
        });
        times.add(main.session.game.roster.dressedCount > dressed
                      ? QStringLiteral("dress (row and Dress)")
                      : QStringLiteral("dress refused (an empty or injured player's row)"),
                  time);
    }
}

// In the Lines window: a dressed player put on each box of the shown situation, then fills of
// all situations and their undos.
void workLines(MainWindow& main, ActionTimes& times) {
    auto* lineedit = control<QPushButton>(&main.window, QStringLiteral("lineedit"));
    const int dressed = main.session.game.roster.dressedCount;
    inModalOpenedBy(lineedit, [&times, dressed](QWidget* lines) {
        auto* gamebox = control<QListView>(lines, QStringLiteral("gamebox"));
        for (int box = 0; box < mur::kLineBoxes; ++box) {
            auto* target = control<QLineEdit>(lines, QStringLiteral("roster_%1").arg(box));
            times.time(QStringLiteral("placement in the Lines window (row and box)"), [&] {
                clickRow(gamebox, box % dressed);
                click(target);
            });
        }
        auto* fill = control<QPushButton>(lines, QStringLiteral("linefill"));
        auto* undo = control<QAction>(lines, QStringLiteral("undo"));
        for (int run = 0; run < kFillsPerRound; ++run) {
            times.time(QStringLiteral("Fill lines (all situations)"), [fill] { click(fill); });
            times.time(QStringLiteral("undo of the fill (Edit menu entry)"),
                       [undo] { undo->trigger(); });
        }
    });
}

// The slot of the organisation's roster that holds the player called `name`.
std::optional<int> slotOf(const MainWindow& main, mur::Organisation organisation,
                          const mur::LeagueText& name) {
    const auto& slots = main.session.roster.record(main.session.chosenTeam, organisation).slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].occupied() && slots[slot].playerName == name) {
            return static_cast<int>(slot);
        }
    }
    return std::nullopt;
}

// The last player of the pro roster sent down to the farm and brought up again, the roster
// shown switched between them; the questions are answered Yes and a taken number is replaced.
void moveDownAndUp(MainWindow& main, ActionTimes& times) {
    auto* rosterbox = control<QListView>(&main.window, QStringLiteral("rosterbox"));
    const auto& pro = main.session.roster.record(main.session.chosenTeam, mur::Pro).slots;
    int row = static_cast<int>(pro.size()) - 1;
    while (row > 0 && !pro[static_cast<std::size_t>(row)].occupied()) {
        --row;
    }
    const mur::LeagueText name = pro[static_cast<std::size_t>(row)].playerName;
    times.time(QStringLiteral("move pro to farm (row and To farm)"), [&] {
        clickRow(rosterbox, row);
        click(control<QPushButton>(&main.window, QStringLiteral("tofarm")));
    });
    times.time(QStringLiteral("show the farm roster"),
               [&] { clickRadio(control<QRadioButton>(&main.window, QStringLiteral("org_1"))); });
    const std::optional<int> farmRow = slotOf(main, mur::Farm, name);
    if (!farmRow) {
        std::fprintf(stderr, "mur-gm-window-bench: the player did not reach the farm: %s\n",
                     main.prompt.lastMessage.c_str());
        std::exit(1);
    }
    times.time(QStringLiteral("move farm to pro (row and To pro)"), [&] {
        clickRow(rosterbox, *farmRow);
        click(control<QPushButton>(&main.window, QStringLiteral("topro")));
    });
    times.time(QStringLiteral("show the pro roster"),
               [&] { clickRadio(control<QRadioButton>(&main.window, QStringLiteral("org_0"))); });
    if (!slotOf(main, mur::Pro, name)) {
        std::fprintf(stderr, "mur-gm-window-bench: the player did not come back up: %s\n",
                     main.prompt.lastMessage.c_str());
        std::exit(1);
    }
}

bool timeRounds(const QString& folder, int rounds, ActionTimes& times) {
    MainWindow main(folder);
    if (!main.open()) {
        return false;
    }
    for (int round = 0; round < rounds; ++round) {
        chooseFirstTeam(main, times);
        dressTwenty(main, times);
        workLines(main, times);
        moveDownAndUp(main, times);
    }
    return true;
}

// In the statistics window: the first two teams chosen in turn, each with an arrow key and
// Enter, after a choice of each that is not timed and learns their sizes.
bool timeStatistics(const QString& folder, ActionTimes& times) {
    MainWindow main(folder);
    if (!main.open()) {
        return false;
    }
    const auto bytes = QFileInfo(QDir(folder).filePath(QStringLiteral("mur3.mur"))).size();
    auto* stats = control<QPushButton>(&main.window, QStringLiteral("stats"));
    inModalOpenedBy(stats, [&](QWidget* window) {
        auto* picker = control<QComboBox>(window, QStringLiteral("sklubbbox"));
        std::array<QString, 2> labels;
        for (int team = 0; team < 2; ++team) {
            picker->setCurrentIndex(team);
            QTest::keyClick(picker, Qt::Key_Return);
            labels[static_cast<std::size_t>(team)] =
                QStringLiteral("statistics team choice (%1 MB file, %2 players)")
                    .arg(bytes / 1'000'000)
                    .arg(main.session.stats.records[static_cast<std::size_t>(team)].players.size());
        }
        for (int choice = 0; choice < kStatisticsChoices; ++choice) {
            const int team = choice % 2;
            times.time(labels[static_cast<std::size_t>(team)], [picker, team] {
                QTest::keyClick(picker, team == 0 ? Qt::Key_Up : Qt::Key_Down);
                QTest::keyClick(picker, Qt::Key_Return);
            });
        }
    });
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc == 4 ? std::atoi(argv[3]) : 8;
    if (argc < 3 || argc > 4 || rounds < 1 || rounds > kMostRounds) {
        std::fprintf(stderr,
                     "usage: mur-gm-window-bench DEMO_LEAGUE BIG_STATISTICS_LEAGUE [ROUNDS, 1 to "
                     "%d]\n",
                     kMostRounds);
        return 2;
    }
    int qtArgc = 1;
    // What an exception that leaves a handler tells, which fails the run.
    mur::bench::AnsweringPrompt errors;
    mur::ui::ProgramApplication app(qtArgc, argv, errors);
    const QTemporaryDir temporary;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope,
                           temporary.filePath(QStringLiteral("settings")));
    }
    const QString demo = copyOf(QString::fromLocal8Bit(argv[1]), temporary, QStringLiteral("demo"));
    const QString big = copyOf(QString::fromLocal8Bit(argv[2]), temporary, QStringLiteral("big"));
    ActionTimes times;
    if (demo.isEmpty() || big.isEmpty() || !timeRounds(demo, rounds, times) ||
        !timeStatistics(big, times)) {
        std::fprintf(stderr, "mur-gm-window-bench: a league could not be opened\n");
        return 1;
    }
    if (errors.messages != 0) {
        std::fprintf(stderr, "mur-gm-window-bench: %s\n", errors.lastMessage.c_str());
        return 1;
    }
    std::printf(
        "Each action as the manager meets it, in ms, on the %s platform (goal: slowest "
        "<= %g ms):\n",
        qPrintable(QApplication::platformName()), kFrameMs);
    return times.report(kFrameMs) ? 0 : 1;
}
