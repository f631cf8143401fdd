#pragma once

#include <QDialog>
#include <functional>

#include "session/Session.h"

class QComboBox;
class QLabel;
class QListView;
class QPushButton;

namespace mur::ui {

class ReportListModel;
class TeamPicker;

// The statistics window: its own team choice and the team's report, which can be ordered by
// any column, exported as CSV and copied. It is made once and only hidden, so that it shows its
// last report again when it is reopened.
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    frmStatistics(Session& session, UserPrompt& prompt, QWidget* owner);

    void fillTeamPicker(const QStringList& names);

    // Asks where to export, starting from `suggested`; an empty path when the user cancels.
    // Tests put their own answer here.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseExportFile;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sklubbbox_click(int row);
    void sklubbbox_browse(int row);
    void sortby_click(int choice);
    void slistbox_click(QPoint at);
    void exportcsv_click();
    void copy_click();
    void redraw(Changes changes);
    void render();
    void showStatus();
    void showSelection();

    Session& session_;
    UserPrompt& prompt_;
    TeamPicker* sklubbbox_;
    QComboBox* sortby_;
    QListView* slistbox_;
    ReportListModel* report_;
    QPushButton* exportcsv_;
    QPushButton* copy_;
    QLabel* statsstatus_;
    bool placed_ = false;  // centred at its first showing, then left where the user puts it
    ChangeListeners::Subscription changes_;
};

}  // namespace mur::ui
