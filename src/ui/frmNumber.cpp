#include "ui/frmNumber.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Widgets.h"

namespace mur::ui {
namespace {

constexpr int kNumbersPerRow = 10;

void paintRed(QWidget* widget, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(role, Qt::red);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

frmNumber::frmNumber(QWidget* owner, const QString& playerName, const std::array<bool, 100>& taken)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmNumber"));
    setWindowTitle(tr("Jersey# occupied!"));
    setFont(windowFont());
    setModal(true);
    paintRed(this, QPalette::Window);

    auto* label = makeLabel(QStringLiteral("Label1"), tr("Pick new jersey for"), this);
    auto* name = new QLineEdit(playerName, this);
    name->setObjectName(QStringLiteral("playername"));
    name->setAccessibleName(tr("Player who needs a new number"));
    name->setReadOnly(true);
    name->setFrame(false);
    name->setFocusPolicy(Qt::NoFocus);
    paintRed(name, QPalette::Base);
    label->setBuddy(name);
    auto* heading = new QHBoxLayout;
    heading->addWidget(label);
    heading->addWidget(name, 1);

    auto* grid = new QGridLayout;
    for (int number = 0; number < static_cast<int>(taken.size()); ++number) {
        auto* button =
            makeButton(QStringLiteral("number_%1").arg(number), QString::number(number), this);
        button->setAccessibleName(tr("Number %1").arg(number));
        button->setEnabled(!taken[static_cast<std::size_t>(number)]);
        grid->addWidget(button, number / kNumbersPerRow, number % kNumbersPerRow);
        connect(button, &QPushButton::clicked, this, [this, number] { number_click(number); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(grid);
    centreOnScreen(this);
}

void frmNumber::number_click(int number) {
    picked_ = number;
    accept();
}

}  // namespace mur::ui
