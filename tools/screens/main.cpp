// Opens the real windows on a league folder, works them the way a manager would, and saves a
// picture of each into a folder. The league's files may change (a player is brought up), so
// give it a copy.  usage: mur-gm-screens LEAGUE_FOLDER OUTPUT_FOLDER
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <set>

#include "league/FileSystem.h"
#include "league/TextFields.h"
#include "session/Session.h"
#include "ui/DialogPrompt.h"
#include "ui/LeagueSettings.h"
#include "ui/ProgramStart.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmStatistics.h"
#include "ui/frmWelcome.h"

namespace {

// Each window is pictured at the size it first opens with, as the manager sees it.
void save(QWidget* window, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    // Indexed colours keep the pictures small enough for the repository.
    const QImage picture = window->grab().toImage().convertToFormat(
        QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

// Runs `action` on the modal window that the next call opens, once it shows.
void whenModalOpens(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            action(modal);
        } else {
            whenModalOpens(action);
        }
    });
}

template <typename T>
T* control(const QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
}

void choose(QComboBox* box, int row) {
    box->setCurrentIndex(row);
    Q_EMIT box->activated(row);
}

// The first farm slot of the chosen team whose player wears a number of the pro roster.
int farmSlotWithTakenNumber(const mur::Session& session) {
    std::set<int> proNumbers;
    for (const mur::RosterSlot& slot : session.roster.record(session.chosenTeam, mur::Pro).slots) {
        if (slot.occupied()) {
            proNumbers.insert(slot.jerseyNumber);
        }
    }
    const auto& farm = session.roster.record(session.chosenTeam, mur::Farm).slots;
    for (std::size_t i = 0; i < mur::league::kRosterSlots; ++i) {
        if (farm[i].occupied() && proNumbers.count(farm[i].jerseyNumber) == 1) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Main window with the team's pro roster and the simulator's 20 dressed players, then the Lines
// window with the simulator's lines.
void saveMainAndLines(mur::ui::frmMain& window, const QDir& output) {
    choose(control<QComboBox>(&window, QStringLiteral("klubbvalbox")), 0);
    control<QPushButton>(&window, QStringLiteral("VKS2Load"))->click();
    save(&window, output, QStringLiteral("main"));

    whenModalOpens([&output](QWidget* lines) {
        save(lines, output, QStringLiteral("lines"));
        control<QPushButton>(lines, QStringLiteral("exit"))->click();
    });
    control<QPushButton>(&window, QStringLiteral("lineedit"))->click();
}

// "Jersey# occupied!" for a farm player brought up whose number a pro player wears.
void saveNumberPicker(mur::ui::frmMain& window, const QDir& output) {
    control<QRadioButton>(&window, QStringLiteral("org_1"))->click();
    const int slot = farmSlotWithTakenNumber(window.session());
    if (slot < 0) {
        std::fprintf(stderr, "no farm player of the first team wears a pro number\n");
        return;
    }
    auto* rosterbox = control<QListView>(&window, QStringLiteral("rosterbox"));
    rosterbox->setCurrentIndex(rosterbox->model()->index(slot, 0));
    whenModalOpens([&output](QWidget* ask) {
        whenModalOpens([&output](QWidget* picker) {
            save(picker, output, QStringLiteral("number"));
            for (QPushButton* number : picker->findChildren<QPushButton*>()) {
                if (number->isEnabled()) {
                    number->click();
                    return;
                }
            }
        });
        control<QPushButton>(ask, QStringLiteral("yes"))->click();
    });
    control<QPushButton>(&window, QStringLiteral("topro"))->click();
}

// The welcome window as a start from the desktop that knows no league shows it; nothing is
// clicked, so the demo league is not made.
void saveWelcome(const QDir& output) {
    mur::ui::DialogPrompt prompt;
    mur::ui::frmWelcome welcome(mur::realFileSystem(), prompt, mur::ui::demoLeagueFolder());
    welcome.show();
    save(&welcome, output, QStringLiteral("welcome"));
}

void saveStatistics(mur::ui::frmMain& window, const QDir& output) {
    mur::ui::frmStatistics* statistics = window.statisticsWindow();
    statistics->show();
    choose(control<QComboBox>(statistics, QStringLiteral("sklubbbox")), 0);
    save(statistics, output, QStringLiteral("statistics"));
    statistics->hide();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mur-gm-screens LEAGUE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    mur::ui::DialogPrompt prompt;
    mur::ui::ProgramApplication app(argc, argv, prompt);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(output.path());
    saveWelcome(output);
    mur::ui::MainWindowStart start(argv[1], prompt);
    if (!start.open()) {
        return 1;
    }
    mur::ui::frmMain& window = start.window;
    saveMainAndLines(window, output);
    saveNumberPicker(window, output);
    saveStatistics(window, output);

    mur::ui::frmAbout about(&window);
    about.show();
    save(&about, output, QStringLiteral("about"));
    return 0;
}
