#pragma once

#include <QDialog>

namespace mur::ui {

// "Are you sure?": Yes or No before a player is moved, with the question that says who moves
// where. The answer is No unless "Yes" is pressed, so Escape counts as No; Enter presses the
// focused button, which is "Yes" when the window opens.
class frmAsk : public QDialog {
    Q_OBJECT
public:
    frmAsk(QWidget* owner, const QString& question);

    bool answeredYes() const { return answer_; }

private:
    void yes_click();
    void no_click();

    bool answer_ = false;
};

}  // namespace mur::ui
