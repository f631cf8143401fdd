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

bool DialogPrompt::confirm(const std::string& question, const ConfirmAnswers& answers) {
    frmAsk ask(owner_, QString::fromStdString(question), QString::fromStdString(answers.yes),
               QString::fromStdString(answers.no));
    ask.exec();
    return ask.answeredYes();
}

bool DialogPrompt::confirmDiscard(const std::string& question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("MUR-GM"),
                    QString::fromStdString(question), QMessageBox::Discard | QMessageBox::Cancel,
                    owner_);
    box.setObjectName(QStringLiteral("discard"));
    box.setInformativeText(
        QObject::tr("They are not in the team's line file. Press Cancel, then \"Make line file\" "
                    "to keep them."));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

bool DialogPrompt::confirmLeave(const std::string& question, const std::string& detail) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("MUR-GM"),
                    QString::fromStdString(question), QMessageBox::Cancel, owner_);
    box.setObjectName(QStringLiteral("leave"));
    box.setInformativeText(QString::fromStdString(detail));
    QPushButton* leave = box.addButton(QObject::tr("&Leave anyway"), QMessageBox::DestructiveRole);
    leave->setObjectName(QStringLiteral("leaveAnyway"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == leave;
}

int DialogPrompt::pickJerseyNumber(const std::string& playerName,
                                   const std::array<bool, 100>& taken) {
    frmNumber picker(owner_, QString::fromStdString(playerName), taken);
    picker.exec();
    return picker.picked();
}

}  // namespace mur::ui
