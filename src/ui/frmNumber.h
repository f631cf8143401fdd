#pragma once

#include <QDialog>
#include <array>

class QCloseEvent;

namespace mur::ui {

// "Jersey# occupied!": the manager picks a new number for a moving player among the numbers
// not taken in the roster he moves to. Picking a number is the only way out.
class frmNumber : public QDialog {
    Q_OBJECT
public:
    frmNumber(QWidget* owner, const QString& playerName, const std::array<bool, 100>& taken);

    // The number picked, -1 before the pick.
    int picked() const { return picked_; }

    // Escape and the window system's close command leave the window open.
    void reject() override {}

private:
    void number_click(int number);

    int picked_ = -1;
};

}  // namespace mur::ui
