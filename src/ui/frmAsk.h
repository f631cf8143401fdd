#pragma once

#include <QDialog>

namespace mur::ui {

// "Are you sure?": Yes or No before a player is moved. The answer is No unless "Yes" is
// pressed, so Escape counts as No.
class frmAsk : public QDialog {
    Q_OBJECT
public:
    explicit frmAsk(QWidget* owner);

    bool answeredYes() const { return answer_; }

private:
    void yes_click();
    void no_click();

    bool answer_ = false;
};

}  // namespace mur::ui
