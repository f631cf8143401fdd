#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QtTest>

#include "UiTestSupport.h"
#include "session/Session.h"
#include "support/LeagueFixture.h"
#include "ui/frmMain.h"
#include "ui/frmStatistics.h"

using namespace mur;

namespace {

void clickRowAndDress(test::MainWindow& main, int row) {
    test::clickRow(main.child<QListWidget>("rosterbox"), row);
    main.child<QPushButton>("dress")->click();
}

}  // namespace

class TestFrmMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillsBothTeamPickers() {
        test::SmallLeague league;
        league.writeFiles();
        test::MainWindow main(league.folder.path());
        ui::frmMain& window = main.window;
        QVERIFY(main.open());

        const QStringList teams = {"Northfield", "Lakeside", "Riverton"};
        auto* klubbvalbox = test::child<QComboBox>(&window, "klubbvalbox");
        auto* sklubbbox = test::child<QComboBox>(window.statisticsWindow(), "sklubbbox");
        for (QComboBox* picker : {klubbvalbox, sklubbbox}) {
            QStringList names;
            for (int i = 0; i < picker->count(); ++i) {
                names.append(picker->itemText(i));
            }
            QCOMPARE(names, teams);
            QCOMPARE(picker->currentIndex(), -1);
        }
        QVERIFY(window.statisticsWindow()->isHidden());
        QVERIFY(test::child<QPushButton>(&window, "tofarm")->isEnabled());
        QVERIFY(!test::child<QPushButton>(&window, "topro")->isEnabled());
    }

    void choosingATeamListsItsRosters() {
        test::SmallLeague league;
        league.writeFiles();
        test::MainWindow main(league.folder.path());
        ui::frmMain& window = main.window;
        QVERIFY(main.open());
        auto* rosterbox = test::child<QListWidget>(&window, "rosterbox");
        auto* antal = test::child<QLineEdit>(&window, "antal");
        auto* coach = test::child<QLineEdit>(&window, "coach");
        auto* tofarm = test::child<QPushButton>(&window, "tofarm");
        auto* topro = test::child<QPushButton>(&window, "topro");

        main.chooseTeam(0);
        QStringList rows = test::rows(rosterbox);
        QCOMPARE(rows.size(), 25);
        QVERIFY(rows[0].startsWith(" 9 Alan Centre"));
        QCOMPARE(rows[5], " ");
        QCOMPARE(antal->text(), "5");
        QCOMPARE(coach->text(), "Ann Coach");
        QCOMPARE(test::child<QLineEdit>(&window, "coachrating")->text(), "7");

        test::child<QRadioButton>(&window, "org_1")->click();
        rows = test::rows(rosterbox);
        QVERIFY(rows[0].startsWith("33 Fred Farm"));
        QVERIFY(rows[1].startsWith("31 Sam Stop"));
        QCOMPARE(antal->text(), "2");
        QCOMPARE(coach->text(), "Bo Farmer");
        QVERIFY(!tofarm->isEnabled());
        QVERIFY(topro->isEnabled());

        test::child<QRadioButton>(&window, "org_0")->click();
        QCOMPARE(antal->text(), "5");
        QVERIFY(tofarm->isEnabled());
        QVERIFY(!topro->isEnabled());
    }

    void showsACoachRatingOfThreeDigitsWhole() {
        test::SmallLeague league;
        league.pro.coach(2, "Cy Coach", 123);
        league.writeFiles();
        test::MainWindow main(league.folder.path());
        QVERIFY(main.open());
        main.chooseTeam(1);
        QCOMPARE(main.child<QLineEdit>("coachrating")->text(), "123");
    }

    // The wheel over the picker, and the arrow keys while it has the focus, choose no team: the
    // game of the chosen team stays until Enter or a pick in the open list.
    void theTeamPickerChangesOnlyOnADeliberateChoice() {
        test::SmallLeague league;
        league.fillLakeside();
        league.writeFiles();
        test::MainWindow main(league.folder.path());
        QVERIFY(main.open());
        main.chooseTeam(1);
        clickRowAndDress(main, 0);
        auto* picker = main.child<QComboBox>("klubbvalbox");
        main.child<QListWidget>("rosterbox")->setFocus();

        QWheelEvent wheel(QPointF(5, 5), picker->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker, &wheel);
        QCOMPARE(picker->currentIndex(), 1);
        QCOMPARE(main.session.chosenTeam, 1);

        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(picker->currentIndex(), 2);
        QCOMPARE(main.session.chosenTeam, 1);
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        main.child<QListWidget>("rosterbox")->setFocus();
        QCOMPARE(picker->currentIndex(), 1);  // leaving it shows the chosen team again

        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Down);
        main.prompt.discardAnswers = {false};
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(main.prompt.discardQuestions,
                 std::vector<std::string>{"Discard the dressed players and lines of Lakeside?"});
        QCOMPARE(main.session.chosenTeam, 1);
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        QCOMPARE(picker->currentIndex(), 1);  // Cancel shows the current team again

        QTest::keyClick(picker, Qt::Key_Down);
        QTest::keyClick(picker, Qt::Key_Return);  // Discard
        QCOMPARE(main.session.chosenTeam, 2);
        QCOMPARE(main.session.game.roster.dressedCount, 0);
    }

    void editLinesWithoutATeamAsksForOne() {
        test::SmallLeague league;
        league.writeFiles();
        test::MainWindow main(league.folder.path());
        ui::frmMain& window = main.window;
        QVERIFY(main.open());
        test::child<QPushButton>(&window, "lineedit")->click();
        QCOMPARE(main.prompt.messages, std::vector<std::string>{"Please choose a club"});
        QVERIFY(window.linesWindow() == nullptr);
    }

    void closingSavesThePlacementInTwipsUnlessMinimised() {
        test::SmallLeague league;
        league.writeFiles();
        QSettings settings(QStringLiteral("MUR-GM"), QStringLiteral("MUR-GM"));
        settings.clear();
        {
            Session session(league.folder.path());
            test::RecordingPrompt prompt;
            ui::frmMain window(session, prompt);
            QVERIFY(window.load());
            window.showMinimized();
            window.close();
        }
        settings.sync();
        QVERIFY(!settings.contains("Settings/MainLeft"));
        {
            Session session(league.folder.path());
            test::RecordingPrompt prompt;
            ui::frmMain window(session, prompt);
            QVERIFY(window.load());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
            const double twips = 1440.0 / window.logicalDpiX();
            settings.sync();
            QCOMPARE(settings.value("Settings/MainWidth").toString(),
                     QString::number(qRound(window.frameGeometry().width() * twips)));
            for (const char* key : {"MainLeft", "MainTop", "MainHeight"}) {
                QVERIFY(settings.contains(QStringLiteral("Settings/") + key));
            }
        }
    }

    void missingProFileEndsBeforeTheWindowShows() {
        test::TempFolder empty;
        Session session(empty.path());
        test::RecordingPrompt prompt;
        ui::frmMain window(session, prompt);
        QVERIFY(!window.load());
        QCOMPARE(prompt.messages,
                 std::vector<std::string>{"Path error for MUR-League files. Please "
                                          "put League files in same dir as "
                                          "program"});
        QVERIFY(!std::filesystem::exists(empty / "mur1.mur"));
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
