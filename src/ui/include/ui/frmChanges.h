#pragma once

#include <QDialog>

namespace mur {
struct ChangesView;
}

namespace mur::ui {

// "Changes": what differs between the game and the team's line file, as the core words it, or
// why nothing could be compared. Close closes it.
class frmChanges : public QDialog {
    Q_OBJECT
public:
    frmChanges(QWidget* owner, const ChangesView& view);
};

}  // namespace mur::ui
