/*
 * Asks a modal Yes-or-No question whose two buttons are each named and tool-tipped with what that
 * answer will do, so hovering or a screen reader tells the choices apart. Pressing a button
 * records the answer in answer_ and only then closes the dialog, so the answer is ready when the
 * dialog's event loop returns.
 */
#include "ui/frmAsk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/ScreenFit.h"

namespace mur::ui {

frmAsk::frmAsk(QWidget* owner, const QString& question, const QString& yesDoes,
               const QString& noDoes)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAsk"));
    setWindowTitle(tr("Are you sure?"));
    setFont(windowFont());
    setModal(true);
    auto* text = makeLabel(QStringLiteral("question"), question, this);
    auto* yes = makeButton(QStringLiteral("yes"), tr("&Yes"), this);
    auto* no = makeButton(QStringLiteral("no"), tr("&No"), this);
    // Each button takes its own description as both accessible name and tooltip.
    for (const auto& [button, does] : {std::pair{yes, yesDoes}, std::pair{no, noDoes}}) {
        button->setAccessibleName(does);
        button->setToolTip(does);
    }
    // Enter presses whichever button has the focus.
    yes->setAutoDefault(true);
    no->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setAccessibleDescription(question);
    // Centred before it is shown, so it opens in place.
    centreOnScreen(this);
    yes->setFocus();
    connect(yes, &QPushButton::clicked, this, &frmAsk::yes_click);
    connect(no, &QPushButton::clicked, this, &frmAsk::no_click);
}

void frmAsk::yes_click() {
    // Set before accept(), which ends exec(): the caller reads answeredYes() right after.
    answer_ = true;
    accept();
}

void frmAsk::no_click() {
    // No closes by rejecting, the same result as Escape.
    answer_ = false;
    reject();
}

}  // namespace mur::ui
