#include "ui/frmLines.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/LockerRoomFrame.h"
#include "ui/Widgets.h"

namespace mur::ui {

frmLines::frmLines(Session& session, UserPrompt& prompt, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      prompt_(prompt) {
    setObjectName(QStringLiteral("frmLines"));
    setWindowTitle(tr("Lines"));
    setFont(windowFont());
    locker_ = new LockerRoomFrame(QStringLiteral("Label8"), QStringLiteral("Label7"), this);
    auto* exit = makeButton(QStringLiteral("exit"), tr("Exit"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(locker_);
    layout->addWidget(exit);
    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

void frmLines::render() {
    locker_->render(session_.game.lockerRoom);
}

}  // namespace mur::ui
