#pragma once

#include <QPointer>
#include <QWidget>

namespace mur::ui {

// Gives the keyboard back, when it goes, to the widget that had it when it was made, in the
// window of `owner`. A system dialog (the folder chooser, the export file question) does not
// give it back itself everywhere: under Wine no window has the keyboard after one closes,
// accepted or cancelled, until the manager clicks.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focused_;
};

}  // namespace mur::ui
