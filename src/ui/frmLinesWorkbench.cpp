// The Lines window's workbench: filling and copying lines, undo and redo, and the changes since
// the team's line file. Every command is one core call, as a click on a box is.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "lines/GameChanges.h"
#include "lines/GameHistory.h"
#include "lines/LineEditor.h"
#include "lines/LineFill.h"
#include "lines/SituationCopy.h"
#include "ui/Controls.h"
#include "ui/NamedComboBox.h"
#include "ui/frmChanges.h"
#include "ui/frmCopySituation.h"
#include "ui/frmLines.h"

namespace mur::ui {

namespace {

// The text is only marked for translation here and is translated when tr(kFillRule) runs inside
// frmLines, so the "frmLines" context must match. The same rule ends both the Fill and the Rebuild
// tooltips, so it has to stay true for fillLines and rebuildLines alike.
const char* const kFillRule = QT_TRANSLATE_NOOP(
    "frmLines",
    "Each empty place takes the best dressed player whose game position is the place's "
    "position: the highest total (Ttl) first, on equal totals the lowest jersey number, Line1 "
    "getting the best. Nobody is placed twice in one situation while other players of his "
    "position remain; when too few of a position are dressed, the places left stay empty. An "
    "empty starting goalie becomes the dressed goalie with the higher total. The same dressed "
    "players always give the same lines.");

}  // namespace

// The Edit menu calls the same slots as the workbench buttons. Its undo and redo entries are kept
// in undo_ so that renderWorkbench can refresh them.
QMenuBar* frmLines::buildMenu() {
    auto* bar = new QMenuBar(this);
    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editmenu"));
    undo_ = addUndoEntries(edit, QStringLiteral("undo"), QStringLiteral("redo"));
    connect(undo_.undo, &QAction::triggered, this, &frmLines::undo_click);
    connect(undo_.redo, &QAction::triggered, this, &frmLines::redo_click);
    edit->addSeparator();
    edit->addAction(tr("Fill lines"), this, &frmLines::linefill_click);
    edit->addAction(tr("Rebuild lines"), this, &frmLines::linerebuild_click);
    edit->addAction(tr("Copy situation\u2026"), this, &frmLines::linecopy_click);
    edit->addAction(tr("Changes"), this, &frmLines::changes_click);
    return bar;
}

// The scope box gets one row per entry of kLineScopeChoices, in that order. chosenScope turns the
// row index back into a scope through lineScopeOfChoice, so the two must keep the same order or
// Fill and Rebuild work on the wrong situations.
QWidget* frmLines::buildWorkbench() {
    auto* area = new QWidget(this);
    auto* fill = makeButton(QStringLiteral("linefill"), tr("F&ill lines"), area);
    auto* rebuild = makeButton(QStringLiteral("linerebuild"), tr("Re&build lines"), area);
    linescope_ =
        makeNamedComboBox(QStringLiteral("linescope"), tr("Situations to fill or rebuild"), area);
    for (const LineScopeChoice& choice : kLineScopeChoices) {
        // The choice name is converted with its explicit size, so it does not need a terminating
        // null.
        linescope_->addItem(
            QString::fromUtf8(choice.name.data(), static_cast<qsizetype>(choice.name.size())));
    }
    linescope_->setToolTip(tr("The situations that Fill lines and Rebuild lines work on"));
    auto* copy = makeButton(QStringLiteral("linecopy"), tr("C&opy situation\u2026"), area);
    auto* changes = makeButton(QStringLiteral("changes"), tr("C&hanges"), area);
    fill->setToolTip(tr("Fills the empty places; places that hold a player are kept.\n") +
                     tr(kFillRule));
    rebuild->setToolTip(tr("Empties the places and fills them again, asking first when "
                           "players are placed.\n") +
                        tr(kFillRule));
    copy->setToolTip(
        tr("Copies the lines of one situation onto another: same line, same "
           "position; a place the source leaves empty stays as it was"));
    changes->setToolTip(tr("Lists what differs from the team's line file on disk"));
    connect(fill, &QPushButton::clicked, this, &frmLines::linefill_click);
    connect(rebuild, &QPushButton::clicked, this, &frmLines::linerebuild_click);
    connect(copy, &QPushButton::clicked, this, &frmLines::linecopy_click);
    connect(changes, &QPushButton::clicked, this, &frmLines::changes_click);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    // The casts give the initializer list one element type, and the widgets stack top to bottom in
    // this order.
    for (QWidget* widget : {static_cast<QWidget*>(fill), static_cast<QWidget*>(rebuild),
                            static_cast<QWidget*>(linescope_), static_cast<QWidget*>(copy),
                            static_cast<QWidget*>(changes)}) {
        layout->addWidget(widget);
    }
    return area;
}

// The changes status is read with ReadFor::Redraw here, while changes_click reads with
// ReadFor::Action.
void frmLines::renderWorkbench() {
    showUndoEntries(undo_, session_);
    changesstatus_->setText(
        QString::fromStdString(changesStatus(changesSinceLineFile(session_, ReadFor::Redraw))));
}

// The scope is read when a command runs, not when the box changes, so the row shown at the moment
// of the click decides.
LineScope frmLines::chosenScope() const {
    return lineScopeOfChoice(linescope_->currentIndex());
}

void frmLines::linefill_click() {
    act(session_, [this] { fillLines(session_, chosenScope()); });
}

void frmLines::linerebuild_click() {
    // Rebuild gets prompt_ because, as its tooltip says, it asks before emptying places that hold
    // players.
    act(session_, [this] { rebuildLines(session_, prompt_, chosenScope()); });
}

void frmLines::linecopy_click() {
    // The dialog is modal and starts from the session's current copy choice. When it is cancelled,
    // no core call runs.
    frmCopySituation ask(this, situationCopyChoice(session_));
    if (ask.exec() == QDialog::Accepted) {
        // The lambda captures by reference, which relies on ask staying alive on the stack until
        // act returns.
        act(session_, [&] { copySituation(session_, prompt_, ask.from(), ask.onto()); });
    }
}

void frmLines::undo_click() {
    act(session_, [this] { undoGameChange(session_); });
}

void frmLines::redo_click() {
    act(session_, [this] { redoGameChange(session_); });
}

// The change list is computed once, at the click, and handed to a window that is opened without
// blocking. WA_DeleteOnClose frees that window when it closes, so each click builds a new one.
void frmLines::changes_click() {
    auto* shown =
        new frmChanges(this, changesView(changesSinceLineFile(session_, ReadFor::Action)));
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
}

}  // namespace mur::ui
