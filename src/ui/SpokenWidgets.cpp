/*
 * Gives chosen labels and line edits their own screen-reader readings: a status line whose name is
 * the text it shows, and a read-only value box. readAs tags a widget with a dynamic property and,
 * on its first call, installs a Qt accessibility factory that checks that tag together with the
 * class name; any untagged widget gets Qt's usual interface. showStatusLine sends a NameChanged
 * event through the handler given to announceThrough, or through Qt's own update when none is set.
 */
#include "ui/SpokenWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include "ui/Controls.h"

namespace mur::ui {
namespace {

// Which of the two readings a widget takes; no property, Qt's own.
constexpr const char* kReadingProperty = "murAccessibleReading";
// The values start at 1, so an unset property, which toInt reads as 0, matches neither reading.
enum class Reading { StatusLine = 1, Value = 2 };

// Reported as a status bar whose name is what it shows, falling back to its accessible name while
// empty; for example, a line showing "Saved" and named "Status" reads name "Saved", description
// "Status".
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QLabel* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        const QString shown = static_cast<QLabel*>(widget())->text();
        switch (t) {
            case QAccessible::Name:
                return shown.isEmpty() ? widget()->accessibleName() : shown;
            case QAccessible::Value:
                return shown;
            case QAccessible::Description:
                return widget()->accessibleName();
            default:
                return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// Reported as static text carrying the box's contents as its value, so it is read as a value and
// not as a field to edit or tab to.
class ValueAccessible : public QAccessibleWidget {
public:
    explicit ValueAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? static_cast<QLineEdit*>(widget())->text()
                                       : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.focusable = false;
        return s;
    }
};

// Both the tag and the exact class name must match; nullptr leaves the object to Qt's own
// interface.
QAccessibleInterface* makeSpokenAccessible(const QString& className, QObject* object) {
    const auto reading = static_cast<Reading>(object->property(kReadingProperty).toInt());
    if (reading == Reading::StatusLine && className == QLatin1String("QLabel")) {
        return new StatusLineAccessible(static_cast<QLabel*>(object));
    }
    if (reading == Reading::Value && className == QLatin1String("QLineEdit")) {
        return new ValueAccessible(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

// Set by announceThrough; null sends events through Qt's own update.
QAccessible::UpdateHandler gAnnouncer = nullptr;

void announce(QAccessibleEvent* event) {
    if (gAnnouncer != nullptr) {
        gAnnouncer(event);
    } else {
        QAccessible::updateAccessibility(event);
    }
}

// The reading is chosen before Qt first makes the widget's interface, which it then keeps.
void readAs(QWidget* widget, Reading reading) {
    // A static local is initialised once, so the factory is installed only on the first call,
    // before any tagged widget is read.
    static const bool installed = (QAccessible::installFactory(makeSpokenAccessible), true);
    Q_UNUSED(installed);
    widget->setProperty(kReadingProperty, static_cast<int>(reading));
}

}  // namespace

QLabel* makeStatusLine(const QString& name, const QString& accessibleName, QWidget* parent) {
    QLabel* line = makeLabel(name, QString(), parent);
    readAs(line, Reading::StatusLine);
    line->setAccessibleName(accessibleName);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return line;
}

void showStatusLine(QLabel* line, const QString& text) {
    // The same text again returns early, so no repeated announcement is made.
    if (line->text() == text) {
        return;
    }
    line->setText(text);
    // NameChanged, because the interface's name is the shown text.
    QAccessibleEvent changed(line, QAccessible::NameChanged);
    announce(&changed);
}

void announceThrough(QAccessible::UpdateHandler handler) {
    gAnnouncer = handler;
}

void readAsValue(QLineEdit* box) {
    readAs(box, Reading::Value);
}

}  // namespace mur::ui
