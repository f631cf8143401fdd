#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "UiTestSupport.h"
#include "session/Session.h"
#include "support/LeagueFixture.h"
#include "ui/frmAsk.h"
#include "ui/frmMain.h"
#include "ui/frmNumber.h"

using namespace mur;

class TestFrmTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bringsUpAFarmPlayerWithANewNumber() {
        test::SmallLeague league;
        league.pro.player(0, 12, test::skater("Thirty-three", 33));
        league.writeFiles();
        test::MainWindow main(league.folder.path(), test::MainWindow::Answers::Dialogs);
        ui::frmMain& window = main.window;
        Session& session = main.session;
        QVERIFY(main.open());
        main.chooseTeam(0);
        test::child<QRadioButton>(&window, "org_1")->click();
        auto* rosterbox = test::child<QListWidget>(&window, "rosterbox");
        rosterbox->setCurrentRow(0);  // Fred Farm, number 33

        QStringList seen;
        test::onNextModal([&seen](QWidget* ask) {
            seen.append(ask->objectName() + ": " + ask->windowTitle());
            test::onNextModal([&seen](QWidget* picker) {
                seen.append(picker->objectName() + ": " + picker->windowTitle());
                seen.append(test::child<QLineEdit>(picker, "playername")->text());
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

        QCOMPARE(seen, (QStringList{"frmAsk: Are you sure?", "frmNumber: Jersey# occupied!",
                                    "Fred Farm", "33 0", "9 0", "15 1"}));
        const Bytes pro = league.folder.read("mur1.mur");
        const Bytes farm = league.folder.read("mur2.mur");
        QCOMPARE(std::string(pro.begin() + league::playerNameOffset(24),
                             pro.begin() + league::playerNameOffset(24) + 9),
                 std::string("Fred Farm"));
        QCOMPARE(int(pro.at(league::kJerseyOffset + 24)), 15);
        QCOMPARE(int(farm.at(league::playerNameOffset(0))), 0);
        QCOMPARE(rosterbox->item(0)->text(), QStringLiteral(" "));
        QCOMPARE(test::child<QLineEdit>(&window, "antal")->text(), QStringLiteral("1"));
        QCOMPARE(session.roster.moves.entries.size(), std::size_t{1});
        QCOMPARE(session.roster.moves.entries[0].newNumber, 15);
    }

    void escapeIsNoAndThePickerCannotBeLeftWithoutAPick() {
        QWidget owner;
        ui::frmAsk ask(&owner);
        ask.show();
        QTest::keyClick(&ask, Qt::Key_Escape);
        QVERIFY(!ask.isVisible());
        QVERIFY(!ask.answeredYes());

        std::array<bool, 100> taken{};
        taken[7] = true;
        ui::frmNumber picker(&owner, QStringLiteral("Fred Farm"), taken);
        picker.show();
        QTest::keyClick(&picker, Qt::Key_Escape);
        picker.close();
        QVERIFY(picker.isVisible());
        QVERIFY(!test::child<QPushButton>(&picker, "number_7")->isEnabled());
        test::child<QPushButton>(&picker, "number_99")->click();
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.picked(), 99);
    }
};

QTEST_MAIN(TestFrmTransfer)
#include "test_frmTransfer.moc"
