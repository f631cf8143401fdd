#pragma once

#include <QDialog>

namespace mur::ui {

// "Are you sure?": Yes or No before a player is moved, or before anything else that asks, with
// the question that says what would happen. `yesDoes` and `noDoes` say what each button does
// ("Yes, make the move"), as its accessible name and tooltip. The answer is No unless "Yes" is
// pressed, so Escape counts as No; Enter presses the focused button, which is "Yes" when the
// window opens.
class frmAsk : public QDialog {
    Q_OBJECT
public:
    frmAsk(QWidget* owner, const QString& question, const QString& yesDoes, const QString& noDoes);

    bool answeredYes() const { return answer_; }

private:
    void yes_click();
    void no_click();

    bool answer_ = false;
};

}  // namespace mur::ui
