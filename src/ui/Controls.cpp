/*
 * Creates the window's buttons, labels and fixed-font lists with their object names, accessible
 * names and minimum sizes. Each button gets an event filter, parented to the button, that turns an
 * unmodified Return or keypad Enter into a click. Lists are sized from the list font so that a
 * given number of characters and rows fits without a horizontal scroll bar.
 */
#include "ui/Controls.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include "roster/RosterDisplay.h"
#include "ui/Fonts.h"

namespace mur::ui {

namespace {

// Enter presses the focused button, as on Windows; Qt's own buttons take only Space outside a
// dialog's default-button scheme, which these buttons stay out of.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, which is ignored here. Shift, Ctrl or Alt
        // with Enter is passed on to the button unchanged.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        // The cast holds because makeButton installs this filter only on push buttons. Returning
        // true stops the key from also reaching the button.
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without auto-default, a button in a dialog does not become the default that Enter would
    // press, which leaves Enter to the filter.
    button->setAutoDefault(false);
    // The filter's parent is the button, so Qt deletes it along with the button.
    button->installEventFilter(new EnterPressesButton(button));
    return button;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* makeRosterHeader(const QString& name, QWidget* parent) {
    QLabel* header = makeLabel(name, QString::fromUtf8(kRosterHeader), parent);
    header->setFont(listFont());
    const QString explained = QString::fromUtf8(kRosterColumnsExplained);
    header->setToolTip(explained);
    header->setAccessibleDescription(explained);
    return header;
}

void shapeList(QAbstractItemView* list, const QString& name, const QString& accessibleName,
               int columns, int rows) {
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setFont(listFont());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(list->font());
    const int frame = 2 * list->frameWidth() + 4;
    // The width is `columns` zeros in the list font plus the frame and 16 more pixels; with a
    // frame width of 1, frame is 6.
    list->setMinimumWidth(metrics.horizontalAdvance(QString(columns, u'0')) + frame + 16);
    list->setMinimumHeight(metrics.height() * rows + frame + 2);
}

namespace {

template <typename List>
List* makeUniformList(const QString& name, const QString& accessibleName, int columns, int rows,
                      QWidget* parent) {
    auto* list = new List(parent);
    // Uniform item sizes let the view measure one item instead of every one, which matters for
    // long lists of same-height rows.
    list->setUniformItemSizes(true);
    shapeList(list, name, accessibleName, columns, rows);
    return list;
}

}  // namespace

QListWidget* makeList(const QString& name, const QString& accessibleName, int columns, int rows,
                      QWidget* parent) {
    return makeUniformList<QListWidget>(name, accessibleName, columns, rows, parent);
}

QListView* makeListView(const QString& name, const QString& accessibleName, int columns, int rows,
                        QWidget* parent) {
    return makeUniformList<QListView>(name, accessibleName, columns, rows, parent);
}
}  // namespace mur::ui
