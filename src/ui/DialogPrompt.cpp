#include "ui/DialogPrompt.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/frmAsk.h"
#include "ui/frmNumber.h"

namespace mur::ui {

void DialogPrompt::message(const std::string& text) {
    detailedMessage(text, {});
}

void DialogPrompt::detailedMessage(const std::string& text, const std::string& detail) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("MUR-GM"), QString::fromStdString(text),
                    QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("message"));
    box.setInformativeText(QString::fromStdString(detail));
    box.exec();
}

Answer DialogPrompt::ask(const std::string& question, const Answers& answers) {
    if (answers.buttons == Answers::Buttons::YesNo) {
        frmAsk ask(owner_, QString::fromStdString(question), QString::fromStdString(answers.yes),
                   QString::fromStdString(answers.no));
        ask.exec();
        return ask.answeredYes();
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("MUR-GM"),
                    QString::fromStdString(question), QMessageBox::Cancel, owner_);
    box.setInformativeText(QString::fromStdString(answers.detail));
    QAbstractButton* goAhead = nullptr;
    QAbstractButton* otherWay = nullptr;
    box.setDefaultButton(QMessageBox::Cancel);
    switch (answers.buttons) {
        case Answers::Buttons::DiscardOrCancel:
            box.setObjectName(QStringLiteral("discard"));
            goAhead = box.addButton(QMessageBox::Discard);
            break;
        case Answers::Buttons::LeaveAnywayOrCancel:
            box.setObjectName(QStringLiteral("leave"));
            goAhead = box.addButton(QObject::tr("&Leave anyway"), QMessageBox::DestructiveRole);
            goAhead->setObjectName(QStringLiteral("leaveAnyway"));
            break;
        case Answers::Buttons::KeepLeaveOutOrCancel:
            // Keeping loses nothing, so it is the default here.
            box.setObjectName(QStringLiteral("keepMoves"));
            goAhead =
                box.addButton(QObject::tr("&Keep them in the new file"), QMessageBox::AcceptRole);
            goAhead->setObjectName(QStringLiteral("keepThem"));
            otherWay = box.addButton(QObject::tr("Lea&ve them out"), QMessageBox::DestructiveRole);
            otherWay->setObjectName(QStringLiteral("leaveThemOut"));
            box.setDefaultButton(qobject_cast<QPushButton*>(goAhead));
            break;
        case Answers::Buttons::YesNo:
            break;
    }
    box.exec();
    if (box.clickedButton() == goAhead) {
        return Answer::Button::GoAhead;
    }
    return otherWay != nullptr && box.clickedButton() == otherWay ? Answer::Button::OtherWay
                                                                  : Answer::Button::Stay;
}

int DialogPrompt::pickJerseyNumber(const std::string& playerName,
                                   const std::array<bool, 100>& taken) {
    frmNumber picker(owner_, QString::fromStdString(playerName), taken);
    picker.exec();
    return picker.picked();
}

}  // namespace mur::ui
