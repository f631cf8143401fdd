#pragma once

#include <QComboBox>

namespace mur::ui {

// The main window's team picker. Choosing a team clears the game, so the team changes only on
// a deliberate choice: a pick in the open list, or Enter. The wheel never changes it, and with
// the list closed the arrow keys and typed letters only move through the names; leaving the
// picker without Enter shows the chosen team again.
class TeamPicker : public QComboBox {
    Q_OBJECT
public:
    explicit TeamPicker(QWidget* parent);

    // Shows `row` (-1 for none) as the chosen team, which is not a choice.
    void showChosen(int row);

Q_SIGNALS:
    void chosen(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int chosen_ = -1;
    bool browsing_ = false;  // a key is moving through the names, which chooses nothing
};

}  // namespace mur::ui
