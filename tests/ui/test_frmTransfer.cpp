/*
 * Exercises moving a player between rosters from the main window, and the two dialogs a move uses:
 * frmAsk, the yes/no question, and frmNumber, the jersey number picker. League tests open a small
 * league in a main window, pick a roster row and press "topro" or "tofarm". Nested
 * test::onNextModal handlers answer the question and then the picker that follows it; the picker
 * handler must be registered before "yes" is clicked. Results are checked in the bytes of mur1.mur
 * and mur2.mur, the logged moves, the roster rows and the status line. The other tests build
 * frmAsk or frmNumber alone under a bare owner widget and drive them by keyboard.
 */
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "UiTestSupport.h"
#include "session/Session.h"
#include "support/GameFixture.h"
#include "support/LeagueFixture.h"
#include "ui/frmAsk.h"
#include "ui/frmMain.h"
#include "ui/frmNumber.h"

using namespace mur;

class TestFrmTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bringsUpAFarmPlayerWithANewNumber() {
        test::LeagueWindow main(
            [](test::SmallLeague& league) {
                // A pro player in slot 12 wears 33, so Fred Farm's number is taken and the picker
                // must open.
                league.pro.player(0, 12, test::skater("Thirty-three", 33));
            },
            test::MainWindow::Answers::Dialogs);
        ui::frmMain& window = main.window;
        Session& session = main.session;
        QVERIFY(main.open(0));
        // org_1 shows the roster whose first row is Fred Farm.
        test::child<QRadioButton>(&window, "org_1")->click();
        auto* rosterbox = test::child<QListView>(&window, "rosterbox");
        rosterbox->setCurrentIndex(test::rowIndex(rosterbox, 0));  // Fred Farm, number 33

        QStringList seen;
        // The outer handler answers the question; the inner one is queued first because clicking
        // "yes" opens the picker.
        test::onNextModal([&seen](QWidget* ask) {
            seen.append(ask->objectName() + ": " + ask->windowTitle());
            seen.append(test::child<QLabel>(ask, "question")->text());
            for (const char* button : {"yes", "no"}) {
                seen.append(
                    QAccessible::queryAccessibleInterface(test::child<QPushButton>(ask, button))
                        ->text(QAccessible::Name));
            }
            test::onNextModal([&seen](QWidget* picker) {
                seen.append(picker->objectName() + ": " + picker->windowTitle());
                seen.append(test::child<QLineEdit>(picker, "playername")->text());
                // Each entry is a number and whether its button is enabled; 33 and 9 are taken, 15
                // is free.
                for (const int number : {33, 9, 15}) {
                    const auto* button =
                        test::child<QPushButton>(picker, QStringLiteral("number_%1").arg(number));
                    seen.append(QStringLiteral("%1 %2").arg(number).arg(button->isEnabled()));
                }
                test::child<QPushButton>(picker, "number_15")->click();
            });
            test::child<QPushButton>(ask, "yes")->click();
        });
        test::child<QPushButton>(&window, "topro")->click();

        QCOMPARE(seen,
                 (QStringList{"frmAsk: Are you sure?", "Bring Fred Farm (#33) up to the pro club?",
                              "Yes, make the move", "No, leave the rosters as they are",
                              "frmNumber: Jersey# occupied!", "Fred Farm", "33 0", "9 0", "15 1"}));
        const Bytes pro = main.league.folder.read("mur1.mur");
        const Bytes farm = main.league.folder.read("mur2.mur");
        // Fred Farm now fills pro slot 24 with jersey 15, and the first byte of farm slot 0's name
        // is zero.
        QCOMPARE(std::string(pro.begin() + league::playerNameOffset(24),
                             pro.begin() + league::playerNameOffset(24) + 9),
                 std::string("Fred Farm"));
        QCOMPARE(int(pro.at(league::kJerseyOffset + 24)), 15);
        QCOMPARE(int(farm.at(league::playerNameOffset(0))), 0);
        // His old row in the roster shows as a blank row.
        QCOMPARE(test::rowIndex(rosterbox, 0).data().toString(), QStringLiteral(" "));
        QCOMPARE(test::child<QLineEdit>(&window, "antal")->text(), QStringLiteral("1"));
        // One move is logged, carrying the new number 15.
        QCOMPARE(session.roster.moves.entries.size(), std::size_t{1});
        QCOMPARE(session.roster.moves.entries[0].newNumber, 15);
    }

    void escapeIsNoAndEnterPressesTheFocusedButton() {
        QWidget owner;
        ui::frmAsk ask(&owner, QStringLiteral("Send Ivan (#50) down to the farm?"), QString(),
                       QString());
        ask.show();
        // Escape closes the question as a No.
        QTest::keyClick(&ask, Qt::Key_Escape);
        QVERIFY(!ask.isVisible());
        QVERIFY(!ask.answeredYes());

        ui::frmAsk again(&owner, QStringLiteral("Send Ivan (#50) down to the farm?"), QString(),
                         QString());
        again.show();
        QVERIFY(QTest::qWaitForWindowActive(&again));
        // Return goes to whichever widget has focus; the answer is Yes, so "yes" has the focus
        // when the question opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(again.answeredYes());
    }

    // The picker by keyboard alone: the first free number from 1 has the focus, a typed number
    // takes it (of three digits typed on, the last two), the arrows move over taken numbers,
    // Enter picks.
    void thePickerIsUsedByKeyboard() {
        QWidget owner;
        JerseyNumbers numbers;
        // With 1, 2, 15 and 16 worn, the first free number from 1 is 3, which takes the focus.
        for (const int worn : {1, 2, 15, 16}) {
            numbers.wornBy[static_cast<std::size_t>(worn)] = "worn";
        }
        ui::frmNumber picker(&owner, QStringLiteral("Fred Farm"), numbers);
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QCOMPARE(QApplication::focusWidget()->objectName(), "number_3");
        // Typing 9, 1 and 4 keeps the last two digits, so focus goes to 14.
        QTest::keyClicks(QApplication::focusWidget(), "914");
        QCOMPARE(QApplication::focusWidget()->objectName(), "number_14");
        // Right from 14 skips the worn 15 and 16 and lands on 17.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), "number_17");
        // Up moves back ten, from 17 to 7.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), "number_7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.picked(), 7);
    }

    // A typed number that is worn leaves no button for Enter to press: the picker says who
    // wears it, on its own line, which a screen reader reads, and Enter does nothing; a free
    // number typed next is the one Enter picks, and the line is gone.
    void aTypedWornNumberIsNeverPicked() {
        test::LeagueWindow main(
            [](test::SmallLeague& league) {
                // The expected message below gives this name as "Snöbacka".
                league.pro.player(0, 12,
                                  test::skater("Edvin Sn\xF6"
                                               "backa",
                                               33));
            },
            test::MainWindow::Answers::Dialogs);
        QVERIFY(main.open(0));
        main.child<QRadioButton>("org_1")->click();
        main.child<QListView>("rosterbox")
            ->setCurrentIndex(
                test::rowIndex(main.child<QListView>("rosterbox"), 0));  // Fred Farm, number 33

        QStringList seen;
        test::onNextModal([&seen](QWidget* ask) {
            test::onNextModal([&seen](QWidget* picker) {
                auto* worn = test::child<QLabel>(picker, "worn");
                const auto look = [&seen, picker, worn] {
                    seen.append(
                        picker->focusWidget()->objectName() + " | " + worn->text() + " | " +
                        QAccessible::queryAccessibleInterface(worn)->text(QAccessible::Name) +
                        " | " + QString::number(picker->isVisible()));
                };
                // Typing 33, a worn number, moves focus to the "worn" label, whose text and
                // accessible name both say who wears it.
                QTest::keyClicks(picker->focusWidget(), "33");
                look();
                // Enter on the label picks nothing; the picker stays open.
                QTest::keyClick(picker->focusWidget(), Qt::Key_Return);
                look();
                // Typing 4 after 33 keeps the last two digits, 34, a free number; the label
                // empties and its button takes focus.
                QTest::keyClicks(picker->focusWidget(), "4");
                look();
                QTest::keyClick(picker->focusWidget(), Qt::Key_Return);
            });
            test::child<QPushButton>(ask, "yes")->click();
        });
        main.child<QPushButton>("topro")->click();

        const QString said = QStringLiteral("Number 33 is worn by Edvin Snöbacka.");
        QCOMPARE(seen,
                 (QStringList{"worn | " + said + " | " + said + " | 1",
                              "worn | " + said + " | " + said + " | 1", "number_34 |  |  | 1"}));
        QCOMPARE(main.session.roster.moves.entries.size(), std::size_t{1});
        QCOMPARE(main.session.roster.moves.entries[0].newNumber, 34);
        // The jersey byte for pro slot 24 holds the picked 34.
        QCOMPARE(int(main.league.folder.read("mur1.mur").at(league::kJerseyOffset + 24)), 34);
    }

    // Cancel on the picker abandons the move: memory, the moves and both league files stay.
    void cancellingThePickerMovesNobody() {
        test::SmallLeague league;
        league.pro.player(0, 12, test::skater("Thirty-three", 33));
        league.writeFiles();
        const Bytes proBefore = league.folder.read("mur1.mur");
        const Bytes farmBefore = league.folder.read("mur2.mur");
        test::MainWindow main(league.folder.path(), test::MainWindow::Answers::Dialogs);
        QVERIFY(main.open());
        main.chooseTeam(0);
        main.child<QRadioButton>("org_1")->click();
        main.child<QListView>("rosterbox")
            ->setCurrentIndex(
                test::rowIndex(main.child<QListView>("rosterbox"), 0));  // Fred Farm, number 33
        // A copy of the row is kept to show that memory is unchanged after the cancel.
        const LeagueText rowBefore = main.session.roster.view.rows[0];

        test::onNextModal([](QWidget* ask) {
            // Escape on the picker cancels the move after the question was answered Yes.
            test::onNextModal([](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Escape); });
            test::child<QPushButton>(ask, "yes")->click();
        });
        main.child<QPushButton>("topro")->click();

        QCOMPARE(league.folder.read("mur1.mur"), proBefore);
        QCOMPARE(league.folder.read("mur2.mur"), farmBefore);
        QVERIFY(main.session.roster.moves.entries.empty());
        QCOMPARE(main.session.roster.view.rows[0], rowBefore);
        // No journal file may be left in the league folder.
        QVERIFY(!std::filesystem::exists(league.folder / "mur-gm.journal"));
    }

    // A dressed starting goalie sent to the farm leaves the game at once: the locker room, the
    // starting goalie box, the check panel and "Make line file" all know he is gone, and the
    // status line says so.
    void aDressedPlayerSentToTheFarmLeavesTheGameAndTheLineFile() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        main.dressRows(0, 19);
        test::fillEveryLinePlace(main.session.game.sheet);       // Gary First (#1) starts
        test::clickRow(main.child<QListView>("rosterbox"), 15);  // his blank row
        // The prompt answers Yes to the move question.
        main.prompt.answers = {true};
        main.child<QPushButton>("tofarm")->click();

        // The status names both the move and his leaving the game.
        QCOMPARE(test::statusWithoutTime(main.window),
                 "Gary First moved to the farm as #1. Gary First left the game: sent to the farm");
        // His row in the locker room is blank, and the dressed count reads 19.
        QCOMPARE(test::rows(main.child<QListView>("gamebox")).at(15), " ");
        QCOMPARE(main.child<QLineEdit>("dressedantal")->text(), "19");
        QStringList check;
        QString goalie;
        test::onNextModal([&check, &goalie](QWidget* lines) {
            // The starting goalie box is read before writing is tried, then the check panel's rows
            // after.
            goalie = test::child<QLineEdit>(lines, "goalie")->text().trimmed();
            test::child<QPushButton>(lines, "LineWrite")->click();
            check = test::rows(test::child<QListWidget>(lines, "linecheck"));
            test::child<QPushButton>(lines, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();

        QCOMPARE(goalie, QString());
        QVERIFY(!check.isEmpty());
        QCOMPARE(check.front(), "Refused: No starting goalie");
        QCOMPARE(main.prompt.messages,
                 std::vector<std::string>{"Error in lines. Did not write to file"});
        QCOMPARE(main.prompt.details, std::vector<std::string>{"No starting goalie"});
        // The refused lines write no line file.
        QVERIFY(!std::filesystem::exists(main.league.folder / "Lakeside.lns"));
    }
};

QTEST_MAIN(TestFrmTransfer)
#include "test_frmTransfer.moc"
