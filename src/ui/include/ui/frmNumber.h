#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <array>

#include "league/JerseyTyping.h"
#include "league/UserPrompt.h"

class QLabel;
class QPushButton;

namespace mur::ui {

// "Jersey# occupied!": the manager picks a new number for a moving player among the numbers
// not taken in the roster he moves to, with the mouse or the keyboard: typing a number marks
// its button, the arrow keys move in the grid and Enter picks the marked number. A typed number
// that is worn is no button to press: the window says who wears it, on a line of its own that
// takes the focus, so that a screen reader says it and Enter picks nothing until a free number
// is typed or marked. "Cancel" and Escape abandon the move, which has not been written yet.
class frmNumber : public QDialog {
    Q_OBJECT
public:
    frmNumber(QWidget* owner, const QString& playerName, const JerseyNumbers& numbers);

    // The number picked, -1 when the window was cancelled.
    int picked() const { return picked_; }

protected:
    // The number buttons' own arrow-key handling follows the tab chain; the picker moves in
    // the grid instead, and takes typed digits whichever button has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void number_click(int number);
    void cancel_click();
    // Handles a typed digit or an arrow key; false for any other key.
    bool numberKey(const QKeyEvent& event);
    // Gives the focus to the button of `number` when it may be picked.
    bool focusNumber(int number);
    // A typed number: its button takes the focus, or, when it is worn, the line that says so.
    void showTyped(int number);
    // The line under the grid says `sentence` ("" for none) and reads it to a screen reader.
    void sayWorn(const QString& sentence);
    // Moves the focus `step` numbers on, over the taken ones, staying inside the grid.
    void moveFocus(int step);
    int focusedNumber() const;

    std::array<QPushButton*, 100> numbers_{};
    std::array<QString, 100> wornBy_;
    QLabel* worn_ = nullptr;
    JerseyTyping typing_;
    QElapsedTimer typingClock_;  // the times of typed digits
    int picked_ = -1;
};

}  // namespace mur::ui
