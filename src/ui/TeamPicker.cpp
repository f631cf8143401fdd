#include "ui/TeamPicker.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace mur::ui {
namespace {

// What a screen reader learns of the picker: its name stays "Team" whatever team it shows, and
// the team is its value. (Qt's own combo box gives its shown text as its name on Linux, which
// would rename the picker after every choice.) Its one child is the list it opens.
class TeamPickerAccessible : public QAccessibleWidget {
public:
    explicit TeamPickerAccessible(TeamPicker* picker)
        : QAccessibleWidget(picker, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? picker()->currentText() : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(picker()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == picker()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            picker()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    TeamPicker* picker() const { return static_cast<TeamPicker*>(widget()); }
};

QAccessibleInterface* makeTeamPickerAccessible(const QString& className, QObject* object) {
    auto* picker = qobject_cast<TeamPicker*>(object);
    if (picker == nullptr || className != QLatin1String(TeamPicker::staticMetaObject.className())) {
        return nullptr;
    }
    return new TeamPickerAccessible(picker);
}

}  // namespace

TeamPicker::TeamPicker(QWidget* parent) : QComboBox(parent) {
    static const bool accessibleInstalled =
        (QAccessible::installFactory(makeTeamPickerAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::StrongFocus);  // a wheel passing over it gives it no focus
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (!browsing_) {
            choose(row);
        }
    });
}

void TeamPicker::choose(int row) {
    Q_EMIT browsed(-1);
    Q_EMIT chosen(row);
}

void TeamPicker::showChosen(int row) {
    chosen_ = row;
    const QSignalBlocker blocker(this);
    setCurrentIndex(row);
}

void TeamPicker::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex() >= 0) {
        choose(currentIndex());
        return;
    }
    const int before = currentIndex();
    browsing_ = true;
    QComboBox::keyPressEvent(event);
    browsing_ = false;
    if (currentIndex() != before) {
        Q_EMIT browsed(currentIndex());
    }
}

void TeamPicker::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void TeamPicker::focusOutEvent(QFocusEvent* event) {
    if (currentIndex() != chosen_) {
        showChosen(chosen_);
        Q_EMIT browsed(-1);
    }
    QComboBox::focusOutEvent(event);
}

}  // namespace mur::ui
