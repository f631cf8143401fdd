#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "UiTestSupport.h"
#include "lines/LineFile.h"
#include "session/Session.h"
#include "support/LeagueFixture.h"
#include "ui/frmLines.h"
#include "ui/frmMain.h"

using namespace mur;

namespace {

using test::choose;
using test::clickRow;

// What a "Locker room" frame shows: the rows, the dressed count and the five counters, each
// count with its colour.
QStringList lockerRoom(const QWidget* window) {
    QStringList shown = test::rows(test::child<QListView>(window, "gamebox"));
    QStringList boxes = {"dressedantal"};
    for (int i = 0; i < 5; ++i) {
        boxes.append(QStringLiteral("positions_%1").arg(i));
    }
    for (const QString& name : boxes) {
        const auto* box = test::child<QLineEdit>(window, name);
        const bool red = box->palette().color(QPalette::Text) == QColor(Qt::red);
        shown.append(name + "=" + box->text() + (red ? " red" : ""));
    }
    return shown;
}

// In the open Lines window: notes its locker room, fills line 1 of "4 on 4" and the starting
// goalie, and moves a centre to defence.
void editLines(QWidget* modal, QWidget* mainWindow, QStringList* lockerRoomShown) {
    QCOMPARE(modal->objectName(), "frmLines");
    QCOMPARE(modal->windowTitle(), "Lines");
    *lockerRoomShown = lockerRoom(modal);
    QVERIFY(test::child<QRadioButton>(modal, "linechoice_0")->isChecked());

    // Carl One at C, Dave One at the lower D.
    test::child<QRadioButton>(modal, "linechoice_1")->click();
    QVERIFY(!test::child<QLineEdit>(modal, "roster_2")->isEnabled());
    auto* gamebox = test::child<QListView>(modal, "gamebox");
    auto* goalie = test::child<QLineEdit>(modal, "goalie");
    clickRow(gamebox, 0);
    QTest::mouseClick(test::child<QLineEdit>(modal, "roster_0"), Qt::LeftButton);
    clickRow(gamebox, 9);
    QTest::mouseClick(test::child<QLineEdit>(modal, "roster_4"), Qt::LeftButton);
    QTest::mouseClick(goalie, Qt::LeftButton);
    clickRow(gamebox, 15);
    QTest::mouseClick(goalie, Qt::LeftButton);

    // A position changed here shows in the main window's counters at once.
    clickRow(gamebox, 0);
    choose(test::child<QComboBox>(modal, "position"), 3);
    QCOMPARE(test::child<QLineEdit>(mainWindow, "positions_3")->text(), "7");
}

// Opening the window again shows the situation last chosen, drawn from the sheet.
void checkReopenedLines(QWidget* modal) {
    QVERIFY(test::child<QRadioButton>(modal, "linechoice_1")->isChecked());
    QCOMPARE(test::child<QLineEdit>(modal, "roster_0")->text(), " ");
    QCOMPARE(test::child<QLineEdit>(modal, "roster_4")->text().trimmed(), "Dave One");
}

// In the open Lines window with Carl One dressed: places him in "5 on 3", shows "5 on 5", and
// undoes and redoes the placement from there.
void placeIn5On3AndUndoIn5On5(QWidget* modal) {
    auto* fiveOnThree = test::child<QRadioButton>(modal, "linechoice_3");
    auto* fiveOnFive = test::child<QRadioButton>(modal, "linechoice_0");
    auto* centre = test::child<QLineEdit>(modal, "roster_0");
    fiveOnThree->click();
    clickRow(test::child<QListView>(modal, "gamebox"), 0);
    QTest::mouseClick(centre, Qt::LeftButton);
    fiveOnFive->click();
    QCOMPARE(centre->text().trimmed(), "");

    test::child<QAction>(modal, "undo")->trigger();
    QVERIFY(fiveOnThree->isChecked());
    QCOMPARE(centre->text().trimmed(), "");
    fiveOnFive->click();
    test::child<QAction>(modal, "redo")->trigger();
    QVERIFY(fiveOnThree->isChecked());
    QCOMPARE(centre->text().trimmed(), "Carl One");
}

}  // namespace

class TestFrmLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheDressedPlayersOfTheMainWindowAndFillsTheLines() {
        test::LeagueWindow main(&test::SmallLeague::fillLakeside);
        ui::frmMain& window = main.window;
        Session& session = main.session;
        const std::vector<std::string>& messages = main.prompt.messages;
        QVERIFY(main.open());

        choose(test::child<QComboBox>(&window, "klubbvalbox"), 1);
        auto* rosterbox = test::child<QListView>(&window, "rosterbox");
        auto* dress = test::child<QPushButton>(&window, "dress");
        for (int row = 0; row <= 16; ++row) {
            clickRow(rosterbox, row);
            dress->click();
        }
        clickRow(rosterbox, 21);
        dress->click();
        QCOMPARE(messages, std::vector<std::string>{"Ivan Injured is injured"});

        const QStringList mainLockerRoom = lockerRoom(&window);
        QCOMPARE(mainLockerRoom.size(), 17 + 6);
        QCOMPARE(mainLockerRoom.first(),
                 "11 Carl One              0      R  C   5  5  5  5  5  5  5  5  5  5  5   55");
        QCOMPARE(mainLockerRoom.mid(17),
                 (QStringList{"dressedantal=17 red", "positions_0=3", "positions_1=3",
                              "positions_2=3", "positions_3=6", "positions_4=2"}));
        QCOMPARE(test::rowIndex(rosterbox, 0).data().toString(), " ");

        // A skater cannot be made a goalie: the selector goes back to his position.
        auto* gamebox = test::child<QListView>(&window, "gamebox");
        auto* position = test::child<QComboBox>(&window, "position");
        clickRow(gamebox, 0);
        QCOMPARE(position->currentText(), "C");
        choose(position, 4);
        QCOMPARE(messages.back(), "You can not change a skater to a goalie!");
        QCOMPARE(position->currentText(), "C");

        QStringList linesLockerRoom;
        const std::size_t messagesBefore = messages.size();
        test::onNextModal([&](QWidget* modal) {
            editLines(modal, &window, &linesLockerRoom);
            test::child<QPushButton>(modal, "exit")->click();
        });
        test::child<QPushButton>(&window, "lineedit")->click();

        QCOMPARE(linesLockerRoom, mainLockerRoom);
        QCOMPARE(
            std::vector<std::string>(messages.begin() + static_cast<std::ptrdiff_t>(messagesBefore),
                                     messages.end()),
            std::vector<std::string>{"You can not put a skater in goal!"});
        const LineSheet& sheet = session.game.sheet;
        QCOMPARE(sheet.entries[15], 11);
        QCOMPARE(sheet.entries[18], 41);
        QCOMPARE(sheet.startingGoalie(), 1);
        auto* lines = window.linesWindow();
        QVERIFY(lines->isHidden());
        QCOMPARE(test::child<QLineEdit>(lines, "roster_4")->text().trimmed(), "Dave One");
        QCOMPARE(test::child<QLineEdit>(lines, "goalie")->text().trimmed(), "Gary First");

        // A scratch in the main window shows in the Lines window when it is shown again.
        clickRow(gamebox, 0);
        test::child<QPushButton>(&window, "scratch")->click();
        QCOMPARE(sheet.entries[15], 0);

        QStringList reopenedLockerRoom;
        test::onNextModal([&reopenedLockerRoom](QWidget* modal) {
            checkReopenedLines(modal);
            reopenedLockerRoom = lockerRoom(modal);
            test::child<QPushButton>(modal, "exit")->click();
        });
        test::child<QPushButton>(&window, "lineedit")->click();
        QVERIFY(lines->isHidden());
        QCOMPARE(reopenedLockerRoom, lockerRoom(&window));
        QCOMPARE(reopenedLockerRoom.front(), " ");
    }

    // A dress refills the locker room: the row marked before it is no longer marked, so that
    // Scratch does not take off the player who happens to stand there now.
    void aDressUnmarksTheLockerRoom() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        auto* rosterbox = main.child<QListView>("rosterbox");
        auto* gamebox = main.child<QListView>("gamebox");
        auto* dress = main.child<QPushButton>("dress");
        auto* scratch = main.child<QPushButton>("scratch");
        for (int row : {0, 1, 2}) {
            clickRow(rosterbox, row);
            dress->click();
        }
        clickRow(gamebox, 1);
        scratch->click();
        clickRow(gamebox, 2);
        clickRow(rosterbox, 3);
        dress->click();  // he takes the freed entry 1
        QVERIFY(!gamebox->selectionModel()->hasSelection());
        QCOMPARE(main.child<QComboBox>("position")->currentIndex(), -1);

        scratch->click();

        QCOMPARE(main.session.game.roster.dressedCount, 3);
        QVERIFY(test::rows(gamebox)[2].startsWith("13 Carl Three"));
    }

    // "Load Disk" reorders the entries, centres first: neither window keeps a marked row, and
    // neither Scratch nor a line box acts until the manager marks a row again.
    void loadDiskUnmarksBothLockerRooms() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        const test::SmallLeague& league = main.league;
        auto* rosterbox = main.child<QListView>("rosterbox");
        // Leif One (L 21) before Carl One (C 11), then one of each other position.
        for (int row : {3, 0, 6, 9, 15}) {
            clickRow(rosterbox, row);
            main.child<QPushButton>("dress")->click();
        }
        const GameState& game = main.session.game;
        const std::string text = lineFileText(LeagueText("Lakeside"), game.roster, game.sheet,
                                              main.session.roster.moves);
        league.folder.write("Lakeside.lns", text);
        auto* gamebox = main.child<QListView>("gamebox");
        clickRow(gamebox, 1);
        test::onNextModal([](QWidget* modal) {
            clickRow(test::child<QListView>(modal, "gamebox"), 1);
            test::child<QPushButton>(modal, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();

        main.child<QPushButton>("loadlines")->click();
        QCOMPARE(game.roster.entries[1].number, 21);
        QVERIFY(!gamebox->selectionModel()->hasSelection());
        main.child<QPushButton>("scratch")->click();
        QCOMPARE(game.roster.dressedCount, 5);

        bool linesUnmarked = false;
        test::onNextModal([&linesUnmarked](QWidget* modal) {
            linesUnmarked =
                !test::child<QListView>(modal, "gamebox")->selectionModel()->hasSelection();
            QTest::mouseClick(test::child<QLineEdit>(modal, "roster_0"), Qt::LeftButton);
            test::child<QPushButton>(modal, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();
        QVERIFY(linesUnmarked);
        QCOMPARE(game.sheet.entries[0], 0);
    }

    // An undo or redo of a change in another situation shows that situation.
    void undoAndRedoShowTheSituationTheyChange() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        clickRow(main.child<QListView>("rosterbox"), 0);
        main.child<QPushButton>("dress")->click();

        test::onNextModal([](QWidget* modal) {
            placeIn5On3AndUndoIn5On5(modal);
            test::child<QPushButton>(modal, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();
        QVERIFY(main.prompt.messages.empty());
    }
};

QTEST_MAIN(TestFrmLines)
#include "test_frmLines.moc"
