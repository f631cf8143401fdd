// The windows on a small screen: 1280×720, or 2560×1440 at a scale factor of 2, which leaves the
// same room. The screen is made by the offscreen platform from a description this test writes
// before the application starts; MUR_TEST_SCREEN names it ("2560x1440"), 1280×720 by default,
// and MUR_TEST_SCALE the scale factor.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>
#include <filesystem>

#include "UiTestSupport.h"
#include "support/LeagueFixture.h"
#include "ui/LeagueSettings.h"
#include "ui/frmLines.h"
#include "ui/frmStatistics.h"

using namespace mur;

namespace {

// The controls of `window` that lie outside the room it shows, or outside the screen's
// available geometry: a control is reachable when it lies wholly within both.
QStringList controlsOffScreen(QWidget* window) {
    QStringList off;
    const QRect available = window->screen()->availableGeometry();
    if (!available.contains(window->frameGeometry())) {
        off.append(QStringLiteral("%1 frame %2,%3 %4x%5")
                       .arg(window->objectName())
                       .arg(window->frameGeometry().x())
                       .arg(window->frameGeometry().y())
                       .arg(window->frameGeometry().width())
                       .arg(window->frameGeometry().height()));
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) != nullptr ||
                               qobject_cast<QComboBox*>(control) != nullptr ||
                               qobject_cast<QAbstractItemView*>(control) != nullptr ||
                               qobject_cast<QLineEdit*>(control) != nullptr;
        if (!isControl || !control->isVisible() || control->window() != window) {
            continue;
        }
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(inWindow) || control->width() < 4 || control->height() < 4) {
            off.append(control->objectName());
        }
    }
    return off;
}

// A list shows at least this many rows, however small the screen.
void expectRowsVisible(QAbstractItemView* list, int rows) {
    const int rowHeight = QFontMetrics(list->font()).height();
    QVERIFY2(list->viewport()->height() >= rows * rowHeight, qPrintable(list->objectName()));
}

}  // namespace

class TestFrmMainScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ui::settings().clear(); }

    void theScreenIsTheSmallOneAsked() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(available.size(), QSize(1280, 720));
    }

    // The main window, and the Lines and statistics windows it opens.
    void everyWindowFitsWithEveryControlOnScreen() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        QStringList off = controlsOffScreen(&main.window);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));
        expectRowsVisible(main.child<QListView>("rosterbox"), 4);
        expectRowsVisible(main.child<QListView>("gamebox"), 4);

        off = QStringList{QStringLiteral("not shown")};
        test::onNextModal([&off](QWidget* modal) {
            off = controlsOffScreen(modal);
            modal->close();
        });
        main.child<QPushButton>("lineedit")->click();
        QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));

        off = QStringList{QStringLiteral("not shown")};
        test::onNextModal([&off](QWidget* modal) {
            off = controlsOffScreen(modal);
            modal->close();
        });
        main.child<QPushButton>("stats")->click();
        QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));
    }

    // Twenty dressed players are all in sight in the Lines window, beside every line box, so
    // that a drag from the locker room to any box never needs to scroll.
    void theLinesWindowShowsTwentyDressedPlayersWithoutScrolling() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        main.dressRows(0, 19);
        QCOMPARE(main.session.game.roster.dressedCount, 20);
        QStringList hidden = {QStringLiteral("not shown")};
        test::onNextModal([&hidden](QWidget* modal) {
            hidden.clear();
            auto* gamebox = test::child<QListView>(modal, "gamebox");
            for (int row = 0; row < gamebox->model()->rowCount(); ++row) {
                if (!gamebox->viewport()->rect().contains(
                        gamebox->visualRect(test::rowIndex(gamebox, row)))) {
                    hidden.append(QStringLiteral("row %1").arg(row));
                }
            }
            if (gamebox->verticalScrollBar()->maximum() > 0) {
                hidden.append(QStringLiteral("a scroll bar"));
            }
            hidden.append(controlsOffScreen(modal));
            modal->close();
        });
        main.child<QPushButton>("lineedit")->click();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ")));
    }

    // The main window opens where it was closed, when that place is still on the screen, and
    // in the middle of the screen when it is not.
    void theMainWindowReopensWhereItWasClosed() {
        test::SmallLeague league;
        league.writeFiles();
        QRect closedAt;
        {
            test::MainWindow main(league.folder.path());
            QVERIFY(main.open());
            main.window.resize(1240, 500);
            main.window.move(20, 60);
            QTest::qWait(20);
            closedAt = main.window.frameGeometry();
            main.window.close();
        }
        {
            test::MainWindow main(league.folder.path());
            QVERIFY(main.open());
            QTest::qWait(20);
            QCOMPARE(main.window.frameGeometry(), closedAt);
        }
        QSettings settings = ui::settings();
        settings.setValue("Settings/MainLeft", QString::number(5000 * 15));
        settings.sync();
        test::MainWindow main(league.folder.path());
        QVERIFY(main.open());
        const QPoint middle = main.window.screen()->availableGeometry().center();
        // Before the window is shown its frame is guessed, so the middle is met to a few pixels.
        QVERIFY((main.window.frameGeometry().center() - middle).manhattanLength() < 32);
        QVERIFY(main.window.screen()->availableGeometry().contains(main.window.frameGeometry()));
    }

    // A window made larger gives its lists the room.
    void theListsGrowWithTheMainWindow() {
        test::LeagueWindow main;
        QVERIFY(main.open());
        auto* rosterbox = main.child<QListView>("rosterbox");
        auto* gamebox = main.child<QListView>("gamebox");
        main.window.resize(main.window.width(), main.window.height() / 2);
        QTest::qWait(20);
        const QSize rosterBefore = rosterbox->size();
        const QSize gameBefore = gamebox->size();
        main.window.resize(main.window.width(), main.window.height() + 120);
        QTest::qWait(20);
        QCOMPARE(rosterbox->height(), rosterBefore.height() + 120);
        QCOMPARE(gamebox->height(), gameBefore.height() + 120);
    }

    // The rows' columns line up only when every character of the lists' font is as wide as any
    // other, whatever fonts the system has.
    void theListsColumnsLineUp() {
        test::LeagueWindow main;
        QVERIFY(main.open());
        for (const char* name : {"rosterbox", "gamebox"}) {
            const QFont font = main.child<QListView>(name)->font();
            const QFontMetrics metrics(font);
            const int width = metrics.horizontalAdvance(QStringLiteral("00000"));
            for (const QString& sample :
                 {QStringLiteral("iiiii"), QStringLiteral("WWWWW"),
                  QStringLiteral("\u00c5\u00e5\u00d6\u00f6\u00d8"), QStringLiteral("     ")}) {
                QVERIFY2(metrics.horizontalAdvance(sample) == width,
                         qPrintable(QStringLiteral("\"%1\" is %2 wide in %3, \"00000\" %4")
                                        .arg(sample)
                                        .arg(metrics.horizontalAdvance(sample))
                                        .arg(QFontInfo(font).family())
                                        .arg(width)));
            }
        }
    }
};

int main(int argc, char** argv) {
    const QByteArray asked = qgetenv("MUR_TEST_SCREEN");
    const QList<QByteArray> size = (asked.isEmpty() ? QByteArray("1280x720") : asked).split('x');
    const test::TempFolder folder;
    folder.write("screen.json",
                 "{\"screens\": [{\"name\": \"Test\", \"x\": 0, \"y\": 0, "
                 "\"width\": " +
                     size.value(0).toStdString() + ", \"height\": " + size.value(1).toStdString() +
                     ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    // The platform's options are separated by colons, so the file is named without a Windows
    // drive ("C:"), relative to the temporary folder, which stays the current one meanwhile.
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    // Given as MUR_TEST_SCALE, because Wine hands no QT_ variable on to a Windows program.
    if (const QByteArray scale = qgetenv("MUR_TEST_SCALE"); !scale.isEmpty()) {
        qputenv("QT_SCALE_FACTOR", scale);
    }
    QApplication app(argc, argv);
    TestFrmMainScreen test;
    const int failed = QTest::qExec(&test, argc, argv);
    std::filesystem::current_path(started);
    return failed;
}

#include "test_frmMainScreen.moc"
