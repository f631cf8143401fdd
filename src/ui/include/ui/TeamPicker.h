#pragma once

#include <QComboBox>

namespace mur::ui {

// The team picker of the main window and of the statistics window. Choosing a team clears the
// game, so the team changes only on a deliberate choice: a pick in the open list, or Enter. The
// wheel never changes it, and with the list closed the arrow keys and typed letters only move
// through the names, which the window is told so that its status line can say that Enter
// chooses; leaving the picker without Enter shows the chosen team again. To a screen reader it
// is its accessible name ("Team") with the team it shows as its value.
class TeamPicker : public QComboBox {
    Q_OBJECT
public:
    explicit TeamPicker(QWidget* parent);

    // Shows `row` (-1 for none) as the chosen team, which is not a choice.
    void showChosen(int row);

Q_SIGNALS:
    void chosen(int row);
    // A key moved to `row` without choosing it; -1 when that browsing ends (a choice, or the
    // focus leaving the picker).
    void browsed(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Ends the browsing, then chooses `row`.
    void choose(int row);

    int chosen_ = -1;
    bool browsing_ = false;  // a key is moving through the names, which chooses nothing
};

}  // namespace mur::ui
