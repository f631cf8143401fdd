#pragma once

#include <QDialog>
#include <QEvent>
#include <array>
#include <memory>

#include "lines/LineEditor.h"
#include "lines/LineFill.h"
#include "session/Session.h"
#include "ui/UndoEntries.h"

class QAction;
class QComboBox;
class QDropEvent;
class QHideEvent;
class QShowEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QMouseEvent;
class QRadioButton;

namespace mur::ui {

class LockerRoomFrame;
class TypingClock;

// The caption of situation `situation` (0..5), "5 on 4", on its button and in the lists.
QString situationCaption(int situation);

// The Lines window: three lines for each of six game situations and the starting goalie, set
// by mouse, keyboard or drag and drop, with a live check of what "Make line file" would refuse.
class frmLines : public QDialog {
    Q_OBJECT
public:
    // The window draws what the session tells it changed while it is shown, and all of it
    // whenever it is shown. A typed jersey number takes its times from `clock`.
    frmLines(Session& session, UserPrompt& prompt, TypingClock& clock, QWidget* owner);
    ~frmLines() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSituations();
    QWidget* buildLines();
    QWidget* buildCheck();
    QMenuBar* buildMenu();
    QWidget* buildWorkbench();
    QLineEdit* makeNameBox(const QString& name);
    int markedRow() const;
    // The box index of a line box or the goalie box (kGoalieBox), -1 for any other object.
    int boxIndex(const QObject* object) const;
    QLineEdit* boxWidget(int box) const;
    void redraw(Changes changes);
    void renderBoxes();
    void renderCheck();
    void renderStatus();
    void renderWorkbench();
    LineScope chosenScope() const;

    // Keyboard and drag and drop (frmLinesInput.cpp).
    bool box_keyPress(int box, QKeyEvent* key);
    bool box_mouse(int box, QEvent* event);
    bool box_drag(int box, QEvent* event);
    bool linesArea_drag(QEvent* event);
    void typeDigit(int box, int digit);
    // Places the typed number that waits, if any: after the pause, on Enter, and before
    // anything else the manager does acts.
    void placeWaitingNumber();
    void watchForOtherInput();
    void focusBox(int box);

    void linechoice_click(int situation);
    void focusFirstBox();
    void roster_click(int box);
    void goalie_click();
    void box_click(int box);
    void box_delete(int box);
    void box_drop(int box, DragSource source);
    void box_dragOver(int box, DragSource source, QDropEvent& drag);
    void gamebox_click(int row);
    void gamebox_boxDropped(int box);
    void position_click(int code);
    void linecheck_activated(QListWidgetItem* item);
    void LineWrite_click();

    // Fill, copy, undo and the changes since the line file (frmLinesWorkbench.cpp).
    void linefill_click();
    void linerebuild_click();
    void linecopy_click();
    void undo_click();
    void redo_click();
    void changes_click();

    Session& session_;
    UserPrompt& prompt_;
    LockerRoomFrame* locker_;
    std::array<QRadioButton*, 6> linechoice_{};
    std::array<QLabel*, 6> linemark_{};
    std::array<QLineEdit*, 15> roster_{};
    QLineEdit* goalie_ = nullptr;
    QWidget* linesArea_ = nullptr;  // takes the drags over greyed boxes, which Qt hands no events
    QListWidget* linecheck_ = nullptr;
    QLabel* linestatus_ = nullptr;
    QLabel* changesstatus_ = nullptr;
    QComboBox* linescope_ = nullptr;
    UndoEntries undo_;

    TypingClock& clock_;  // the times of typed digits, and the alarm that ends their pause
    QPoint pressAt_;
    int pressedBox_ = -1;
    bool dragged_ = false;
    int dropTarget_ = -1;  // the box under a drag that would take it, drawn highlighted
    // Last, so that it goes first: the window's own parts must not see events while the
    // window is taken down.
    std::unique_ptr<QObject> inputWatch_;
    ChangeListeners::Subscription changes_;
};

}  // namespace mur::ui
