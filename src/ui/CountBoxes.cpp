/*
 * Builds read-only, centred count boxes that take no focus, and shows a count in them.
 * makeCountBox keeps the plain accessible name in a dynamic property. showCount rebuilds the
 * spoken name from that property each time and sets the text colour, so a box must come from
 * makeCountBox for its name to survive.
 */
#include "ui/CountBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>

#include "lines/GameState.h"
#include "ui/SpokenWidgets.h"

namespace mur::ui {
namespace {

// The name a count box has when its count is in range.
constexpr const char* kPlainNameProperty = "plainAccessibleName";

}  // namespace

QLineEdit* makeCountBox(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    readAsValue(box);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setProperty(kPlainNameProperty, accessibleName);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    // Four digits' width plus 12 pixels of margin, so counts up to 9999 fit without scrolling.
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("0000")) + 12);
    return box;
}

void showCount(QLineEdit* box, const CountText& count) {
    box->setText(QString::fromStdString(count.text));
    // Starting from the stored name keeps warnings from piling up. "Players dressed" with a
    // warning "too many" becomes "Players dressed, too many", and a later empty warning restores
    // "Players dressed".
    const QString plainName = box->property(kPlainNameProperty).toString();
    box->setAccessibleName(count.warning.empty() ? plainName
                                                 : plainName + QStringLiteral(", ") +
                                                       QString::fromStdString(count.warning));
    QPalette palette = box->palette();
    // When the count is not red, the colour is taken from the application palette for this widget,
    // which undoes an earlier red.
    palette.setColor(QPalette::Text, count.red ? QColor(Qt::red)
                                               : QApplication::palette(box).color(QPalette::Text));
    box->setPalette(palette);
}

}  // namespace mur::ui
