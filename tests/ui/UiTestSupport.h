#pragma once

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "session/Session.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"
#include "ui/DialogPrompt.h"
#include "ui/TypingClock.h"
#include "ui/frmMain.h"

namespace mur::test {

// Runs `action` on the next modal window once it is shown; window tests use it to answer
// message boxes and questions the way a user would, before the call that opens them.
void onNextModal(std::function<void(QWidget*)> action);

// Presses OK on the next message box and appends its text to `texts`.
void acceptNextMessage(QStringList* texts);

// Clicks the button called `buttonName` in the next modal window.
void clickInNextModal(const QString& buttonName);

// Presses OK on every message box shown while it lives and keeps their texts: a window test
// that expects no message, or several, never hangs on one.
class MessageCatcher {
public:
    MessageCatcher();
    // The texts caught since the last call.
    QStringList take();

private:
    void answer();

    QTimer timer_;
    QStringList texts_;
};

// What the status bar of the main window says, without the time before it; a status that does
// not begin with a time fails the test.
QString statusWithoutTime(const ui::frmMain& window);

// The rows of a list.
QStringList rows(const QAbstractItemView* list);

// Marks row `row` of a list with the mouse.
void clickRow(QAbstractItemView* list, int row);
// Row `row` of a list; a test that names a row the list lacks stops.
QModelIndex rowIndex(const QAbstractItemView* list, int row);
// The rows a list marks, in list order.
std::vector<int> markedRows(const QAbstractItemView* list);

// Chooses item `index` of a combo box as the user does.
void choose(QComboBox* box, int index);

// The child of `root` called `name`; fails the test when there is none.
template <typename T>
T* child(const QWidget* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no child called %s", qPrintable(name));
    }
    return found;
}

// What a warning box (Discard or Leave anyway against Cancel) showed.
struct SeenWarning {
    QString name;
    QString text;
    QString detail;
    bool cancelIsDefault = false;
};
// Presses `button` in the next warning box and keeps in `seen` what the box showed.
void answerNextWarning(QMessageBox::StandardButton button, SeenWarning* seen);

// A clock for the Lines window's typed numbers that stands still until the test moves it.
class ManualTypingClock : public ui::TypingClock {
public:
    std::int64_t nowMs() const override { return now_; }
    void setAlarm(int ms, std::function<void()> rang) override;
    void stopAlarm() override { due_.reset(); }
    // Moves the clock on by `ms`, ringing the alarm if its time comes.
    void advance(int ms);

private:
    std::int64_t now_ = 0;
    std::optional<std::int64_t> due_;
    std::function<void()> rang_;
};

// The main window over a session of the league in `folder`, not yet loaded. Its questions are
// answered by `answers`: recorded ones from `prompt` by default, or the real dialogs for the tests
// that go through them.
struct MainWindow {
    enum class Answers { Recorded, Dialogs };

    explicit MainWindow(const std::filesystem::path& folder, Answers answers = Answers::Recorded)
        : session(folder),
          window(session, answers == Answers::Recorded ? static_cast<UserPrompt&>(prompt)
                                                       : static_cast<UserPrompt&>(dialogs)) {
        dialogs.setOwner(&window);
        window.setTypingClock(clock);
    }

    template <typename T>
    T* child(const QString& name) {
        return test::child<T>(&window, name);
    }
    // Loads the window and shows it on the screen; false when the league cannot be loaded.
    bool open();
    // Chooses the team in `row` of the team picker, as a click does.
    void chooseTeam(int row);
    // Marks roster rows first..last in turn and presses "Dress" for each.
    void dressRows(int first, int last);
    const RosterRecord& roster(Organisation organisation) {
        return session.roster.record(session.chosenTeam, organisation);
    }

    Session session;
    RecordingPrompt prompt;
    ui::DialogPrompt dialogs;
    ManualTypingClock clock;  // the Lines window's, which must outlive it
    ui::frmMain window;
};

// The small league, changed by `shape` and written into its temporary folder.
struct WrittenLeague {
    explicit WrittenLeague(const std::function<void(SmallLeague&)>& shape);

    SmallLeague league;
};

// The main window over the small league, changed by `shape` and written, not yet loaded.
struct LeagueWindow : WrittenLeague, MainWindow {
    explicit LeagueWindow(const std::function<void(SmallLeague&)>& shape = {},
                          Answers answers = Answers::Recorded);
    // Loads the window, shows it and, given a row of the team picker, chooses that team; false
    // when the league cannot be loaded.
    bool open(std::optional<int> team = std::nullopt);
};

// The small league with Lakeside's full pro roster, and the main window over it.
struct LakesideWindow : LeagueWindow {
    LakesideWindow();
    // Shows the window and chooses Lakeside; false when the league cannot be loaded.
    bool open();
};

}  // namespace mur::test
