/*
 * Drives the main window through its test fixtures as a manager would: picking a team, browsing
 * the pro and farm rosters, dressing and scratching players by mouse and by keyboard, undo and
 * redo from the Edit menu, loads and the status line they leave, and the prompts they raise. Each
 * slot builds its own league window from a fixture, opens it, acts through widgets found by object
 * name, and then checks both the widgets and the session state behind them, so widget and core
 * must agree after every step. Window placement is checked twice: once through the settings
 * written on close, and once through placedFrame and placementOf with made-up frames. A few slots
 * need no league at all: the about box, the discard question and the width of message boxes.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>

#include "UiTestSupport.h"
#include "league/LeagueFiles.h"
#include "lines/LineFile.h"
#include "session/Session.h"
#include "support/GameFixture.h"
#include "support/LeagueFixture.h"
#include "ui/LeagueSettings.h"
#include "ui/LeagueText.h"
#include "ui/WindowPlacement.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmStatistics.h"

using namespace mur;

namespace {

// Marks `row` of the roster list by a click, then presses Dress, as the mouse path does; the row
// is a row of the list as shown, not a jersey number, and several tests call this in loops to
// dress a run of players.
void clickRowAndDress(test::MainWindow& main, int row) {
    test::clickRow(main.child<QListView>("rosterbox"), row);
    main.child<QPushButton>("dress")->click();
}

}  // namespace

// Each slot builds its own league, session and window, so no state carries from one slot to the
// next and the slots may run in any order.
class TestFrmMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fresh window lists the fixture's three teams in both the main picker and the statistics
    // window's picker, with neither choosing one (index -1).
    void fillsBothTeamPickers() {
        test::LeagueWindow main;
        ui::frmMain& window = main.window;
        QVERIFY(main.open());

        const QStringList teams = {"Northfield", "Lakeside", "Riverton"};
        auto* klubbvalbox = test::child<QComboBox>(&window, "klubbvalbox");
        // The statistics window exists before it is ever shown, so its picker can be read while
        // the window stays hidden.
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
        // Before any team is chosen the buttons stand as they do on the pro side in the next test:
        // To farm enabled, To pro disabled.
        QVERIFY(test::child<QPushButton>(&window, "tofarm")->isEnabled());
        QVERIFY(!test::child<QPushButton>(&window, "topro")->isEnabled());
    }

    // Choosing team 0 lists its pro roster; org_1 switches to the farm list and swaps which move
    // button is enabled, and org_0 switches back.
    void choosingATeamListsItsRosters() {
        test::LeagueWindow main;
        ui::frmMain& window = main.window;
        QVERIFY(main.open());
        auto* rosterbox = test::child<QListView>(&window, "rosterbox");
        auto* antal = test::child<QLineEdit>(&window, "antal");
        auto* coach = test::child<QLineEdit>(&window, "coach");
        auto* tofarm = test::child<QPushButton>(&window, "tofarm");
        auto* topro = test::child<QPushButton>(&window, "topro");

        main.chooseTeam(0);
        QStringList rows = test::rows(rosterbox);
        // The pro list always has 25 rows here; an empty place shows as a single space, as row 5
        // does.
        QCOMPARE(rows.size(), 25);
        QVERIFY(rows[0].startsWith(" 9 Alan Centre"));
        QCOMPARE(rows[5], " ");
        // antal reads 5 on the pro side and 2 after the switch to the farm, so it follows the
        // organisation shown, as the coach field does.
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
        test::LeagueWindow main(
            [](test::SmallLeague& league) { league.pro.coach(2, "Cy Coach", 123); });
        QVERIFY(main.open(1));
        QCOMPARE(main.child<QLineEdit>("coachrating")->text(), "123");
    }

    // The wheel over the picker, and the arrow keys while it has the focus, choose no team: the
    // game of the chosen team stays until Enter or a pick in the open list.
    void theTeamPickerChangesOnlyOnADeliberateChoice() {
        // LakesideWindow opens with Lakeside chosen, index 1; one dressed player gives the discard
        // question below something to lose.
        test::LakesideWindow main;
        QVERIFY(main.open());
        clickRowAndDress(main, 0);
        auto* picker = main.child<QComboBox>("klubbvalbox");
        // The focus goes elsewhere first, so the wheel reaches a picker that does not hold the
        // focus.
        main.child<QListView>("rosterbox")->setFocus();

        // One notch of the wheel downwards (an angle delta of -120, in eighths of a degree), which
        // on a plain combo box would step on to the next team.
        QWheelEvent wheel(QPointF(5, 5), picker->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker, &wheel);
        QCOMPARE(picker->currentIndex(), 1);
        QCOMPARE(main.session.chosenTeam, 1);

        picker->setFocus();
        // Down with the focus changes only the shown item, to index 2; the session keeps team 1
        // and its one dressed player until Enter.
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(picker->currentIndex(), 2);
        QCOMPARE(main.session.chosenTeam, 1);
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        main.child<QListView>("rosterbox")->setFocus();
        QCOMPARE(picker->currentIndex(), 1);  // leaving it shows the chosen team again

        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Down);
        // The queued answer false is taken by the discard question that Enter raises, and acts as
        // Cancel: team, dressed player and shown item all stay.
        main.prompt.discardAnswers = {false};
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(main.prompt.discardQuestions,
                 std::vector<std::string>{"Discard the dressed players and lines of Lakeside?"});
        QCOMPARE(main.session.chosenTeam, 1);
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        QCOMPARE(picker->currentIndex(), 1);  // Cancel shows the current team again

        // This time the question is answered Discard, so Riverton, index 2, is chosen and the
        // dressed count drops to 0.
        QTest::keyClick(picker, Qt::Key_Down);
        QTest::keyClick(picker, Qt::Key_Return);  // Discard
        QCOMPARE(main.session.chosenTeam, 2);
        QCOMPARE(main.session.game.roster.dressedCount, 0);
    }

    // Moving through the names says in the status line that Enter chooses; the line comes back
    // when the browsing ends.
    void browsingTheTeamPickerSaysThatEnterChooses() {
        test::LeagueWindow main;
        QVERIFY(main.open());
        auto* picker = main.child<QComboBox>("klubbvalbox");
        auto* status = main.child<QLabel>("status");
        picker->setFocus();

        // With no team chosen yet, the first Down shows index 0 and the second index 1; each step
        // only rewrites the status hint.
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(status->text(), "Press Enter to choose Northfield");
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(status->text(), "Press Enter to choose Lakeside");
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(main.session.chosenTeam, 1);
        QCOMPARE(status->text(), QString());

        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(status->text(), "Press Enter to choose Northfield");
        QTest::keyClick(picker, Qt::Key_Down);  // back on the chosen team, which needs no Enter
        QCOMPARE(status->text(), QString());
        // Leaving the picker while it shows another team clears the hint and chooses nobody new:
        // team 1 stays.
        QTest::keyClick(picker, Qt::Key_Down);
        main.child<QListView>("rosterbox")->setFocus();
        QCOMPARE(status->text(), QString());
        QCOMPARE(main.session.chosenTeam, 1);
    }

    // The typical run by keyboard alone: the picker has the focus, Enter chooses, Tab reaches
    // the roster, whose current row Enter dresses, and Delete in the locker room scratches.
    void theTypicalRunWorksByKeyboardAlone() {
        // The window is made active so that key clicks follow the real focus, which must begin on
        // the picker.
        test::LeagueWindow main(&test::SmallLeague::fillLakeside);
        QVERIFY(main.open());
        main.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        auto* picker = main.child<QComboBox>("klubbvalbox");
        QCOMPARE(QApplication::focusWidget(), picker);

        // Down then Enter, twice over: Northfield, index 0, is chosen first, then Lakeside, index
        // 1.
        QTest::keyClick(picker, Qt::Key_Down);
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(main.session.chosenTeam, 0);
        QTest::keyClick(picker, Qt::Key_Down);
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(main.session.chosenTeam, 1);

        auto* rosterbox = main.child<QListView>("rosterbox");
        // Tab from the picker must land on rosterbox, the next stop in the order
        // tabFollowsTheReadingOrder checks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rosterbox);
        QCOMPARE(main.session.roster.view.markedRow, 0);  // reached by Tab, its row is marked
        QTest::keyClick(rosterbox, Qt::Key_Return);
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        QTest::keyClick(rosterbox, Qt::Key_Down);
        // Key_Enter, the keypad key, must dress just as Return does.
        QTest::keyClick(rosterbox, Qt::Key_Enter);
        QCOMPARE(main.session.game.roster.dressedCount, 2);
        // Row 2 is scrolled into view before its centre is taken, so the click lands on the row
        // itself.
        rosterbox->scrollTo(test::rowIndex(rosterbox, 2));
        const QPoint third = rosterbox->visualRect(test::rowIndex(rosterbox, 2)).center();
        // The single click marks the row and the double click dresses it once: the count goes from
        // 2 to 3, not to 4.
        QTest::mouseClick(rosterbox->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(rosterbox->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(main.session.game.roster.dressedCount, 3);
        QVERIFY(main.prompt.messages.empty());

        auto* gamebox = main.child<QListView>("gamebox");
        // Focus given with TabFocusReason, as a Tab would give it, must mark row 0 in the locker
        // room's Main mark.
        gamebox->setFocus(Qt::TabFocusReason);
        QCOMPARE(main.session.game.lockerRoom.mark(LockerRoomWindow::Main).row, 0);
        QTest::keyClick(gamebox, Qt::Key_Down);
        QTest::keyClick(gamebox, Qt::Key_Delete);
        QCOMPARE(main.session.game.roster.dressedCount, 2);
        // Scratching leaves a hole rather than closing up: entry 1 reads number 0 while entry 2
        // keeps 13.
        QCOMPARE(main.session.game.roster.entries[1].number, 0);  // the second player went
        QCOMPARE(main.session.game.roster.entries[2].number, 13);
    }

    // Delete in the locker room acts only on a row marked since the list was last rebuilt, as
    // "Scratch" does. The manager dresses players, scratches the second, marks the third; a
    // dress that fills the hole, or "Load Disk", rebuilds the list, which then has neither a
    // marked nor a current row, and Delete scratches nobody until he marks one.
    void deleteScratchesOnlyARowMarkedSinceTheRebuild_data() {
        // Two data rows: the locker room list is rebuilt either by a dress that fills the hole or
        // by Load Disk.
        QTest::addColumn<bool>("loadDisk");
        QTest::newRow("a dress fills the hole") << false;
        QTest::newRow("Load Disk") << true;
    }
    void deleteScratchesOnlyARowMarkedSinceTheRebuild() {
        QFETCH(bool, loadDisk);
        test::LeagueWindow main(&test::SmallLeague::fillLakeside);
        QVERIFY(main.open());
        main.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        main.chooseTeam(1);
        const GameState& game = main.session.game;
        const GameRoster& roster = game.roster;
        auto* gamebox = main.child<QListView>("gamebox");
        // One player of each position, so that a line file holds them: 21, 11, 31, 41, 1.
        for (int row : {3, 0, 6, 9, 15}) {
            clickRowAndDress(main, row);
        }
        // The line file is written from all five dressed players before the scratch, so Load Disk
        // can bring all five back.
        main.league.folder.write("Lakeside.lns",
                                 lineFileText(LeagueText("Lakeside"), game.roster, game.sheet,
                                              main.session.roster.moves));
        // Row 1 holds 11; scratching it leaves four dressed, and row 2 is then marked, so a stale
        // mark is left standing when the list is rebuilt.
        test::clickRow(gamebox, 1);
        main.child<QPushButton>("scratch")->click();
        test::clickRow(gamebox, 2);
        if (loadDisk) {
            main.child<QPushButton>("loadlines")->click();  // centres first: 11, 21, 31, 41, 1
        } else {
            clickRowAndDress(main, 1);  // 12 takes the entry that 11 left
        }
        // Either way five players are dressed again, and the rebuilt list has neither a current
        // row nor a selection, so the mark on row 2 is gone.
        const std::uint8_t dressed = roster.dressedCount;
        QCOMPARE(dressed, std::uint8_t{5});
        QCOMPARE(gamebox->currentIndex().row(), -1);
        QVERIFY(!gamebox->selectionModel()->hasSelection());

        // The manager clicks into the list below its rows and presses Delete.
        const QPoint below =
            gamebox->visualRect(test::rowIndex(gamebox, gamebox->model()->rowCount() - 1))
                .bottomLeft() +
            QPoint(4, 8);
        QTest::mouseClick(gamebox->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(QApplication::focusWidget(), gamebox);
        // Delete with nothing marked must scratch nobody, so the count stays at five.
        QTest::keyClick(gamebox, Qt::Key_Delete);
        QCOMPARE(roster.dressedCount, dressed);

        // Once he marks a row, Delete scratches that player.
        test::clickRow(gamebox, 0);
        QTest::keyClick(gamebox, Qt::Key_Delete);
        QCOMPARE(roster.dressedCount, dressed - 1);
        // Row 0 is entry 0, which becomes a hole with number 0, just as the earlier scratch left
        // one.
        QCOMPARE(roster.entries[0].number, 0);
        QVERIFY(main.prompt.messages.empty());
    }

    // Enter in the roster dresses only a row marked since the list was last filled: after the
    // manager shows the farm and the pro again, the pro list has no current row for Enter.
    void enterDressesOnlyARowMarkedSinceTheRosterWasListed() {
        // Row 2 is marked, then org_1 and org_0 refill the pro list; afterwards Enter finds no
        // current row and dresses nobody.
        test::LakesideWindow main;
        QVERIFY(main.open());
        auto* rosterbox = main.child<QListView>("rosterbox");
        test::clickRow(rosterbox, 2);
        main.child<QRadioButton>("org_1")->click();
        main.child<QRadioButton>("org_0")->click();
        QCOMPARE(rosterbox->currentIndex().row(), -1);
        QTest::keyClick(rosterbox, Qt::Key_Return);
        QCOMPARE(main.session.game.roster.dressedCount, 0);

        test::clickRow(rosterbox, 2);
        QTest::keyClick(rosterbox, Qt::Key_Return);
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        // Once marked afresh, row 2 dresses number 13 into the first entry.
        QCOMPARE(main.session.game.roster.entries[0].number, 13);
    }

    // Tab follows the reading order; a disabled button is skipped.
    void tabFollowsTheReadingOrder() {
        test::LeagueWindow main;
        QVERIFY(main.open());
        main.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        main.chooseTeam(0);
        main.child<QComboBox>("klubbvalbox")->setFocus();
        QStringList order;
        // Twelve Tabs from the picker must visit these names in this order and then come back
        // round to it, so the list holds every stop; org_1 is missing because Tab enters a set of
        // exclusive radio buttons only at the checked one, and topro because it is disabled on the
        // pro side.
        for (int i = 0; i < 12; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"klubbvalbox", "rosterbox", "org_0", "tofarm", "dress",
                                     "gamebox", "position", "scratch", "lineedit", "stats",
                                     "loadlines", "VKS2Load"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), "klubbvalbox");
    }

    // Every button has a letter of its own to press with Alt; the captions stay.
    void everyButtonHasAMnemonicOfItsOwn() {
        test::LeagueWindow main;
        QVERIFY(main.open());
        QStringList captions;
        QSet<QChar> letters;
        for (QAbstractButton* button : main.window.findChildren<QAbstractButton*>()) {
            // Only buttons of the main window itself count; Qt's own internal buttons, named
            // qt_..., are left out.
            if (button->window() != &main.window || button->objectName().startsWith("qt_")) {
                continue;
            }
            const QString text = button->text();
            // The letter after the first & is the button's mnemonic; it is compared in lower case,
            // so A and a count as the same letter.
            const auto amp = text.indexOf(u'&');
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(button->objectName()));
            QVERIFY2(!letters.contains(text[amp + 1].toLower()), qPrintable(text));
            letters.insert(text[amp + 1].toLower());
            // With the & removed and the list sorted, the captions must match these ten exactly,
            // so a button that is added or lost also fails the test.
            captions << QString(text).remove(u'&');
        }
        captions.sort();
        QCOMPARE(captions, (QStringList{"Dress", "Edit Lines", "Farm", "Load Disk", "Load VKS2",
                                        "Pro", "Scratch", "Statistics", "To farm", "To pro"}));
    }

    // The status bar tells what a move and each load did, after the time.
    void theStatusBarTellsEachResult() {
        // open(0) chooses Northfield, whose first pro row is Alan Centre #9; the status label
        // starts empty.
        test::LeagueWindow main;
        QVERIFY(main.open(0));
        QCOMPARE(main.child<QLabel>("status")->text(), QString());

        test::clickRow(main.child<QListView>("rosterbox"), 0);
        // The queued answer true is taken by the question the move asks before it acts.
        main.prompt.answers = {true};
        main.child<QPushButton>("tofarm")->click();
        QCOMPARE(test::statusWithoutTime(main.window), "Alan Centre moved to the farm as #9");

        main.child<QRadioButton>("org_1")->click();
        // Row 24 of the farm list is where the moved player now stands, and moving him back gives
        // him #9 again.
        test::clickRow(main.child<QListView>("rosterbox"), 24);
        main.prompt.answers = {true};
        main.child<QPushButton>("topro")->click();
        QCOMPARE(test::statusWithoutTime(main.window), "Alan Centre moved to the pro team as #9");

        main.child<QRadioButton>("org_0")->click();
        // Neither load finds anything to take; each leaves a status line and a message, and the
        // two messages are checked in order at the end.
        main.child<QPushButton>("loadlines")->click();
        QCOMPARE(test::statusWithoutTime(main.window),
                 "Nothing loaded: there is no Northfield.lns");
        main.child<QPushButton>("VKS2Load")->click();
        QCOMPARE(test::statusWithoutTime(main.window), "Nothing taken over from the simulator");
        QCOMPARE(main.prompt.messages, (std::vector<std::string>{"The are no line-file available",
                                                                 "Path error for VKS2-files"}));
    }

    // Edit Lines with no team chosen gives one message with a detail on what to do, and opens no
    // Lines window, so linesWindow stays null.
    void editLinesWithoutATeamAsksForOne() {
        test::LeagueWindow main;
        ui::frmMain& window = main.window;
        QVERIFY(main.open());
        test::child<QPushButton>(&window, "lineedit")->click();
        QCOMPARE(main.prompt.messages, std::vector<std::string>{"Please choose a club"});
        QCOMPARE(main.prompt.details.front(),
                 "Choose a team in \"Team name\" first, then press \"Edit Lines\" again.");
        QVERIFY(window.linesWindow() == nullptr);
    }

    // The first window is closed while minimised and must write no placement; the second, shown
    // normally, writes all four keys, sizes in twips.
    void closingSavesThePlacementInTwipsUnlessMinimised() {
        test::SmallLeague league;
        league.writeFiles();
        QSettings settings = ui::settings();
        // The settings are cleared first, so any key found later was written by these windows.
        settings.clear();
        {
            // Each window lives in its own block, so it is destroyed before the settings are
            // synced and read.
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
            // Twips are 1440 to the inch: at 96 dots per inch one pixel is 15 twips, so a width of
            // 1280 pixels is stored as 19200.
            const double twips = 1440.0 / window.logicalDpiX();
            settings.sync();
            // Only the width is compared with a value; the other three keys need only be present.
            QCOMPARE(settings.value("Settings/MainWidth").toString(),
                     QString::number(qRound(window.width() * twips)));
            for (const char* key : {"MainLeft", "MainTop", "MainHeight"}) {
                QVERIFY(settings.contains(QStringLiteral("Settings/") + key));
            }
        }
    }

    // Each start puts the window where the last one closed it, under any frame, also when the
    // frame guessed before the window is shown is not the one the window system then puts
    // around it: the placement must not change from start to start.
    void thePlacementSurvivesStartsUnderAFrame() {
        // A screen area of 1920 by 1040 and a saved placement of 1280 by 558 at (100, 80),
        // restored three times in a row under each pair of frames.
        const QRect available(0, 0, 1920, 1040);
        const ui::WindowPlacement closed{QPoint(100, 80), QSize(1280, 558)};
        struct Frames {
            QMargins guessed;
            QMargins real;
        };
        // Three frame pairs: a real frame larger than the guessed one, no real frame at all, and a
        // guess that matches exactly.
        for (const Frames& frames : {Frames{QMargins(4, 22, 4, 4), QMargins(6, 29, 6, 6)},
                                     Frames{QMargins(4, 22, 4, 4), QMargins()},
                                     Frames{QMargins(1, 1, 1, 1), QMargins(1, 1, 1, 1)}}) {
            ui::WindowPlacement placement = closed;
            for (int start = 0; start < 3; ++start) {
                // placedFrame turns the placement into a frame rectangle with the guessed margins,
                // kept on the available area as the next test shows.
                const QRect frame = ui::placedFrame(placement, frames.guessed, available);
                // The window system keeps the frame's corner and the size inside that it was
                // asked for, and puts its own frame around it.
                const QRect inside(frame.topLeft() + QPoint(frames.real.left(), frames.real.top()),
                                   frame.marginsRemoved(frames.guessed).size());
                // The frame read back is the inside plus the real margins; placementOf must
                // recover the same placement from it, or the window would drift from start to
                // start.
                placement = ui::placementOf(inside.marginsAdded(frames.real), inside);
            }
            QCOMPARE(placement, closed);
        }
    }

    void aPlacementOffTheScreenIsMovedAndShrunkOntoIt() {
        const QRect available(0, 0, 1024, 740);
        const QMargins frame(4, 22, 4, 4);
        // A 400 by 300 window at (900, 700) is 408 by 326 with its frame, so it is moved to end at
        // the right and bottom edges: 1024 - 408 = 616 and 740 - 326 = 414.
        QCOMPARE(ui::placedFrame({QPoint(900, 700), QSize(400, 300)}, frame, available),
                 QRect(616, 414, 408, 326));
        // A window of 2000 by 900 plus its frame is too large both ways, so the frame shrinks to
        // the whole available rectangle.
        QCOMPARE(ui::placedFrame({QPoint(-50, -10), QSize(2000, 900)}, frame, available),
                 available);
    }

    void aboutShowsTheVersionAndTheLicence() {
        // The about box is built with no parent and read without being shown; the licence text
        // need only begin with its heading lines.
        ui::frmAbout about(nullptr);
        QCOMPARE(test::child<QLabel>(&about, "lblTitle")->text(),
                 QStringLiteral("MUR-GM, the general manager for a VKS2 hockey league"));
        QCOMPARE(test::child<QLabel>(&about, "lblVersion")->text(),
                 QStringLiteral("Version 1.1.3"));
        const QString licence = test::child<QPlainTextEdit>(&about, "txtLicence")->toPlainText();
        QVERIFY2(licence.startsWith("MIT License\n\nCopyright (c) 2026 The MUR-GM developers\n"),
                 qPrintable(licence));
    }

    // An empty folder has no league files, so load fails before the window is shown, gives the
    // path message, and must not create mur1.mur there.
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

    // A dress in the main window is undone and made again from its own Edit menu.
    // The team name is Windows-1252 in the league files, the folder's name UTF-8: a message and
    // a status line that name both show each as it is.
    void namesTheTeamAndTheLeagueFolderEachInItsOwnCharacters() {
        test::SmallLeague league;
        league.fillLakeside();
        // The team name goes into the fixture in Windows-1252 bytes and the folder's name as UTF-8
        // bytes; the expected texts are built from Unicode literals.
        league.pro.team(2, "Malm\xF6");
        league.farm.team(2, "Malm\xF6");
        league.writeFiles();
        const std::filesystem::path folder = league.folder / "\xC5\x81\xC3\xB3\x64\xC5\xBA";
        std::filesystem::create_directory(folder);
        // The two league files move into the new folder, which is then the league folder the
        // window opens.
        for (const std::string file : {"mur1.mur", "mur2.mur"}) {
            std::filesystem::rename(league.folder / file, folder / file);
        }
        // With Answers::Dialogs the load's message is a real QMessageBox, which onNextModal reads
        // and closes with Ok.
        test::MainWindow main(folder, test::MainWindow::Answers::Dialogs);
        QVERIFY(main.open());
        main.chooseTeam(1);
        const QString lineFile = QStringLiteral(u"Malm\u00F6.lns");

        QString detail;
        test::onNextModal([&detail](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            detail = box->informativeText();
            box->button(QMessageBox::Ok)->click();
        });
        main.child<QPushButton>("loadlines")->click();
        // Appending an empty path puts a trailing separator after the folder, so the file name
        // follows it directly in the message.
        QCOMPARE(detail, "There is no line file " + ui::fromPath(leagueFolderPath(folder) / "") +
                             lineFile +
                             ". Write it with \"Make line file\" in the Lines window (\"Edit "
                             "Lines\"), or put it into that folder.");

        for (int row = 0; row < 20; ++row) {
            clickRowAndDress(main, row);
        }
        // fillEveryLinePlace fills the sheet directly, so Make line file can write without any
        // editing in the Lines window.
        test::fillEveryLinePlace(main.session.game.sheet);
        QString linestatus;
        test::onNextModal([&linestatus](QWidget* lines) {
            test::child<QPushButton>(lines, "LineWrite")->click();
            linestatus = test::child<QLabel>(lines, "linestatus")->text();
            test::child<QPushButton>(lines, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();
        const QString wrote = "Wrote " + lineFile + " in " + ui::fromPath(leagueFolderPath(folder));
        QCOMPARE(test::statusWithoutTime(main.window), wrote);
        // The Lines window's label holds something before two spaces; only its end has to match
        // the main status line.
        QVERIFY2(linestatus.endsWith("  " + wrote), qPrintable(linestatus));
    }

    // Asked through the real windows, Discard or Cancel is a warning that tells beneath the
    // question how to keep the work; Cancel, its default, keeps it.
    void theDiscardQuestionOffersDiscardAndCancel() {
        // DialogPrompt is the prompt of the real windows; answerNextWarning presses the given
        // button on the next warning and records what that warning showed.
        ui::DialogPrompt prompt;
        const QString question =
            QStringLiteral("Discard the dressed players and lines of Lakeside?");
        // Cancel must give false and Discard true; both times the warning must be named discard,
        // carry the question and the detail, and have Cancel as its default.
        for (const auto& [button, discarded] :
             {std::pair{QMessageBox::Cancel, false}, {QMessageBox::Discard, true}}) {
            test::SeenWarning seen;
            test::answerNextWarning(button, &seen);
            QCOMPARE(prompt.ask(question.toStdString(),
                                Answers::discardOrCancel("Press Cancel to keep them.")),
                     discarded);
            QCOMPARE(seen.name, QStringLiteral("discard"));
            QCOMPARE(seen.text, question);
            QCOMPARE(seen.detail, QStringLiteral("Press Cancel to keep them."));
            QVERIFY(seen.cancelIsDefault);
        }
    }

    // A message box and a warning are wide enough for a sentence of the detail on one or two
    // lines, where they made themselves some 170 pixels wide and wrapped it into many.
    void aMessageHoldsASentenceOfItsDetailOnTwoLines() {
        // The same long detail is asked twice: once in a plain detailed message and once in a
        // discard question.
        ui::DialogPrompt prompt;
        const std::string detail =
            "An injured player cannot be dressed; mark another player, then press \"Dress\".";
        const std::function<void()> asks[] = {
            [&] { prompt.detailedMessage("Ivan Injured is injured", detail); },
            [&] {
                prompt.ask("2 moves are not yet in a line file", Answers::discardOrCancel(detail));
            },
        };
        for (const auto& ask : asks) {
            int lines = 0;
            test::onNextModal([&lines](QWidget* modal) {
                const auto* label = test::child<QLabel>(modal, "qt_msgbox_informativelabel");
                const QFontMetrics metrics = label->fontMetrics();
                // The wrapped height divided by the line spacing counts the lines the detail takes
                // at the label's real width; it must come to one or two.
                lines = metrics
                            .boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap,
                                          label->text())
                            .height() /
                        metrics.lineSpacing();
                // Closing the modal ends the call to ask(), so `lines` is already set when the
                // check runs.
                modal->close();
            });
            ask();
            QVERIFY2(lines >= 1 && lines <= 2, qPrintable(QString::number(lines)));
        }
    }

    // One dress enables Undo with a caption beginning Undo Dress; undoing restores the roster list
    // row for row and enables Redo, which using Redo disables again.
    void theEditMenuUndoesAndRedoesADress() {
        test::LeagueWindow main;
        QVERIFY(main.open(0));
        auto* undo = main.child<QAction>("mnUndo");
        auto* redo = main.child<QAction>("mnRedo");
        QVERIFY(!undo->isEnabled());
        const QStringList before = test::rows(main.child<QListView>("rosterbox"));

        clickRowAndDress(main, 0);
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        QVERIFY2(undo->text().startsWith("Undo Dress "), qPrintable(undo->text()));
        undo->trigger();
        QCOMPARE(main.session.game.roster.dressedCount, 0);
        QCOMPARE(test::rows(main.child<QListView>("rosterbox")), before);
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(main.session.game.roster.dressedCount, 1);
        QVERIFY(!redo->isEnabled());
    }

    // Redo answers the system's own keys, Ctrl+Y among them on Windows, and Ctrl+Shift+Z
    // everywhere.
    void redoAnswersTheSystemsRedoKeys() {
        test::LeagueWindow main;
        QVERIFY(main.open(0));
        main.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        clickRowAndDress(main, 0);
        // keyBindings gives the platform's list of Redo keys; Ctrl+Shift+Z must be among them, and
        // each is tried after a fresh undo.
        const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
        QVERIFY(keys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        for (const QKeySequence& key : keys) {
            main.child<QAction>("mnUndo")->trigger();
            QCOMPARE(main.session.game.roster.dressedCount, 0);
            // The key is sent to the main window as a whole, so the Edit menu's shortcut has to
            // answer it there.
            QTest::keySequence(&main.window, key);
            QVERIFY2(main.session.game.roster.dressedCount == 1, qPrintable(key.toString()));
        }
    }

    // Shift and Ctrl mark several players; "Dress" or Enter dresses them all as one change.
    void severalMarkedPlayersAreDressedAtOnce() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        auto* rosterbox = main.child<QListView>("rosterbox");
        auto* undo = main.child<QAction>("mnUndo");
        // Each row is scrolled into view before its centre is clicked with the modifiers held.
        const auto clickWith = [rosterbox](int row, Qt::KeyboardModifiers keys) {
            rosterbox->scrollTo(test::rowIndex(rosterbox, row));
            QTest::mouseClick(rosterbox->viewport(), Qt::LeftButton, keys,
                              rosterbox->visualRect(test::rowIndex(rosterbox, row)).center());
        };

        test::clickRow(rosterbox, 0);
        // Shift-click extends the marks from row 0 to row 2 and Ctrl-click adds row 4, giving 0,
        // 1, 2, 4; a single Dress dresses all four as one undo step.
        clickWith(2, Qt::ShiftModifier);
        clickWith(4, Qt::ControlModifier);
        QCOMPARE(main.session.roster.view.markedRows, (std::vector<int>{0, 1, 2, 4}));
        main.child<QPushButton>("dress")->click();
        QCOMPARE(main.session.game.roster.dressedCount, 4);
        QCOMPARE(undo->text(), "Undo Dress 4 players");
        undo->trigger();
        QCOMPARE(main.session.game.roster.dressedCount, 0);

        test::clickRow(rosterbox, 5);
        // Shift+Down from row 5 marks rows 5 and 6; Return dresses both, and afterwards both rows
        // show as single spaces.
        QTest::keyClick(rosterbox, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(rosterbox, Qt::Key_Return);
        QCOMPARE(main.session.game.roster.dressedCount, 2);
        QCOMPARE(undo->text(), "Undo Dress 2 players");
        QCOMPARE(test::rows(rosterbox).mid(5, 2), (QStringList{" ", " "}));
        QVERIFY(main.prompt.messages.empty());
    }

    // More players marked than can be dressed are told as such, not as twenty dressed.
    void markingMoreThanFitSaysHowManyAreMarked() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        auto* rosterbox = main.child<QListView>("rosterbox");
        test::clickRow(rosterbox, 0);
        // Shift+End from row 0 marks all 25 rows in the session, while the message speaks of 23
        // marked players; either way that is more than 20, so nobody is dressed.
        QTest::keyClick(rosterbox, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(main.session.roster.view.markedRows.size(), std::size_t{25});
        QTest::keyClick(rosterbox, Qt::Key_Return);
        QCOMPARE(main.prompt.messages,
                 std::vector<std::string>{"23 players are marked, but at most 20 can be dressed"});
        QCOMPARE(main.session.game.roster.dressedCount, 0);
    }

    // After "Dress" the list marks the rows the core marks and no other: not the row last
    // Ctrl-clicked to unmark, which is the list's current row.
    void afterDressTheListMarksTheCoresRows() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        auto* rosterbox = main.child<QListView>("rosterbox");
        const auto clickWith = [rosterbox](int row, Qt::KeyboardModifiers keys) {
            QTest::mouseClick(rosterbox->viewport(), Qt::LeftButton, keys,
                              rosterbox->visualRect(test::rowIndex(rosterbox, row)).center());
        };
        // shownMarks reads the rows the list view draws as marked, to compare with the core's
        // markedRows.
        const auto shownMarks = [rosterbox] {
            std::vector<int> rows;
            return test::markedRows(rosterbox);
        };
        test::clickRow(rosterbox, 0);
        clickWith(1, Qt::ControlModifier);
        clickWith(2, Qt::ControlModifier);
        // Ctrl-clicking row 2 twice marks it and then unmarks it, leaving it the list's current
        // row while the core marks only 0 and 1.
        clickWith(2, Qt::ControlModifier);
        QCOMPARE(main.session.roster.view.markedRows, (std::vector<int>{0, 1}));
        QTest::mouseClick(main.child<QPushButton>("dress"), Qt::LeftButton);
        QCOMPARE(main.session.game.roster.dressedCount, 2);
        // After Dress the drawn marks must equal the core's, so row 2 must not come back as
        // marked.
        QCOMPARE(shownMarks(), main.session.roster.view.markedRows);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include supplies the
// Q_OBJECT code for this class, which is defined in the .cpp file.
QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
