// The Lines window's workbench: filling and copying lines, undo and redo, and the changes since
// the team's line file. Every command is one core call and a redraw, as a click on a box is.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "lines/GameChanges.h"
#include "lines/GameHistory.h"
#include "lines/LineEditor.h"
#include "lines/LineFill.h"
#include "lines/SituationCopy.h"
#include "ui/LeagueText.h"
#include "ui/NamedComboBox.h"
#include "ui/Widgets.h"
#include "ui/frmLines.h"

namespace mur::ui {

namespace {

const char* const kFillRule = QT_TRANSLATE_NOOP(
    "frmLines",
    "Each empty place takes the best dressed player whose game position is the place's "
    "position: the highest total (Ttl) first, on equal totals the lowest jersey number, Line1 "
    "getting the best. Nobody is placed twice in one situation while other players of his "
    "position remain; when too few of a position are dressed, the places left stay empty. An "
    "empty starting goalie becomes the dressed goalie with the higher total. The same dressed "
    "players always give the same lines.");

QString differenceText(const GameDifference& difference) {
    return fromLeagueText(difference.subject) + QStringLiteral(": ") +
           fromLeagueText(difference.before) + QStringLiteral(" \u2192 ") +
           fromLeagueText(difference.after);
}

QComboBox* situationBox(const QString& name, const QString& accessibleName, int chosen,
                        QWidget* parent) {
    QComboBox* box = makeNamedComboBox(name, accessibleName, parent);
    for (int s = 0; s < kSituations; ++s) {
        box->addItem(situationCaption(s));
    }
    box->setCurrentIndex(chosen);
    return box;
}

// Widens a list to its longest entry, as far as the screen allows, and wraps what is longer
// still, so that every entry is read whole without scrolling sideways.
void showEntriesWhole(QListWidget* list) {
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(list->item(row)->text()));
    }
    const int frame = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 8;
    const int room = list->screen()->availableGeometry().width() * 9 / 10;
    list->setMinimumWidth(std::max(list->minimumWidth(), std::min(widest + frame, room)));
    list->setWordWrap(true);
}

}  // namespace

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

QWidget* frmLines::buildWorkbench() {
    auto* area = new QWidget(this);
    auto* fill = makeButton(QStringLiteral("linefill"), tr("F&ill lines"), area);
    auto* rebuild = makeButton(QStringLiteral("linerebuild"), tr("Re&build lines"), area);
    linescope_ =
        makeNamedComboBox(QStringLiteral("linescope"), tr("Situations to fill or rebuild"), area);
    linescope_->addItems({tr("All situations"), tr("Shown situation")});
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
    for (QWidget* widget : {static_cast<QWidget*>(fill), static_cast<QWidget*>(rebuild),
                            static_cast<QWidget*>(linescope_), static_cast<QWidget*>(copy),
                            static_cast<QWidget*>(changes)}) {
        layout->addWidget(widget);
    }
    return area;
}

void frmLines::renderWorkbench() {
    showUndoEntries(undo_, session_);
    changesstatus_->setText(QString::fromStdString(changesStatus(changesSinceLineFile(session_))));
}

LineScope frmLines::chosenScope() const {
    return linescope_->currentIndex() == 1 ? LineScope::ShownSituation : LineScope::AllSituations;
}

void frmLines::linefill_click() {
    fillLines(session_, chosenScope());
    refreshAll_();
}

void frmLines::linerebuild_click() {
    rebuildLines(session_, prompt_, chosenScope());
    refreshAll_();
}

void frmLines::linecopy_click() {
    QDialog ask(this);
    ask.setObjectName(QStringLiteral("frmCopySituation"));
    ask.setWindowTitle(tr("Copy situation"));
    const int shown = session_.game.lines.currentSituation;
    QComboBox* from =
        situationBox(QStringLiteral("copyfrom"), tr("Copy the lines of"), shown, &ask);
    QComboBox* onto = situationBox(QStringLiteral("copyonto"), tr("Onto the situation"),
                                   (shown + 1) % kSituations, &ask);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    buttons->setObjectName(QStringLiteral("copybuttons"));
    connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    auto* form = new QFormLayout(&ask);
    form->addRow(tr("Copy the lines of"), from);
    form->addRow(tr("Onto"), onto);
    form->addRow(buttons);
    if (ask.exec() == QDialog::Accepted) {
        copySituation(session_, prompt_, from->currentIndex(), onto->currentIndex());
        refreshAll_();
    }
}

void frmLines::undo_click() {
    undoGameChange(session_);
    refreshAll_();
}

void frmLines::redo_click() {
    redoGameChange(session_);
    refreshAll_();
}

void frmLines::changes_click() {
    const LineFileChanges changes = changesSinceLineFile(session_);
    auto* shown = new QDialog(this);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setObjectName(QStringLiteral("frmChanges"));
    shown->setWindowTitle(tr("Changes"));
    const bool compared = changes.state == LineFileChanges::State::Compared;
    auto* heading = makeLabel(
        QStringLiteral("changesheading"),
        QString::fromStdString(compared ? changesStatus(changes) : changes.reason), shown);
    heading->setWordWrap(true);
    QListWidget* list =
        makeList(QStringLiteral("changeslist"), tr("Changes since the line file"), 60, 12, shown);
    for (const GameDifference& difference : changes.list) {
        list->addItem(differenceText(difference));
    }
    showEntriesWhole(list);
    list->setVisible(compared);
    heading->setBuddy(list);
    auto* close = makeButton(QStringLiteral("changesclose"), tr("Close"), shown);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, shown, &QDialog::accept);
    auto* layout = new QVBoxLayout(shown);
    layout->addWidget(heading);
    layout->addWidget(list);
    layout->addWidget(close, 0, Qt::AlignRight);
    shown->open();
}

}  // namespace mur::ui
