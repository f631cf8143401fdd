#include "ui/frmStatistics.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "stats/StatsReport.h"
#include "ui/LeagueText.h"
#include "ui/Widgets.h"

namespace mur::ui {

frmStatistics::frmStatistics(Session& session, UserPrompt& prompt, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      prompt_(prompt) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    setFont(windowFont());

    auto* frame = new QGroupBox(tr("Team name"), this);
    sklubbbox_ = new QComboBox(frame);
    sklubbbox_->setObjectName(QStringLiteral("sklubbbox"));
    sklubbbox_->setAccessibleName(tr("Team"));
    sklubbbox_->setMinimumContentsLength(14);
    (new QHBoxLayout(frame))->addWidget(sklubbbox_);

    // Room for the 83 characters of a report row; a row that a value too wide for its column
    // makes longer brings a scroll bar.
    slistbox_ = makeList(QStringLiteral("slistbox"), tr("Team statistics"), 86, 30, this);
    slistbox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* exit = makeButton(QStringLiteral("exit"), tr("Exit"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(frame);
    top->addStretch();
    top->addWidget(exit, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(slistbox_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
    connect(sklubbbox_, &QComboBox::activated, this, &frmStatistics::sklubbbox_click);
}

void frmStatistics::fillTeamPicker(const QStringList& names) {
    sklubbbox_->addItems(names);
    sklubbbox_->setCurrentIndex(-1);
}

void frmStatistics::showEvent(QShowEvent* event) {
    if (!placed_) {
        centreOnScreen(this);
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void frmStatistics::sklubbbox_click(int row) {
    showTeamStatistics(session_, session_.stats, prompt_, row);
    render();
}

void frmStatistics::render() {
    setRows(slistbox_, fromLeagueTexts(session_.stats.report), -1);
}

}  // namespace mur::ui
