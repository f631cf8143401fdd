#include "ui/frmAsk.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/Widgets.h"

namespace mur::ui {

frmAsk::frmAsk(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAsk"));
    setWindowTitle(tr("Are you sure?"));
    setFont(windowFont());
    setModal(true);
    auto* yes = makeButton(QStringLiteral("yes"), tr("Yes"), this);
    auto* no = makeButton(QStringLiteral("no"), tr("No"), this);
    yes->setAccessibleName(tr("Yes, make the move"));
    no->setAccessibleName(tr("No, leave the rosters as they are"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(yes);
    layout->addWidget(no);
    centreOnScreen(this);
    connect(yes, &QPushButton::clicked, this, &frmAsk::yes_click);
    connect(no, &QPushButton::clicked, this, &frmAsk::no_click);
}

void frmAsk::yes_click() {
    answer_ = true;
    accept();
}

void frmAsk::no_click() {
    answer_ = false;
    reject();
}

}  // namespace mur::ui
