#pragma once

#include <QDialog>

#include "session/Session.h"

class QComboBox;
class QListWidget;

namespace mur::ui {

// The statistics window: its own team choice and the team's report. It is made once and
// only hidden, so that it shows its last report again when it is reopened.
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    frmStatistics(Session& session, UserPrompt& prompt, QWidget* owner);

    void fillTeamPicker(const QStringList& names);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sklubbbox_click(int row);
    void render();

    Session& session_;
    UserPrompt& prompt_;
    QComboBox* sklubbbox_;
    QListWidget* slistbox_;
    bool placed_ = false;  // centred at its first showing, then left where the user puts it
};

}  // namespace mur::ui
