#include "ui/DialogPrompt.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "ui/frmAsk.h"
#include "ui/frmNumber.h"

namespace mur::ui {
namespace {

// The characters of a line of a message box: a sentence of the detail fills one or two.
constexpr int kMessageLineCharacters = 64;

// A message box makes itself as narrow as its words allow, which wraps a sentence into many
// short lines; a spacer under the texts keeps it as wide as kMessageLineCharacters.
void widenForSentences(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().averageCharWidth() * kMessageLineCharacters;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// The captions of the buttons that messages and questions show, each with the letter that Alt
// presses it by, all in this one table, so that no two buttons of one box share a letter.
struct Captions {
    const char* ok;
    const char* cancel;
    const char* discard;
    const char* leaveAnyway;
    const char* keep;
    const char* leaveOut;
};
constexpr Captions kCaptions{
    "&OK", "&Cancel", "&Discard", "&Leave anyway", "&Keep them in the new file", "Lea&ve them out"};

// Puts the letter into the caption of a standard button, whose text the style chooses.
void giveLetter(QMessageBox& box, QMessageBox::StandardButton button, const char* caption) {
    box.button(button)->setText(QObject::tr(caption));
}

}  // namespace

void DialogPrompt::message(const std::string& text) {
    detailedMessage(text, {});
}

void DialogPrompt::detailedMessage(const std::string& text, const std::string& detail) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("MUR-GM"), QString::fromStdString(text),
                    QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("message"));
    box.setInformativeText(QString::fromStdString(detail));
    giveLetter(box, QMessageBox::Ok, kCaptions.ok);
    widenForSentences(box);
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
    giveLetter(box, QMessageBox::Cancel, kCaptions.cancel);
    QAbstractButton* goAhead = nullptr;
    QAbstractButton* otherWay = nullptr;
    box.setDefaultButton(QMessageBox::Cancel);
    switch (answers.buttons) {
        case Answers::Buttons::DiscardOrCancel:
            box.setObjectName(QStringLiteral("discard"));
            goAhead = box.addButton(QMessageBox::Discard);
            giveLetter(box, QMessageBox::Discard, kCaptions.discard);
            break;
        case Answers::Buttons::LeaveAnywayOrCancel:
            box.setObjectName(QStringLiteral("leave"));
            goAhead =
                box.addButton(QObject::tr(kCaptions.leaveAnyway), QMessageBox::DestructiveRole);
            goAhead->setObjectName(QStringLiteral("leaveAnyway"));
            break;
        case Answers::Buttons::KeepLeaveOutOrCancel:
            // Keeping loses nothing, so it is the default here.
            box.setObjectName(QStringLiteral("keepMoves"));
            goAhead = box.addButton(QObject::tr(kCaptions.keep), QMessageBox::AcceptRole);
            goAhead->setObjectName(QStringLiteral("keepThem"));
            otherWay = box.addButton(QObject::tr(kCaptions.leaveOut), QMessageBox::DestructiveRole);
            otherWay->setObjectName(QStringLiteral("leaveThemOut"));
            box.setDefaultButton(qobject_cast<QPushButton*>(goAhead));
            break;
        case Answers::Buttons::YesNo:
            break;
    }
    widenForSentences(box);
    box.exec();
    if (box.clickedButton() == goAhead) {
        return Answer::Button::GoAhead;
    }
    return otherWay != nullptr && box.clickedButton() == otherWay ? Answer::Button::OtherWay
                                                                  : Answer::Button::Stay;
}

int DialogPrompt::pickJerseyNumber(const std::string& playerName, const JerseyNumbers& numbers) {
    frmNumber picker(owner_, QString::fromStdString(playerName), numbers);
    picker.exec();
    return picker.picked();
}

}  // namespace mur::ui
