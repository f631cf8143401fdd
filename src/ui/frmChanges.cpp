/*
 * Shows the changes since the line file: a heading and, when a comparison was made, a list with
 * one row per change that is widened to fit its longest row. Rows are added before
 * showEntriesWhole measures them.
 */
#include "ui/frmChanges.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "lines/GameChanges.h"
#include "ui/Controls.h"

namespace mur::ui {
namespace {

// Widens a list to its longest entry, as far as the screen allows, and wraps what is longer
// still, so that every entry is read whole without scrolling sideways.
void showEntriesWhole(QListWidget* list) {
    // Measured in the list's own font, since that is how the rows are drawn.
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(list->item(row)->text()));
    }
    // Extra width is both borders, the vertical scroll bar and 8 more pixels.
    const int frame = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 8;
    // The cap is nine tenths of the screen: 1152 pixels on a 1280-pixel screen.
    const int room = list->screen()->availableGeometry().width() * 9 / 10;
    // For example, a widest row of 500 pixels and a frame of 30 ask for 530; a row of 1500 is
    // capped at 1152 and wraps. A larger minimum already set is kept.
    list->setMinimumWidth(std::max(list->minimumWidth(), std::min(widest + frame, room)));
    list->setWordWrap(true);
}

}  // namespace

frmChanges::frmChanges(QWidget* owner, const ChangesView& view) : QDialog(owner) {
    setObjectName(QStringLiteral("frmChanges"));
    setWindowTitle(tr("Changes"));
    auto* heading =
        makeLabel(QStringLiteral("changesheading"), QString::fromStdString(view.heading), this);
    heading->setWordWrap(true);
    QListWidget* list =
        makeList(QStringLiteral("changeslist"), tr("Changes since the line file"), 60, 12, this);
    for (const std::string& row : view.rows) {
        list->addItem(QString::fromStdString(row));
    }
    showEntriesWhole(list);
    // Without a comparison only the heading is shown, so it alone says why.
    list->setVisible(view.compared);
    // The heading's buddy passes its focus to the list.
    heading->setBuddy(list);
    auto* close = makeButton(QStringLiteral("changesclose"), tr("&Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace mur::ui
