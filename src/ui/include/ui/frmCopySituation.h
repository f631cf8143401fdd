#pragma once

#include <QDialog>

class QComboBox;

namespace mur {
struct SituationCopyChoice;
}

namespace mur::ui {

// "Copy situation": which situation's lines go onto which, from the situations and the first
// choice that the core offers. OK accepts; the chosen pair is then `from()` and `onto()`.
class frmCopySituation : public QDialog {
    Q_OBJECT
public:
    frmCopySituation(QWidget* owner, const SituationCopyChoice& choice);

    int from() const;
    int onto() const;

private:
    QComboBox* copyfrom_;
    QComboBox* copyonto_;
};

}  // namespace mur::ui
