/*
 * Shows a statistics window with its own team picker, a "Sort by" choice, a fixed-pitch report
 * list and a status line. The manager's actions go through `act` on the shared `Session`: choosing
 * a team, browsing teams, sorting, clicking a heading and exporting. The session's listener then
 * calls `redraw`, and `render` rebuilds the list model and resets the picker, the sort box and the
 * button states from `session_.stats`. Heading clicks are caught by an event filter on the list's
 * viewport and turned into a character column. Copying sends the selected rows, in list order, to
 * the clipboard.
 */
#include "ui/frmStatistics.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "league/TeamChoice.h"
#include "stats/StatsColumns.h"
#include "stats/StatsExport.h"
#include "stats/StatsReport.h"
#include "ui/Controls.h"
#include "ui/FocusReturn.h"
#include "ui/Fonts.h"
#include "ui/LeagueText.h"
#include "ui/ReportListModel.h"
#include "ui/ScreenFit.h"
#include "ui/SpokenWidgets.h"
#include "ui/TeamPicker.h"

namespace mur::ui {
namespace {

QString askForExportFile(QWidget* parent, const QString& suggested) {
    // While `focus` lives, the widget that had the keyboard is remembered, and it gets the
    // keyboard back after the save dialog closes.
    const FocusReturn focus(parent);
    return QFileDialog::getSaveFileName(parent, QObject::tr("Export CSV"), suggested,
                                        QObject::tr("CSV files (*.csv)"));
}

// The room before a row's first character, as the list's items draw their text.
int textMargin(const QListView* list) {
    // The focus frame's horizontal margin plus one pixel; `slistbox_click` and `render` both rely
    // on this value matching how the items place their text.
    return list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

QComboBox* makeChoice(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

QGroupBox* framed(const QString& caption, QWidget* inside, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    // The inner widget is moved into the group box and laid out alone in it, so the caption frames
    // just that one control.
    inside->setParent(frame);
    (new QHBoxLayout(frame))->addWidget(inside);
    return frame;
}

}  // namespace

frmStatistics::frmStatistics(Session& session, UserPrompt& prompt, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      chooseExportFile(askForExportFile),
      session_(session),
      prompt_(prompt) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    setFont(windowFont());

    sklubbbox_ = new TeamPicker(this);
    sklubbbox_->setObjectName(QStringLiteral("sklubbbox"));
    sklubbbox_->setAccessibleName(tr("Team"));
    sklubbbox_->setMinimumContentsLength(14);
    sortby_ = makeChoice(QStringLiteral("sortby"), tr("Sort by"), this);
    for (const StatsSortChoice& choice : statsSortChoices()) {
        sortby_->addItem(QString::fromStdString(choice.label));
    }

    // Room for the 83 characters of a report row; a row that a value too wide for its column
    // makes longer brings a scroll bar.
    slistbox_ = new QListView(this);
    shapeList(slistbox_, QStringLiteral("slistbox"), tr("Team statistics"), 86, 30);
    slistbox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    slistbox_->setUniformItemSizes(true);
    // Extended selection lets several rows be copied at once by `copy_click`.
    slistbox_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    slistbox_->setToolTip(tr("Click a column's heading to order its section by it"));
    report_ = new ReportListModel(this);
    slistbox_->setModel(report_);
    // Filtering the viewport rather than the list is needed because mouse events arrive at the
    // viewport.
    slistbox_->viewport()->installEventFilter(this);

    exportcsv_ = makeButton(QStringLiteral("exportcsv"), tr("&Export CSV…"), this);
    copy_ = makeButton(QStringLiteral("copy"), tr("&Copy"), this);
    copy_->setShortcut(QKeySequence::Copy);
    auto* exit = makeButton(QStringLiteral("exit"), tr("E&xit"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(framed(tr("Team name"), sklubbbox_, this));
    top->addWidget(framed(tr("Sort by"), sortby_, this));
    top->addStretch();
    for (QPushButton* button : {exportcsv_, copy_, exit}) {
        top->addWidget(button, 0, Qt::AlignBottom);
    }
    // The main window's status bar lies beneath this modal window, so the status line is
    // repeated here.
    statsstatus_ = makeStatusLine(QStringLiteral("statsstatus"), tr("Status"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(slistbox_, 1);
    layout->addWidget(statsstatus_);

    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
    connect(sklubbbox_, &TeamPicker::chosen, this, &frmStatistics::sklubbbox_click);
    connect(sklubbbox_, &TeamPicker::browsed, this, &frmStatistics::sklubbbox_browse);
    connect(sortby_, &QComboBox::activated, this, &frmStatistics::sortby_click);
    connect(exportcsv_, &QPushButton::clicked, this, &frmStatistics::exportcsv_click);
    connect(copy_, &QPushButton::clicked, this, &frmStatistics::copy_click);
    connect(slistbox_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmStatistics::showSelection);
    // Kept in `changes_`, so session changes reach `redraw` for as long as the listener is held.
    changes_ = session_.listeners.listen([this](Changes changes) { redraw(changes); });
    // The first `render` fills the list before the window is ever shown.
    render();
}

void frmStatistics::fillTeamPicker(const QStringList& names) {
    sklubbbox_->addItems(names);
    sklubbbox_->showChosen(session_.stats.chosenTeam);
}

void frmStatistics::showEvent(QShowEvent* event) {
    // The status line is refreshed at every showing, in addition to the Status changes that reach
    // `redraw`.
    showStatus();
    // Only the first showing fits the window on the screen; after that, `placed_` leaves it
    // wherever the user moved it.
    if (!placed_) {
        fitOnScreen(this);
        placed_ = true;
    }
    QDialog::showEvent(event);
}

bool frmStatistics::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slistbox_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The event is still passed on below, so the normal click selection happens as well.
            slistbox_click(mouse->position().toPoint());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The picker and the "Sort by" box show the manager's choice until the session's is drawn.
void frmStatistics::sklubbbox_click(int row) {
    act(session_, Change::Statistics,
        [&] { showTeamStatistics(session_, session_.stats, prompt_, row); });
}

void frmStatistics::sklubbbox_browse(int row) {
    act(session_,
        [&] { browseTeam(session_.status, session_.directory, row, session_.stats.chosenTeam); });
}

void frmStatistics::sortby_click(int choice) {
    act(session_, Change::Statistics, [&] {
        // A negative index means nothing is chosen, and the sort stays as it is.
        if (choice >= 0) {
            chooseStatisticsSort(session_, session_.stats, static_cast<std::size_t>(choice));
        }
    });
}

// A click on a heading orders by the column under it: the list's font has one width for every
// character, so the character follows from the distance to the row's text.
void frmStatistics::slistbox_click(QPoint at) {
    const QModelIndex index = slistbox_->indexAt(at);
    if (!index.isValid()) {
        return;
    }
    // The click's distance into the row's text, in pixels. For example, a click at x 50 in a row
    // starting at 0 with a margin of 3 gives 47. With a '0' 8 pixels wide, 47 / 8 = 5.875
    // truncates to column 5.
    const int x = at.x() - slistbox_->visualRect(index).left() - textMargin(slistbox_);
    const double width = QFontMetricsF(slistbox_->font()).horizontalAdvance(QLatin1Char('0'));
    // Clicks in the margin are ignored, as is a font reporting no width, which would otherwise
    // divide by zero.
    if (x < 0 || width <= 0) {
        return;
    }
    act(session_, [&] {
        clickStatisticsHeading(session_, session_.stats, static_cast<std::size_t>(index.row()),
                               static_cast<std::size_t>(x / width));
    });
}

void frmStatistics::exportcsv_click() {
    // The export button may be clicked through a shortcut even while disabled, so the check is
    // repeated here.
    if (!statisticsExportable(session_, session_.stats)) {
        return;
    }
    const QString path =
        chooseExportFile(this, fromPath(proposedExportPath(session_, session_.stats)));
    // An empty path means the save dialog was cancelled, and nothing is exported.
    if (!path.isEmpty()) {
        act(session_, [&] { exportStatistics(session_, session_.stats, prompt_, toPath(path)); });
    }
}

void frmStatistics::copy_click() {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : slistbox_->selectionModel()->selectedIndexes()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    if (rows.empty()) {
        return;
    }
    // `selectedIndexes` lists rows in the order they were selected, so they are sorted into list
    // order before copying.
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(
        QString::fromStdString(copiedStatistics(session_.stats, rows)));
}

void frmStatistics::redraw(Changes changes) {
    if (changes.has(Change::Statistics)) {
        render();
    }
    if (changes.has(Change::Status)) {
        showStatus();
    }
}

void frmStatistics::render() {
    const std::vector<LeagueText>& rows = session_.stats.report;
    std::size_t widest = 0;
    for (const LeagueText& row : rows) {
        widest = std::max(widest, row.size());
    }
    const QFontMetrics metrics(slistbox_->font());
    // Every row gets the width of the longest row in '0' characters plus a margin on each side.
    // For example, 83 characters at 8 pixels plus 2 × 3 gives 670.
    const QSize rowSize(metrics.horizontalAdvance(QString(static_cast<qsizetype>(widest), u'0')) +
                            2 * textMargin(slistbox_),
                        metrics.height());
    // The list's tooltip is handed to the model along with the report.
    report_->setReport(session_.stats, slistbox_->toolTip(), rowSize);
    sklubbbox_->showChosen(session_.stats.chosenTeam);
    sortby_->setCurrentIndex(static_cast<int>(session_.stats.sortChoice));
    exportcsv_->setEnabled(statisticsExportable(session_, session_.stats));
    // A new report can drop the old selection, so the Copy button is re-checked.
    showSelection();
}

void frmStatistics::showStatus() {
    showStatusLine(statsstatus_, QString::fromStdString(session_.status.line()));
}

void frmStatistics::showSelection() {
    copy_->setEnabled(slistbox_->selectionModel()->hasSelection());
}

}  // namespace mur::ui
