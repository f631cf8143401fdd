/*
 * Helpers that let window tests act as a user: answering modal windows, reading and marking list
 * rows, choosing combo items, reading the status line and moving a typing clock by hand. A modal
 * window blocks in its own event loop, so each answer is a timer callback queued before the call
 * that opens the window; it looks for the active modal widget until one appears. The fixtures
 * build in order: the small league is shaped and written, the main window is made over its folder,
 * then loaded and shown, and optionally a team is chosen.
 */
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "support/TempFolder.h"
#include "ui/LeagueText.h"

namespace mur::test {
namespace {

// Each window test process keeps the settings the windows write (placement, recent leagues) in
// a folder of its own: never in the user's, nor where test processes running beside it write.
// The program names its settings by organisation and application, which means the native
// format, so both formats are sent to the folder.
void keepSettingsInATemporaryFolder() {
    // Static, so the folder lasts until the process ends, as long as any settings written into it.
    static const TempFolder folder;
    // Test mode points QStandardPaths at test locations, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, ui::fromPath(folder.path()));
    }
}
// Runs once the QCoreApplication exists, before any test makes a window.
Q_COREAPP_STARTUP_FUNCTION(keepSettingsInATemporaryFolder)

void waitForModal(std::function<void(QWidget*)> action, int triesLeft) {
    // Checks every 10 ms; each miss queues a fresh check and moves the action along to it.
    QTimer::singleShot(10, [action = std::move(action), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
        } else if (triesLeft > 0) {
            waitForModal(std::move(action), triesLeft - 1);
        } else {
            // Gives up with a warning, not a failure, and the action never runs.
            qWarning("no modal window was shown");
        }
    });
}

}  // namespace

void onNextModal(std::function<void(QWidget*)> action) {
    // 500 retries after the first check, about five seconds in all.
    waitForModal(std::move(action), 500);
}

void acceptNextMessage(QStringList* texts) {
    // `texts` must outlive the box; a modal window that is no message box is left open.
    onNextModal([texts](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            qWarning("expected a message box, got %s", qPrintable(modal->objectName()));
            return;
        }
        texts->append(box->text());
        box->button(QMessageBox::Ok)->click();
    });
}

void clickInNextModal(const QString& buttonName) {
    onNextModal([buttonName](QWidget* modal) {
        auto* button = modal->findChild<QAbstractButton*>(buttonName);
        if (button == nullptr) {
            qWarning("no button %s in %s", qPrintable(buttonName), qPrintable(modal->objectName()));
            return;
        }
        button->click();
    });
}

MessageCatcher::MessageCatcher() {
    timer_.setInterval(5);
    // Checks every 5 ms, also inside a modal window's event loop, for as long as the catcher
    // lives, since the timer is a member.
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
}

QStringList MessageCatcher::take() {
    // Leaves the list empty for the next call.
    return std::exchange(texts_, {});
}

void MessageCatcher::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
        texts_.append(box->text());
        box->button(QMessageBox::Ok)->click();
    }
}

void ManualTypingClock::setAlarm(int ms, std::function<void()> rang) {
    // One alarm at a time: a new one replaces any earlier.
    due_ = now_ + ms;
    rang_ = std::move(rang);
}

void ManualTypingClock::advance(int ms) {
    now_ += ms;
    // The alarm is cleared before it rings, so rang_ may set a new one. Example: at 0,
    // setAlarm(300); advance(200) rings nothing, then advance(100) reaches 300 and rings.
    if (due_ && *due_ <= now_) {
        due_.reset();
        rang_();
    }
}

QString statusWithoutTime(const ui::frmMain& window) {
    // Example: "12:03:45  Wrote lines" gives "Wrote lines"; exactly two spaces must follow the
    // time.
    static const QRegularExpression timeFirst(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  (.*)$"));
    const QString status = child<QLabel>(&window, QStringLiteral("status"))->text();
    const QRegularExpressionMatch match = timeFirst.match(status);
    if (!match.hasMatch()) {
        qWarning("the status \"%s\" does not begin with the time", qPrintable(status));
        return status;
    }
    return match.captured(1);
}

QStringList rows(const QAbstractItemView* list) {
    QStringList texts;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        texts.append(list->model()->index(i, 0).data().toString());
    }
    return texts;
}

QModelIndex rowIndex(const QAbstractItemView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid()) {
        qFatal("%s has no row %d", qPrintable(list->objectName()), row);
    }
    return index;
}

std::vector<int> markedRows(const QAbstractItemView* list) {
    std::vector<int> marked;
    for (const QModelIndex& index : list->selectionModel()->selectedRows()) {
        marked.push_back(index.row());
    }
    // selectedRows follows the order of selection, so sorting gives list order.
    std::sort(marked.begin(), marked.end());
    return marked;
}

void clickRow(QAbstractItemView* list, int row) {
    const QModelIndex index = rowIndex(list, row);
    // Scrolling first keeps the row's rectangle inside the viewport, where the click must land.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    // setCurrentIndex never emits activated, which only a user's choice sends, so it is emitted
    // here as well.
    Q_EMIT box->activated(index);
}

void answerNextWarning(QMessageBox::StandardButton button, SeenWarning* seen) {
    onNextModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            qWarning("expected a warning box, got %s", qPrintable(modal->objectName()));
            return;
        }
        *seen = {box->objectName(), box->text(), box->informativeText(),
                 box->defaultButton() == box->button(QMessageBox::Cancel)};
        // The box's fields are copied before the click closes it.
        box->button(button)->click();
    });
}

bool MainWindow::open() {
    if (!window.load()) {
        return false;
    }
    window.show();
    // False if the window is not exposed within QTest's default wait.
    return QTest::qWaitForWindowExposed(&window);
}

void MainWindow::chooseTeam(int row) {
    choose(child<QComboBox>("klubbvalbox"), row);
}

void MainWindow::dressRows(int first, int last) {
    // Both ends are included; each row is clicked and then dressed before the next.
    for (int row = first; row <= last; ++row) {
        clickRow(child<QListView>("rosterbox"), row);
        child<QPushButton>("dress")->click();
    }
}

WrittenLeague::WrittenLeague(const std::function<void(SmallLeague&)>& shape) {
    // An empty `shape` leaves the league as built; files are written only after shaping.
    if (shape) {
        shape(league);
    }
    league.writeFiles();
}

LeagueWindow::LeagueWindow(const std::function<void(SmallLeague&)>& shape, Answers answers)
    : WrittenLeague(shape), MainWindow(league.folder.path(), answers) {}

bool LeagueWindow::open(std::optional<int> team) {
    if (!MainWindow::open()) {
        return false;
    }
    if (team) {
        chooseTeam(*team);
    }
    return true;
}

LakesideWindow::LakesideWindow() : LeagueWindow(&SmallLeague::fillLakeside) {}

bool LakesideWindow::open() {
    // Row 1 of the team picker is Lakeside in the small league.
    return LeagueWindow::open(1);
}

}  // namespace mur::test
