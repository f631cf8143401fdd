#pragma once

#include <QMainWindow>
#include <array>

#include "session/LeagueFolders.h"
#include "session/Session.h"
#include "ui/TypingClock.h"
#include "ui/UndoEntries.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QListView;
class QPushButton;
class QRadioButton;

namespace mur::ui {

class LockerRoomFrame;
class PlayerListModel;
class TeamPicker;
class frmLines;
class frmStatistics;

// The main window: team choice, the roster of the organisation shown and the locker room.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The windows ask the manager their questions through `prompt`: modal dialogs in the program,
    // recorded answers in tests.
    frmMain(Session& session, UserPrompt& prompt, QWidget* parent = nullptr);
    ~frmMain() override;

    // Builds the team list; false when the pro league file is unusable and the tool must end.
    bool load();

    Session& session() { return session_; }
    // The statistics window, made at its first use: the first screen does not need it.
    frmStatistics* statisticsWindow();
    frmLines* linesWindow() const { return lines_; }

    // Opens the league in `folder` in place of the open one, as a start there would.
    void openLeagueFolder(const std::filesystem::path& folder);
    // How "Open league folder…" asks for the folder: a folder chooser window unless a test
    // answers instead.
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
    // The clock the Lines window times typed jersey numbers by: the steady clock unless a test
    // moves one of its own, which it sets before the window first opens and keeps while it lives.
    void setTypingClock(TypingClock& clock) { typingClock_ = &clock; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    QWidget* buildTopRow();
    QWidget* buildRosterFrame();
    void orderTabStops();
    // Draws again what `changes` changed; every part of the window when told of all.
    void redraw(Changes changes);
    void renderRoster();
    void showStatus();
    void showLeague();
    void fillRecentLeagues();

    void klubbvalbox_click(int row);
    void klubbvalbox_browse(int row);
    void org_click(Organisation organisation);
    void lineedit_click();
    void stats_click();
    void mnAbout_click();
    void mnOpenLeague_click();
    void mnUndo_click();
    void mnRedo_click();
    void mnRecent_click(const std::filesystem::path& folder);
    void dress_click();
    void scratch_click();
    void position_click(int code);
    void gamebox_click(int row);
    void rosterbox_selectionChanged();
    void tofarm_click();
    void topro_click();
    void loadlines_click();
    void VKS2Load_click();

    Session& session_;
    UserPrompt* prompt_;
    TeamPicker* klubbvalbox_ = nullptr;
    LockerRoomFrame* locker_ = nullptr;
    QLabel* status_ = nullptr;
    QListView* rosterbox_ = nullptr;
    PlayerListModel* rosterRows_ = nullptr;
    bool drawingMarks_ = false;  // the roster list's marks are drawn from the core
    QLineEdit* coach_ = nullptr;
    QLineEdit* coachrating_ = nullptr;
    QLineEdit* antal_ = nullptr;
    std::array<QRadioButton*, 2> org_{};
    QPushButton* tofarm_ = nullptr;
    QPushButton* topro_ = nullptr;
    QPushButton* dress_ = nullptr;
    QPushButton* scratch_ = nullptr;
    std::array<QPushButton*, 4> commands_{};  // Edit Lines, Statistics, Load Disk, Load VKS2
    frmStatistics* statistics_ = nullptr;
    frmLines* lines_ = nullptr;
    QMenu* mnRecent_ = nullptr;
    UndoEntries undo_;
    FolderChooser chooseFolder_;
    SteadyTypingClock steadyClock_;
    TypingClock* typingClock_ = &steadyClock_;
    ChangeListeners::Subscription changes_;
};

}  // namespace mur::ui
