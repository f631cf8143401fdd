/*
 * Builds the main window, which holds the league menu, a command row with the team picker, the
 * roster frame and the main locker room, and passes every user action to one session call inside
 * act. The constructor registers redraw with the session's listeners, and redraw repaints only the
 * parts named by the Changes flags it receives. The Lines and Statistics windows are made on first
 * use, kept in lines_ and statistics_, and deleted when another league opens. load must run after
 * construction to open the first league, and closing the window first asks mayLeaveLeague.
 */
#include "ui/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "league/TeamChoice.h"
#include "league/UserPrompt.h"
#include "lines/GameHistory.h"
#include "lines/LineEditor.h"
#include "lines/LineFileActions.h"
#include "roster/RosterDisplay.h"
#include "session/SessionActions.h"
#include "session/WindowTitle.h"
#include "ui/Controls.h"
#include "ui/CountBoxes.h"
#include "ui/Fonts.h"
#include "ui/LeagueSettings.h"
#include "ui/LeagueText.h"
#include "ui/ListRows.h"
#include "ui/LockerRoomFrame.h"
#include "ui/PlayerListModel.h"
#include "ui/ScreenFit.h"
#include "ui/SpokenWidgets.h"
#include "ui/StoredPlacement.h"
#include "ui/TeamPicker.h"
#include "ui/frmAbout.h"
#include "ui/frmLines.h"
#include "ui/frmStatistics.h"

namespace mur::ui {

// CustomizeWindowHint shows only the decorations listed here: the title, the system menu, maximize
// and close. The menu is built first because buildMenu fills undo_ and the recent-league entries,
// which the rest of the window uses.
frmMain::frmMain(Session& session, UserPrompt& prompt, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      session_(session),
      prompt_(&prompt) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("MUR-GM"));
    setFont(windowFont());
    buildMenu();

    auto* central = new QWidget(this);
    // The scratch button sits in the locker frame's extra area, next to the list it works on.
    locker_ = new LockerRoomFrame(LockerRoomWindow::Main, QStringLiteral("Label3"),
                                  QStringLiteral("Label4"), central);
    scratch_ = makeButton(QStringLiteral("scratch"), tr("S&cratch"), locker_);
    scratch_->setToolTip(tr("Take the marked player out of the locker room (Delete)"));
    locker_->extraArea()->addWidget(scratch_);

    auto* frames = new QHBoxLayout;
    frames->addWidget(buildRosterFrame());
    frames->addWidget(locker_);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildTopRow());
    layout->addLayout(frames);
    setCentralWidget(central);
    // orderTabStops runs only after every widget it chains exists, which includes the command row,
    // the roster frame and the locker room.
    orderTabStops();
    status_ = makeStatusLine(QStringLiteral("status"), tr("Status"), statusBar());
    // The stretch factor 1 lets the status line take the whole width of the status bar.
    statusBar()->addWidget(status_, 1);

    connect(scratch_, &QPushButton::clicked, this, &frmMain::scratch_click);
    // Delete acts on the marked row as the button does, never on a current row left behind by a
    // rebuild.
    auto* scratchKey = new QShortcut(QKeySequence::Delete, locker_->gamebox(), nullptr, nullptr,
                                     Qt::WidgetShortcut);
    connect(scratchKey, &QShortcut::activated, this, &frmMain::scratch_click);
    // This filter, together with the one on rosterbox_, lets eventFilter give a current row to a
    // list entered by the keyboard.
    locker_->gamebox()->installEventFilter(this);
    connect(locker_, &LockerRoomFrame::rowMarked, this, &frmMain::gamebox_click);
    connect(locker_, &LockerRoomFrame::positionChosen, this, &frmMain::position_click);

    // The listener passes along exactly the Changes flags the session reports. The registration is
    // held in changes_ for the window's lifetime.
    changes_ = session_.listeners.listen([this](Changes changes) { redraw(changes); });
}

// The Lines window stops the typing clock's alarm as it goes, so it goes before the clock.
frmMain::~frmMain() {
    // Deleting a null pointer does nothing, so this is harmless when the Lines window was never
    // opened.
    delete lines_;
}

// fillRecentLeagues runs once here so that the submenu's enabled state is right from the start. It
// runs again on aboutToShow, so the list matches the stored entries each time it opens.
void frmMain::buildMenu() {
    QMenu* league = menuBar()->addMenu(tr("&League"));
    league->setObjectName(QStringLiteral("mnLeague"));
    QAction* open = league->addAction(tr("&Open league folder…"));
    open->setObjectName(QStringLiteral("mnOpenLeague"));
    open->setShortcut(QKeySequence::Open);
    mnRecent_ = league->addMenu(tr("&Recent leagues"));
    mnRecent_->setObjectName(QStringLiteral("mnRecent"));
    league->addSeparator();
    QAction* exit = league->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Alt+E belongs to the Edit Lines button.
    QMenu* edit = menuBar()->addMenu(tr("Ed&it"));
    edit->setObjectName(QStringLiteral("mnEdit"));
    // These entries are refreshed by showUndoEntries from redraw, and they trigger the same core
    // calls as the Lines window's entries.
    undo_ = addUndoEntries(edit, QStringLiteral("mnUndo"), QStringLiteral("mnRedo"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnHelp"));
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("mnAbout"));

    connect(open, &QAction::triggered, this, &frmMain::mnOpenLeague_click);
    connect(mnRecent_, &QMenu::aboutToShow, this, &frmMain::fillRecentLeagues);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(about, &QAction::triggered, this, &frmMain::mnAbout_click);
    connect(undo_.undo, &QAction::triggered, this, &frmMain::mnUndo_click);
    connect(undo_.redo, &QAction::triggered, this, &frmMain::mnRedo_click);
    fillRecentLeagues();
}

// commands_ keeps the four buttons in row order because orderTabStops puts them last in the tab
// chain.
QWidget* frmMain::buildTopRow() {
    auto* row = new QWidget(this);
    auto* lineedit = makeButton(QStringLiteral("lineedit"), tr("&Edit Lines"), row);
    auto* stats = makeButton(QStringLiteral("stats"), tr("&Statistics"), row);
    auto* loadlines = makeButton(QStringLiteral("loadlines"), tr("Load &Disk"), row);
    auto* vks2 = makeButton(QStringLiteral("VKS2Load"), tr("Load &VKS2"), row);
    loadlines->setToolTip(tr("Load the team's line file"));
    vks2->setToolTip(tr("Take over the simulator's lines"));
    commands_ = {lineedit, stats, loadlines, vks2};

    auto* frame4 = new QGroupBox(tr("&Team name"), row);
    frame4->setObjectName(QStringLiteral("Frame4"));
    klubbvalbox_ = new TeamPicker(frame4);
    klubbvalbox_->setObjectName(QStringLiteral("klubbvalbox"));
    klubbvalbox_->setAccessibleName(tr("Team"));
    // The minimum contents length keeps the picker 14 characters wide even when it is empty.
    klubbvalbox_->setMinimumContentsLength(14);
    (new QHBoxLayout(frame4))->addWidget(klubbvalbox_);

    auto* image = new QLabel(row);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(QPixmap(QStringLiteral(":/mur-gm.png")));
    image->setAccessibleName(tr("MUR-GM emblem"));

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {lineedit, stats, loadlines, vks2}) {
        layout->addWidget(button);
    }
    layout->addWidget(frame4);
    layout->addStretch();
    layout->addWidget(image);

    connect(lineedit, &QPushButton::clicked, this, &frmMain::lineedit_click);
    connect(stats, &QPushButton::clicked, this, &frmMain::stats_click);
    connect(loadlines, &QPushButton::clicked, this, &frmMain::loadlines_click);
    connect(vks2, &QPushButton::clicked, this, &frmMain::VKS2Load_click);
    // chosen switches teams through chooseTeam and may prompt. browsed only reports through the
    // status, without changing the chosen team.
    connect(klubbvalbox_, &TeamPicker::chosen, this, &frmMain::klubbvalbox_click);
    connect(klubbvalbox_, &TeamPicker::browsed, this, &frmMain::klubbvalbox_browse);
    return row;
}

// The coach and rating boxes only show values: they are read-only, skipped by focus, and given the
// Button colour as background.
QWidget* frmMain::buildRosterFrame() {
    auto* frame = new QGroupBox(tr("Roster"), this);
    frame->setObjectName(QStringLiteral("Frame1"));

    auto* coachLabel = makeLabel(QStringLiteral("Label2"), tr("Coach:"), frame);
    coach_ = new QLineEdit(frame);
    readAsValue(coach_);
    coach_->setObjectName(QStringLiteral("coach"));
    coach_->setAccessibleName(tr("Coach"));
    coach_->setReadOnly(true);
    coach_->setFocusPolicy(Qt::NoFocus);
    // The minimum width is half the advance of 22 'M' glyphs, about eleven wide letters in the
    // box's own font.
    coach_->setMinimumWidth(QFontMetrics(coach_->font()).horizontalAdvance(QString(22, u'M')) / 2);
    coachrating_ = makeCountBox(QStringLiteral("coachrating"), tr("Coach rating"), frame);
    for (QLineEdit* box : {coach_, coachrating_}) {
        QPalette grey = box->palette();
        grey.setColor(QPalette::Base, palette().color(QPalette::Button));
        box->setPalette(grey);
    }
    coachLabel->setBuddy(coach_);

    org_[index(Pro)] = new QRadioButton(tr("Pr&o"), frame);
    org_[index(Farm)] = new QRadioButton(tr("F&arm"), frame);
    // Pro is checked only until the first renderRoster, which then checks the organisation the
    // roster view shows.
    org_[index(Pro)]->setChecked(true);
    tofarm_ = makeButton(QStringLiteral("tofarm"), tr("To &farm"), frame);
    topro_ = makeButton(QStringLiteral("topro"), tr("To &pro"), frame);
    tofarm_->setToolTip(tr("Send down marked pro team player to the farm"));
    topro_->setToolTip(tr("Bring up marked farm team player to the pro"));
    auto* playersLabel = makeLabel(QStringLiteral("Team"), tr("Players:"), frame);
    antal_ = makeCountBox(QStringLiteral("antal"), tr("Players on the roster"), frame);
    dress_ = makeButton(QStringLiteral("dress"), tr("D&ress"), frame);
    dress_->setToolTip(
        tr("Put the marked pro player into the locker room (Enter or a "
           "double-click on his row)"));

    auto* coachRow = new QHBoxLayout;
    coachRow->addWidget(coachLabel);
    coachRow->addWidget(coach_, 1);
    coachRow->addWidget(coachrating_);
    coachRow->addSpacing(24);
    coachRow->addWidget(playersLabel);
    coachRow->addWidget(antal_);
    auto* actionRow = new QHBoxLayout;
    for (const Organisation organisation : {Pro, Farm}) {
        QRadioButton* button = org_[index(organisation)];
        // index() gives the object names org_0 and org_1, and the lambda keeps its own copy of
        // organisation for org_click.
        button->setObjectName(QStringLiteral("org_%1").arg(index(organisation)));
        button->setAccessibleName(organisation == Pro ? tr("Show the pro roster")
                                                      : tr("Show the farm roster"));
        actionRow->addWidget(button);
        connect(button, &QRadioButton::clicked, this,
                [this, organisation] { org_click(organisation); });
    }
    actionRow->addSpacing(16);
    actionRow->addWidget(tofarm_);
    actionRow->addWidget(topro_);
    actionRow->addStretch();
    actionRow->addWidget(dress_);
    auto* controls = new QVBoxLayout;
    controls->addLayout(coachRow);
    controls->addLayout(actionRow);

    auto* header = makeRosterHeader(QStringLiteral("Label1"), frame);
    rosterbox_ = makeListView(QStringLiteral("rosterbox"), tr("Roster"), 82, 25, frame);
    // The model shows rows in the warning colour and the disabled text colour. It is parented to
    // rosterbox_, so it is deleted with the list.
    rosterRows_ = new PlayerListModel(
        warningColour(rosterbox_->palette()),
        rosterbox_->palette().color(QPalette::Disabled, QPalette::Text), rosterbox_);
    rosterbox_->setModel(rosterRows_);
    // Shift and Ctrl mark several players, whom "Dress" dresses at once.
    rosterbox_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rosterbox_->installEventFilter(this);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(controls);
    layout->addWidget(header);
    layout->addWidget(rosterbox_, 1);

    connect(tofarm_, &QPushButton::clicked, this, &frmMain::tofarm_click);
    connect(topro_, &QPushButton::clicked, this, &frmMain::topro_click);
    connect(dress_, &QPushButton::clicked, this, &frmMain::dress_click);
    // Every change of the selection is sent to the core as roster marks, except while renderRoster
    // draws them.
    connect(rosterbox_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmMain::rosterbox_selectionChanged);
    // Enter, or a double-click (whose first click marks the row), dresses the marked players.
    connect(rosterbox_, &QListView::activated, this, &frmMain::dress_click);
    return frame;
}

// Tab follows the reading order: the team, the roster frame from its list to "Dress", the
// locker room, then the command row.
void frmMain::orderTabStops() {
    // setTabOrder(a, b) puts b right after a. The chain first goes Pro, tofarm; the two calls
    // below then put Farm between them. The commands follow scratch_, because previous still holds
    // scratch_ when the loop ends.
    const std::array<QWidget*, 9> stops = {
        klubbvalbox_, rosterbox_,         org_[index(Pro)],    tofarm_, topro_,
        dress_,       locker_->gamebox(), locker_->position(), scratch_};
    QWidget* previous = nullptr;
    for (QWidget* stop : stops) {
        if (previous != nullptr) {
            setTabOrder(previous, stop);
        }
        previous = stop;
    }
    setTabOrder(org_[index(Pro)], org_[index(Farm)]);
    setTabOrder(org_[index(Farm)], tofarm_);
    // This continues the chain from scratch_: lineedit, stats, loadlines, then VKS2Load.
    for (QPushButton* command : commands_) {
        setTabOrder(previous, command);
        previous = command;
    }
}

// If openLeague fails, nothing is shown and the caller gets false. The stored placement is used
// when restoreMainWindowPlacement succeeds; otherwise the window is fitted on the screen.
bool frmMain::load() {
    if (!openLeague(session_, *prompt_)) {
        return false;
    }
    showLeague();
    redraw(Changes::all());
    if (!restoreMainWindowPlacement(this)) {
        fitOnScreen(this);
    }
    klubbvalbox_->setFocus();
    return true;
}

// The team list is refilled from the session's directory. The recent list is stored, and the menu
// rebuilt, only when recentLeaguesAfterOpening returns a new list.
void frmMain::showLeague() {
    const QStringList names = fromLeagueTexts(teamPickerNames(session_.directory));
    klubbvalbox_->clear();
    klubbvalbox_->addItems(names);
    klubbvalbox_->showChosen(-1);
    if (const auto recent =
            recentLeaguesAfterOpening(session_.fs, recentLeagues(), session_.leagueFolder)) {
        storeRecentLeagues(*recent);
        fillRecentLeagues();
    }
}

void frmMain::openLeagueFolder(const std::filesystem::path& folder) {
    bool opened = false;
    // opened is set inside the lambda so that the windows can be dropped after act has finished.
    act(session_, [&] { opened = openAnotherLeague(session_, *prompt_, folder); });
    if (!opened) {
        return;
    }
    // The windows of the old league go with it.
    delete lines_;
    lines_ = nullptr;
    delete statistics_;
    statistics_ = nullptr;
    showLeague();
}

void frmMain::mnUndo_click() {
    act(session_, [this] { undoGameChange(session_); });
}

void frmMain::mnRedo_click() {
    act(session_, [this] { redoGameChange(session_); });
}

void frmMain::mnOpenLeague_click() {
    // A chooser set in chooseFolder_ takes the place of the folder dialog. An empty result, such
    // as a cancel, opens nothing.
    const FolderChooser chooser = chooseFolder_ ? chooseFolder_ : dialogFolderChooser(this);
    if (const auto folder = chooser(folderQuestionStart(recentLeagues(), session_.leagueFolder))) {
        openLeagueFolder(*folder);
    }
}

// The submenu is rebuilt from scratch, with entries named mnRecent_0, mnRecent_1 and on. Each
// action keeps its own copy of its folder, and the submenu is disabled when there are no entries.
void frmMain::fillRecentLeagues() {
    mnRecent_->clear();
    const std::vector<RecentLeagueEntry> entries =
        recentLeagueEntries(session_.fs, recentLeagues(), homeFolder());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* action = mnRecent_->addAction(QString::fromStdString(entries[i].text));
        action->setObjectName(QStringLiteral("mnRecent_%1").arg(i));
        connect(action, &QAction::triggered, this,
                [this, folder = entries[i].folder] { mnRecent_click(folder); });
    }
    mnRecent_->setEnabled(!entries.empty());
}

// When the choice holds a folder, that league opens. Otherwise, when it holds a new recent list,
// the list is stored and the menu refilled. With neither, nothing changes.
void frmMain::mnRecent_click(const std::filesystem::path& folder) {
    const RecentLeagueChoice choice =
        chooseRecentLeague(session_.fs, *prompt_, recentLeagues(), folder, homeFolder());
    if (choice.open) {
        openLeagueFolder(*choice.open);
    } else if (choice.recent) {
        storeRecentLeagues(*choice.recent);
        fillRecentLeagues();
    }
}

// Each flag is checked on its own, so Changes holding only Status redraws just the status line.
// Changes::all redraws everything.
void frmMain::redraw(Changes changes) {
    if (changes.has(Change::Roster)) {
        renderRoster();
    }
    if (changes.has(Change::Game)) {
        locker_->render(session_.game.lockerRoom);
    }
    // A move names itself in the entries, a change of the game or the lines its step.
    if (changes.hasAny(Change::Roster | Change::Game | Change::Lines)) {
        showUndoEntries(undo_, session_);
    }
    if (changes.has(Change::Status)) {
        showStatus();
    }
}

void frmMain::showStatus() {
    showStatusLine(status_, QString::fromStdString(session_.status.line()));
}

// drawingMarks_ stays true while the rows and marks are drawn, so the selectionChanged signals
// they cause return early. QScopedValueRollback restores the old value when the block ends.
void frmMain::renderRoster() {
    const RosterView& view = session_.roster.view;
    setWindowTitle(QString::fromStdString(mainWindowTitle(session_, homeFolder())));
    {
        // The list's own view follows the marks; the core is not told them back.
        const QScopedValueRollback<bool> drawing(drawingMarks_, true);
        rosterRows_->showRows(view.rows, view.meanings);
        showMarks(rosterbox_, view.markedRows);
    }
    antal_->setText(QString::fromStdString(view.playerCount));
    coach_->setText(fromLeagueText(view.coach));
    coachrating_->setText(QString::fromStdString(view.coachRating));
    // The organisation radios are exclusive, so checking the shown one clears the other.
    org_[index(view.shownOrganisation)]->setChecked(true);
    klubbvalbox_->showChosen(session_.chosenTeam);
    tofarm_->setEnabled(view.toFarmEnabled);
    topro_->setEnabled(view.toProEnabled);
}

// selectedRows comes in no guaranteed order, so the rows are sorted before they go to the core.
// For example, marking row 5 and then row 2 sends {2, 5}.
void frmMain::rosterbox_selectionChanged() {
    if (drawingMarks_) {
        return;
    }
    std::vector<int> rows;
    for (const QModelIndex& index : rosterbox_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    act(session_, Change::Roster, [&] { markRosterRows(session_, rows); });
}

// A list reached by the keyboard marks its current row, so that "Dress" and "Scratch" act on
// the row the manager sees.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QListView*>(watched);
    if (list != nullptr && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
        !list->selectionModel()->hasSelection() && list->model()->rowCount() > 0) {
        list->setCurrentIndex(list->model()->index(std::max(list->currentIndex().row(), 0), 0));
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::klubbvalbox_click(int row) {
    // The team switch may prompt, for example about the current team, so prompt_ is passed, and
    // the roster is redrawn afterwards.
    act(session_, Change::Roster, [&] { chooseTeam(session_, *prompt_, row); });
}

void frmMain::klubbvalbox_browse(int row) {
    // Browsing only updates the status from the directory entry under the cursor.
    act(session_,
        [&] { browseTeam(session_.status, session_.directory, row, session_.chosenTeam); });
}

void frmMain::org_click(Organisation organisation) {
    act(session_, Change::Roster, [&] { showOrganisation(session_, organisation); });
}

// mayEditLines can refuse, and then no window is made. Once made, the Lines window is kept and
// shown again modally on later clicks.
void frmMain::lineedit_click() {
    if (!mayEditLines(session_, *prompt_)) {
        return;
    }
    if (lines_ == nullptr) {
        lines_ = new frmLines(session_, *prompt_, *typingClock_, this);
    }
    // Lines loaded since the window was last shown are drawn without a click on a situation.
    act(session_, [this] { chooseSituation(session_, session_.game.lines.currentSituation); });
    lines_->exec();
}

// The team picker is filled once, when the window is made. After another league opens, statistics_
// is null again, so the list is rebuilt for that league.
frmStatistics* frmMain::statisticsWindow() {
    if (statistics_ == nullptr) {
        statistics_ = new frmStatistics(session_, *prompt_, this);
        statistics_->fillTeamPicker(fromLeagueTexts(teamPickerNames(session_.directory)));
    }
    return statistics_;
}

// Each action in the statistics window is told on its own, so that window draws it at once.
void frmMain::stats_click() {
    statisticsWindow()->exec();
}

void frmMain::mnAbout_click() {
    frmAbout about(this);
    about.exec();
}

// Closing can be refused by mayLeaveLeague, which leaves the event ignored. The other top-level
// windows close in reverse order of the list. The placement is stored only when the window is not
// minimized.
void frmMain::closeEvent(QCloseEvent* event) {
    if (!mayLeaveLeague(session_, *prompt_)) {
        event->ignore();
        return;
    }
    // Every other window goes with the main window, the most recently made first.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it != this) {
            (*it)->close();
        }
    }
    if (!isMinimized()) {
        storeMainWindowPlacement(this);
    }
    event->accept();
}

}  // namespace mur::ui
