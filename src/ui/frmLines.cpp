/*
 * The Lines window for the current game: the locker room beside the line check, and below them the
 * game-situation choices and a grid of line boxes with the starting goalie's box. Every user
 * action goes through act() on the session, and the window redraws from the session when its
 * change listener reports which kinds of state changed, only while visible. A full redraw follows
 * each show. The event filter sends each box's keys, mouse and drag events to the input handlers,
 * and dropTarget_ and the typed box feed the boxes' tints in renderBoxes.
 */
#include "ui/frmLines.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "lines/Dressing.h"
#include "lines/LineCheck.h"
#include "lines/LineEditor.h"
#include "lines/LineFileActions.h"
#include "lines/LineKeyboard.h"
#include "lines/LinePlaces.h"
#include "lines/LockerRoom.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/LeagueText.h"
#include "ui/ListRows.h"
#include "ui/LockerRoomFrame.h"
#include "ui/ScreenFit.h"
#include "ui/SpokenWidgets.h"
#include "ui/TypingClock.h"

namespace mur::ui {

// situation is used directly as an index into kSituationCaptions, so it must lie between 0 and
// kSituations - 1.
QString situationCaption(int situation) {
    return QString::fromLatin1(kSituationCaptions[static_cast<std::size_t>(situation)]);
}

namespace {

// White with black text where a player can go, the button face where the situation has no
// place. The box with the keyboard focus is tinted blue so that it can be seen in any style, and
// a box that would take the drop under the pointer green, so that it differs from the focus.
void paintNameBox(QLineEdit* box, bool enabled, bool focused, bool takesDrop) {
    QPalette palette = box->palette();
    // Checked in order, so a greyed box never shows a tint and a drop target outranks the focus: a
    // focused box under a drag is tinted green.
    const QColor base = !enabled    ? QApplication::palette().color(QPalette::Button)
                        : takesDrop ? QColor(0xc8, 0xf0, 0xc8)
                        : focused   ? QColor(0xcc, 0xe4, 0xff)
                                    : QColor(Qt::white);
    palette.setColor(QPalette::Base, base);
    // The text stays black on every background, so a name stays readable on each tint.
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    box->setEnabled(enabled);
    // A greyed box leaves a drag to the area around it, which says why it is refused.
    box->setAcceptDrops(enabled);
}

// True for the four drag-and-drop event types, the ones the lines area hands on.
bool isDragEvent(const QEvent& event) {
    const QEvent::Type type = event.type();
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::DragLeave ||
           type == QEvent::Drop;
}

}  // namespace

frmLines::frmLines(Session& session, UserPrompt& prompt, TypingClock& clock, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      prompt_(prompt),
      clock_(clock) {
    setObjectName(QStringLiteral("frmLines"));
    setWindowTitle(tr("Lines"));
    setFont(windowFont());
    // The locker room frame for this window, whose marks and positions belong to
    // LockerRoomWindow::Lines.
    locker_ = new LockerRoomFrame(LockerRoomWindow::Lines, QStringLiteral("Label8"),
                                  QStringLiteral("Label7"), this);
    locker_->enableDragAndDrop();

    // The locker room beside the check, the situations and the lines beneath both: so the
    // twenty dressed players and every box are in sight at once on a 1280x720 screen, and a
    // drag never has to scroll.
    locker_->gamebox()->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* top = new QHBoxLayout;
    top->addWidget(locker_);
    top->addWidget(buildCheck(), 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildSituations());
    bottom->addWidget(buildLines(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(buildMenu());
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    // Fitted after every part is laid out, so the whole window is measured.
    fitOnScreen(this);

    connect(locker_, &LockerRoomFrame::rowMarked, this, &frmLines::gamebox_click);
    connect(locker_, &LockerRoomFrame::positionChosen, this, &frmLines::position_click);
    connect(locker_, &LockerRoomFrame::boxDropped, this, &frmLines::gamebox_boxDropped);
    // From here any click or other key places a typed number first.
    watchForOtherInput();
    // A hidden window is drawn whole when it is shown again.
    changes_ = session_.listeners.listen([this](Changes changes) {
        if (isVisible()) {
            redraw(changes);
        }
    });
}

// The clock outlives the window: its alarm must not call a window that is gone.
frmLines::~frmLines() {
    clock_.stopAlarm();
}

QWidget* frmLines::buildSituations() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("situations"));
    row->setAccessibleName(tr("Game situation"));
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(row);
    // Situation s gets radio button id s, a mark label and the shortcut Alt+(s+1): Qt::Key_1 + s
    // gives Alt+1 for s = 0 and Alt+6 for s = 5.
    for (int s = 0; s < kSituations; ++s) {
        auto* button = new QRadioButton(situationCaption(s), row);
        button->setObjectName(QStringLiteral("linechoice_%1").arg(s));
        button->setToolTip(tr("Alt+%1").arg(s + 1));
        group->addButton(button, s);
        // A mark beside the caption tells whether every place of the situation is filled.
        auto* mark = makeLabel(QStringLiteral("linemark_%1").arg(s), QString(), row);
        // Wide enough for the cross sign plus 4 pixels, so the column keeps its width whatever
        // sign is shown.
        mark->setMinimumWidth(QFontMetrics(mark->font()).horizontalAdvance(u'\u2717') + 4);
        layout->addWidget(button, s, 0);
        layout->addWidget(mark, s, 1);
        linechoice_[static_cast<std::size_t>(s)] = button;
        linemark_[static_cast<std::size_t>(s)] = mark;
        // A click only chooses the situation; the shortcut also moves the focus to its first
        // place.
        connect(button, &QRadioButton::clicked, this, [this, s] { linechoice_click(s); });
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + s)), this);
        connect(shortcut, &QShortcut::activated, this, [this, s] {
            linechoice_click(s);
            focusFirstBox();
        });
    }
    // An empty stretching row under the last button keeps the choices at the top.
    layout->setRowStretch(kSituations, 1);
    return row;
}

// A box's accessible name says its place and its player, so every redraw names it anew.
QLineEdit* frmLines::makeNameBox(const QString& name) {
    // Read-only, so no key edits the text; keys reach frmLines::eventFilter, which the box is
    // registered with below.
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setReadOnly(true);
    // StrongFocus lets both Tab and a click give the box the focus.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(true);
    // Fixed at the width of 21 'n' characters plus 12 pixels, so every box is the same size
    // whatever name it holds.
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QString(21, u'n')) + 12);
    box->installEventFilter(this);
    paintNameBox(box, true, false, false);
    return box;
}

QWidget* frmLines::buildLines() {
    auto* area = new QWidget(this);
    linesArea_ = area;
    // The area takes drags itself, so a drag between boxes or over a greyed box still reaches
    // linesArea_drag.
    area->setAcceptDrops(true);
    area->installEventFilter(this);
    auto* grid = new QGridLayout;
    constexpr int kLines = 3;
    constexpr int kBoxesPerLine = kLineBoxes / kLines;
    for (int line = 0; line < kLines; ++line) {
        // Row 0 holds the headings; line L uses column 2L for position letters and 2L + 1 for
        // boxes, so the goalie's column 2 * kLines + 1 comes after the last line.
        grid->addWidget(
            makeLabel(QStringLiteral("Label%1").arg(line + 2), tr("Line%1").arg(line + 1), area), 0,
            2 * line + 1);
        for (int place = 0; place < kBoxesPerLine; ++place) {
            const int k = line * kBoxesPerLine + place;
            auto* letter =
                makeLabel(QStringLiteral("Label5_%1").arg(k),
                          positionText(kBoxPositions[static_cast<std::size_t>(place)]), area);
            QLineEdit* box = makeNameBox(QStringLiteral("roster_%1").arg(k));
            letter->setBuddy(box);
            roster_[static_cast<std::size_t>(k)] = box;
            grid->addWidget(letter, place + 1, 2 * line);
            grid->addWidget(box, place + 1, 2 * line + 1);
        }
    }
    auto* goalieLabel = makeLabel(QStringLiteral("Label1"), tr("Starting goalie"), area);
    goalie_ = makeNameBox(QStringLiteral("goalie"));
    goalieLabel->setBuddy(goalie_);
    // Tab goes down each line in turn, then to the starting goalie.
    for (std::size_t k = 1; k < roster_.size(); ++k) {
        setTabOrder(roster_[k - 1], roster_[k]);
    }
    setTabOrder(roster_.back(), goalie_);
    grid->addWidget(goalieLabel, 0, 2 * kLines + 1);
    grid->addWidget(goalie_, 1, 2 * kLines + 1);

    auto* lineWrite = makeButton(QStringLiteral("LineWrite"), tr("&Make line file"), area);
    auto* exit = makeButton(QStringLiteral("exit"), tr("E&xit"), area);
    lineWrite->setToolTip(tr("Check the lines and write the team's line file"));
    connect(lineWrite, &QPushButton::clicked, this, &frmLines::LineWrite_click);
    // Exit hides the window rather than destroying it; hideEvent still places a waiting number.
    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(lineWrite);
    buttons->addWidget(exit);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(buildWorkbench(), 0, Qt::AlignTop);
    return area;
}

QWidget* frmLines::buildCheck() {
    auto* area = new QWidget(this);
    auto* heading = makeLabel(
        QStringLiteral("LabelCheck"),
        tr("What \"Make line file\" would refuse, then warnings that do not stop it:"), area);
    linecheck_ = makeList(QStringLiteral("linecheck"), tr("Line check"), 56, 6, area);
    // An item longer than the panel is wide goes on in a second line rather than out of sight.
    linecheck_->setWordWrap(true);
    linecheck_->setAccessibleDescription(
        tr("What Make line file would refuse, then warnings. Enter goes to the place named."));
    heading->setWordWrap(true);
    heading->setBuddy(linecheck_);
    linestatus_ = makeStatusLine(QStringLiteral("linestatus"), tr("Line file status"), area);
    // A status as long as a league folder's path wraps within the column.
    linestatus_->setWordWrap(true);
    changesstatus_ = makeLabel(QStringLiteral("changesstatus"), QString(), area);
    changesstatus_->setAccessibleName(tr("Changes since the line file"));
    changesstatus_->setWordWrap(true);
    changesstatus_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    // itemActivated comes from Enter or a double click on a row.
    connect(linecheck_, &QListWidget::itemActivated, this, &frmLines::linecheck_activated);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(linecheck_, 1);
    layout->addWidget(linestatus_);
    layout->addWidget(changesstatus_);
    return area;
}

void frmLines::redraw(Changes changes) {
    const GameState& game = session_.game;
    // Each kind of change redraws only what reads it: a Status-only change touches only the status
    // line.
    if (changes.has(Change::Game)) {
        locker_->render(game.lockerRoom);
    }
    if (changes.hasAny(Change::Game | Change::Lines)) {
        // Runs after render(), so the placed marks sit on the rows just drawn.
        locker_->showPlaced(placesInSituation(game, game.lines.currentSituation));
    }
    if (changes.has(Change::Lines)) {
        // at() checks that the current situation has a radio button.
        linechoice_.at(static_cast<std::size_t>(game.lines.currentSituation))->setChecked(true);
        renderBoxes();
    }
    // The check and the changes since the line file read the pro roster as well as the game.
    if (changes.hasAny(Change::Roster | Change::Game | Change::Lines)) {
        renderCheck();
        renderWorkbench();
    }
    if (changes.has(Change::Status)) {
        renderStatus();
    }
}

void frmLines::renderStatus() {
    showStatusLine(linestatus_, QString::fromStdString(session_.status.line()));
}

void frmLines::renderBoxes() {
    const GameState& game = session_.game;
    const LinesView& view = game.lines;
    // Boxes run from 0 to kGoalieBox inclusive; boxWidget maps the last to the goalie's box.
    for (int box = 0; box <= kGoalieBox; ++box) {
        QLineEdit* widget = boxWidget(box);
        const bool enabled = view.boxEnabled[static_cast<std::size_t>(box)];
        widget->setText(fromLeagueText(lineBoxText(view, box)));
        widget->setAccessibleName(QString::fromStdString(lineBoxName(game, box)));
        // The box being typed into stays tinted as focused even when it does not hold the focus.
        paintNameBox(widget, enabled, widget->hasFocus() || view.typed.box == box,
                     dropTarget_ == box);
    }
}

void frmLines::renderCheck() {
    const CheckPanelView view = checkPanelView(session_.game, chosenProRoster(session_));
    for (std::size_t s = 0; s < view.situations.size(); ++s) {
        const SituationMark& situation = view.situations[s];
        QLabel* mark = linemark_[s];
        mark->setText(QString::fromStdString(situation.sign));
        mark->setAccessibleName(QString::fromStdString(situation.name));
        mark->setToolTip(QString::fromStdString(situation.state));
        linechoice_[s]->setAccessibleDescription(QString::fromStdString(situation.state));
    }
    QStringList texts;
    for (const CheckItem& item : view.items) {
        texts.append(QString::fromStdString(item.text));
    }
    // setRows gets the current row along with the new texts.
    setRows(linecheck_, texts, {linecheck_->currentRow()});
    // Rows follow view.items one for one, since the texts were built from them: refusals keep the
    // list's text colour, warnings take a fixed other colour.
    const QColor refusal = linecheck_->palette().color(QPalette::Text);
    for (int row = 0; row < linecheck_->count(); ++row) {
        const bool refused = view.items[static_cast<std::size_t>(row)].refused();
        linecheck_->item(row)->setForeground(refused ? refusal : QColor(0x80, 0x50, 0x00));
    }
}

bool frmLines::eventFilter(QObject* watched, QEvent* event) {
    // The lines area's drags come first, since the area is not a box.
    if (watched == linesArea_ && isDragEvent(*event)) {
        return linesArea_drag(event);
    }
    const int box = boxIndex(watched);
    // Any object other than a box goes to the base filter untouched.
    if (box < 0) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            // A key the input code does not use goes on to the base filter, so the window's own
            // keys, Escape among them, still work.
            return box_keyPress(box, static_cast<QKeyEvent*>(event)) ||
                   QDialog::eventFilter(watched, event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // box_mouse handles every mouse event of a box, so the line edit's own selection never
            // runs.
            return box_mouse(box, event);
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return box_drag(box, event);
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Focus moving in or out changes a box's tint; the event still goes on.
            renderBoxes();
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// -1 for any object that is not a box, null included.
int frmLines::boxIndex(const QObject* object) const {
    if (object == goalie_) {
        return kGoalieBox;
    }
    const auto found = std::find(roster_.begin(), roster_.end(), object);
    // A line box's index is its place in roster_.
    return found == roster_.end() ? -1 : static_cast<int>(found - roster_.begin());
}

QLineEdit* frmLines::boxWidget(int box) const {
    return box == kGoalieBox ? goalie_ : roster_.at(static_cast<std::size_t>(box));
}

int frmLines::markedRow() const {
    // The row marked in the locker room for this window, the player a click on a box places.
    return session_.game.lockerRoom.mark(LockerRoomWindow::Lines).row;
}

void frmLines::linechoice_click(int situation) {
    act(session_, Change::Lines, [&] { chooseSituation(session_, situation); });
}

// The window opens drawn, on the work itself, as Alt+1 to Alt+6 do.
void frmLines::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Changes::all() draws every part, whatever happened while the window was hidden.
    redraw(Changes::all());
    focusFirstBox();
}

// Alt+1 to Alt+6 take the keyboard user to the work itself: the situation's first place.
void frmLines::focusFirstBox() {
    // Only the line boxes are searched; if none is enabled the focus stays where it was.
    const auto first = std::find_if(roster_.begin(), roster_.end(),
                                    [](QLineEdit* box) { return box->isEnabled(); });
    if (first != roster_.end()) {
        (*first)->setFocus(Qt::ShortcutFocusReason);
    }
}

void frmLines::roster_click(int box) {
    // Puts the marked locker-room row's player into the clicked box.
    act(session_, [&] { placeInLine(session_, markedRow(), box); });
}

void frmLines::box_click(int box) {
    if (box == kGoalieBox) {
        goalie_click();
    } else {
        roster_click(box);
    }
}

void frmLines::box_delete(int box) {
    act(session_, [&] { emptyLineBox(session_, box); });
}

void frmLines::gamebox_boxDropped(int box) {
    // A line box dragged onto the locker room empties that box.
    box_delete(box);
}

void frmLines::linecheck_activated(QListWidgetItem* item) {
    // The check items are rebuilt here to find the place the activated row names.
    const auto items = checkPanelView(session_.game, chosenProRoster(session_)).items;
    const auto row = static_cast<std::size_t>(linecheck_->row(item));
    // A row beyond the rebuilt items does nothing.
    if (row >= items.size()) {
        return;
    }
    const CheckPlace& place = items[row].place;
    switch (place.kind) {
        case CheckPlace::Kind::LineBox:
            // The named box's situation is shown first, so the focused box is the one meant.
            if (place.situation != session_.game.lines.currentSituation) {
                linechoice_click(place.situation);
            }
            focusBox(place.box);
            break;
        case CheckPlace::Kind::Goalie:
            focusBox(kGoalieBox);
            break;
        case CheckPlace::Kind::LockerRoom:
            // A negative row only puts the focus in the locker room list.
            if (place.row >= 0) {
                gamebox_click(place.row);
            }
            locker_->gamebox()->setFocus(Qt::OtherFocusReason);
            break;
        case CheckPlace::Kind::Nowhere:
            break;
    }
}

void frmLines::goalie_click() {
    // The prompt lets the core ask the user while choosing the goalie.
    act(session_, [this] { chooseStartingGoalie(session_, prompt_, markedRow()); });
}

void frmLines::gamebox_click(int row) {
    // Marks the clicked row in the locker room, the row later clicks on boxes place.
    act(session_, Change::Game, [&] { markLockerRoomRow(session_, LockerRoomWindow::Lines, row); });
}

void frmLines::position_click(int code) {
    act(session_, Change::Game,
        [&] { chooseGamePosition(session_, prompt_, LockerRoomWindow::Lines, code); });
}

void frmLines::LineWrite_click() {
    // Writing the line file goes through the prompt so the core can ask or report.
    act(session_, [this] { writeTeamLineFile(session_, prompt_); });
}

}  // namespace mur::ui
