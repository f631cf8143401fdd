#include "ui/DialogPrompt.h"

#include <QMessageBox>

#include "league/TextFields.h"
#include "ui/LeagueText.h"
#include "ui/frmAsk.h"
#include "ui/frmNumber.h"

namespace mur::ui {

void DialogPrompt::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("MUR-GM"), fromLeagueText(text),
                    QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}

bool DialogPrompt::confirm() {
    frmAsk ask(owner_);
    ask.exec();
    return ask.answeredYes();
}

bool DialogPrompt::question(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("MUR-GM"), fromLeagueText(text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setObjectName(QStringLiteral("question"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int DialogPrompt::pickJerseyNumber(const std::string& playerName,
                                   const std::array<bool, 100>& taken) {
    frmNumber picker(owner_, fromLeagueText(textBeforeNul(playerName)), taken);
    picker.exec();
    return picker.picked();
}

}  // namespace mur::ui
