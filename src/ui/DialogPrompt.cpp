#include "ui/DialogPrompt.h"

#include <QMessageBox>

#include "ui/LeagueText.h"

namespace mur::ui {

void DialogPrompt::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("MUR-GM"), fromLeagueText(text),
                    QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}

bool DialogPrompt::confirm() {
    return false;
}

int DialogPrompt::pickJerseyNumber(const std::string&, const std::array<bool, 100>&) {
    return -1;
}

}  // namespace mur::ui
