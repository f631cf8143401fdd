#pragma once

#include <QDialog>

namespace mur::ui {

// The About window: name, version and credits; Enter and Escape close it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);
};

}  // namespace mur::ui
