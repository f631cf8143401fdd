#include "ui/NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace mur::ui {
namespace {

// Marks the combo boxes that keep their name.
constexpr const char* kKeepsNameProperty = "keepsAccessibleName";

// The box's name is its accessible name and its value the shown item; its one child is the
// list it opens, and opening that list is its action.
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->currentText() : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* makeNamedComboBoxAccessible(const QString& className, QObject* object) {
    Q_UNUSED(className);  // any combo box class, the team picker's too
    auto* box = qobject_cast<QComboBox*>(object);
    if (box == nullptr || !box->property(kKeepsNameProperty).toBool()) {
        return nullptr;
    }
    return new NamedComboBoxAccessible(box);
}

}  // namespace

void keepAccessibleName(QComboBox* box) {
    static const bool installed = (QAccessible::installFactory(makeNamedComboBoxAccessible), true);
    Q_UNUSED(installed);
    box->setProperty(kKeepsNameProperty, true);
}

QComboBox* makeNamedComboBox(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* box = new QComboBox(parent);
    keepAccessibleName(box);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

}  // namespace mur::ui
