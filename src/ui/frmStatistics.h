#pragma once

#include <QDialog>

#include "league/Session.h"

class QComboBox;
class QListWidget;

namespace mur::ui {

// The statistics window: its own team choice and the team's report.
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    frmStatistics(Session& session, UserPrompt& prompt, QWidget* owner);

    void fillTeamPicker(const QStringList& names);

private:
    void sklubbbox_click(int row);
    void render();

    Session& session_;
    UserPrompt& prompt_;
    QComboBox* sklubbbox_;
    QListWidget* slistbox_;
};

}  // namespace mur::ui
