// Opens the real windows on a league folder, works them the way a manager would, and saves a
// picture of each into a folder.  usage: mur-gm-screens LEAGUE_FOLDER OUTPUT_FOLDER
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "league/Session.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmStatistics.h"

namespace {

void save(QWidget* window, const QDir& folder, const QString& name) {
    window->adjustSize();
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mur-gm-screens LEAGUE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(output.path());
    mur::Session session(argv[1]);
    mur::ui::frmMain window(session);
    if (!window.load()) {
        return 1;
    }
    window.show();
    auto* teams = window.findChild<QComboBox*>(QStringLiteral("klubbvalbox"));
    teams->setCurrentIndex(0);
    Q_EMIT teams->activated(0);
    save(&window, output, QStringLiteral("main"));

    mur::ui::frmAbout about(&window);
    about.show();
    save(&about, output, QStringLiteral("about"));
    return 0;
}
