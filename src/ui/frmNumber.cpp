/*
 * Shows a modal window in which the manager picks a jersey number from a grid of buttons, ten per
 * row, with each number that `numbers.taken` reports greyed out. Clicks, typed digits and the
 * arrow keys all end in `focusNumber` or `number_click`. Digits are timed by `typingClock_`,
 * combined in `typing_` and handed to `showTyped`, which either focuses that number's button or
 * writes who wears it on the `worn_` line and gives that line the focus. The arrow keys step the
 * focus through the grid and skip greyed numbers. Enter or a click on a button stores the number
 * in `picked_` and accepts.
 */
#include "ui/frmNumber.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/ScreenFit.h"

namespace mur::ui {
namespace {

// Also the step for the Up and Down keys, so one press moves exactly one grid row.
constexpr int kNumbersPerRow = 10;

// The window keeps the system's colours; red marks only what the manager must act on.
void paintRedText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x10, 0x10));
    palette.setColor(QPalette::Text, QColor(0xB0, 0x10, 0x10));
    widget->setPalette(palette);
}

}  // namespace

frmNumber::frmNumber(QWidget* owner, const QString& playerName, const JerseyNumbers& numbers)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmNumber"));
    setWindowTitle(tr("Jersey# occupied!"));
    setFont(windowFont());
    setModal(true);

    auto* label = makeLabel(QStringLiteral("Label1"), tr("Pick new jersey for"), this);
    auto* name = new QLineEdit(playerName, this);
    name->setObjectName(QStringLiteral("playername"));
    name->setAccessibleName(tr("Player who needs a new number"));
    name->setReadOnly(true);
    name->setFrame(false);
    // The name takes no focus, so the keys always reach the number buttons or the worn line, whose
    // filters handle them.
    name->setFocusPolicy(Qt::NoFocus);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    paintRedText(label);
    paintRedText(name);
    // The buddy ties the label to the name box for screen readers.
    label->setBuddy(name);
    auto* heading = new QHBoxLayout;
    heading->addWidget(label);
    heading->addWidget(name, 1);
    auto* hint = makeLabel(QStringLiteral("hint"),
                           tr("Type a number or use the arrow keys, then press Enter. Greyed "
                              "numbers are worn in the roster he moves to."),
                           this);
    hint->setWordWrap(true);

    auto* grid = new QGridLayout;
    for (int number = 0; number < static_cast<int>(numbers_.size()); ++number) {
        auto* button =
            makeButton(QStringLiteral("number_%1").arg(number), QString::number(number), this);
        button->setAccessibleName(tr("Number %1").arg(number));
        // A taken number stays in the grid so the layout does not change, but it cannot be clicked
        // or focused; `focusNumber` refuses disabled buttons.
        button->setEnabled(!numbers.taken(number));
        // The wearers are copied for every number, so `showTyped` can later name who wears a taken
        // number.
        wornBy_[static_cast<std::size_t>(number)] =
            QString::fromStdString(numbers.wornBy[static_cast<std::size_t>(number)]);
        button->setAutoDefault(true);  // Enter picks the number that has the focus
        // Row and column come from the number itself, e.g. 37 goes to row 3, column 7.
        grid->addWidget(button, number / kNumbersPerRow, number % kNumbersPerRow);
        numbers_[static_cast<std::size_t>(number)] = button;
        // Each button's key presses first pass through `eventFilter`, so digits and arrows work
        // whichever number has the focus.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, number] { number_click(number); });
    }
    // Empty until a worn number is typed; its line is kept, so that the grid does not move.
    worn_ = makeLabel(QStringLiteral("worn"), QString(), this);
    worn_->setMinimumHeight(worn_->fontMetrics().height());
    worn_->setWordWrap(true);
    paintRedText(worn_);
    // The worn line can hold the focus after a taken number is typed, so its keys need the same
    // filter.
    worn_->installEventFilter(this);
    auto* cancel = makeButton(QStringLiteral("cancel"), tr("&Cancel"), this);
    cancel->setToolTip(tr("Leave both rosters as they are; nothing is moved"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(hint);
    layout->addLayout(grid);
    layout->addWidget(worn_);
    layout->addLayout(buttons);
    centreOnScreen(this);

    // Every typed digit is passed to `typing_` together with the time elapsed on this clock since
    // the window was made.
    typingClock_.start();
    connect(cancel, &QPushButton::clicked, this, &frmNumber::cancel_click);
    // If the first offered number is taken, `focusNumber` refuses it and no button gets the focus.
    focusNumber(numbers.firstOffered());
}

bool frmNumber::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // On the line of a worn number, Enter has no number to pick.
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // Returning true consumes the key, so Qt does not also move the focus or press a button.
        if (numberKey(key) || (watched == worn_ && enter)) {
            return true;
        }
    }
    // Leaving the worn line for a pickable button clears the sentence about the taken number.
    if (event->type() == QEvent::FocusIn && watched != worn_) {
        sayWorn({});  // a number that may be picked has the focus
    }
    return QDialog::eventFilter(watched, event);
}

bool frmNumber::numberKey(const QKeyEvent& event) {
    // A key whose text is a digit never reaches the arrow switch below.
    if (const std::optional<int> digit = typedDigit(event.text().toStdString())) {
        typing_.type(*digit, typingClock_.elapsed());
        showTyped(typing_.number());
        return true;
    }
    switch (event.key()) {
        case Qt::Key_Left:
            moveFocus(-1);
            return true;
        case Qt::Key_Right:
            moveFocus(1);
            return true;
        case Qt::Key_Up:
            moveFocus(-kNumbersPerRow);
            return true;
        case Qt::Key_Down:
            moveFocus(kNumbersPerRow);
            return true;
        default:
            return false;
    }
}

// Returns whether the focus moved. An out-of-range or taken number leaves the focus where it was.
bool frmNumber::focusNumber(int number) {
    if (number < 0 || number >= static_cast<int>(numbers_.size()) ||
        !numbers_[static_cast<std::size_t>(number)]->isEnabled()) {
        return false;
    }
    numbers_[static_cast<std::size_t>(number)]->setFocus();
    // A window that is not active gets no focus event, so the line of a worn number is
    // cleared here as well.
    sayWorn({});
    return true;
}

void frmNumber::showTyped(int number) {
    if (focusNumber(number)) {
        return;
    }
    // Only reached for a taken or out-of-range number. For a taken one, the wearer is shown and
    // the focus goes to `worn_`, so a later arrow key starts from the typed number.
    sayWorn(wornBy_.at(static_cast<std::size_t>(number)));
    worn_->setFocus(Qt::OtherFocusReason);
}

void frmNumber::sayWorn(const QString& sentence) {
    worn_->setText(sentence);
    worn_->setAccessibleName(sentence);
}

// Moves to the first pickable number in the given direction. For example, Up from 37 tries 27,
// then 17, then 7, and stops at the first enabled one; if none is enabled, the focus stays. A
// `from` of -1 (nothing focused) skips the loop entirely.
void frmNumber::moveFocus(int step) {
    // From the worn number typed when its line has the focus.
    const int from = worn_->hasFocus() ? typing_.number() : focusedNumber();
    for (int number = from + step;
         from >= 0 && number >= 0 && number < static_cast<int>(numbers_.size()); number += step) {
        if (focusNumber(number)) {
            return;
        }
    }
}

// Scans the buttons in order and returns -1 when none has the focus.
int frmNumber::focusedNumber() const {
    for (std::size_t number = 0; number < numbers_.size(); ++number) {
        if (numbers_[number]->hasFocus()) {
            return static_cast<int>(number);
        }
    }
    return -1;
}

void frmNumber::number_click(int number) {
    picked_ = number;
    accept();
}

void frmNumber::cancel_click() {
    // -1 records that no number was picked before the window is handed to `reject`.
    picked_ = -1;
    reject();
}

}  // namespace mur::ui
