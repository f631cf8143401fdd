// "Make line file" over a line file that reports moves of an earlier run.
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "UiTestSupport.h"
#include "lines/LineFile.h"
#include "support/LeagueFixture.h"

using namespace mur;

namespace {

constexpr int kLakeside = 1;
constexpr std::uint8_t kLakesideSlot = 2;

// Lakeside with its full pro roster and Leif Three (14) on its farm, whose line file an earlier
// run wrote after it sent him down.
void sentLeifThreeDown(test::SmallLeague& league) {
    league.fillLakeside();
    league.farm.player(kLakesideSlot, 0, test::skater("Leif Three", 14, 1));
}

// What the question about the moves showed.
struct SeenQuestion {
    QString name;
    QString text;
    QString detail;
    QStringList buttons;
    QString defaultButton;
};

}  // namespace

class TestLineFileMoves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The question names the move in words, offers to keep it by default, and keeping it writes
    // it into the new file before this run's moves (none here).
    void makeLineFileKeepsTheMovesAnEarlierFileReported() {
        test::LeagueWindow main(&sentLeifThreeDown, test::MainWindow::Answers::Dialogs);
        MoveList earlier;
        earlier.entries = {{TransferKind::SendDown, 14, 14, LeagueText("Leif Three")}};
        main.league.folder.write("Lakeside.lns", lineFileText(LeagueText("Lakeside"), GameRoster{},
                                                              LineSheet{}, earlier));
        QVERIFY(main.open(kLakeside));
        for (int row = 0; row < 20; ++row) {
            test::clickRow(main.child<QListView>("rosterbox"), row);
            main.child<QPushButton>("dress")->click();
        }
        SeenQuestion seen;
        test::onNextModal([&seen](QWidget* lines) {
            test::child<QPushButton>(lines, "linefill")->click();
            test::onNextModal([&seen](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box != nullptr);
                seen = {box->objectName(), box->text(), box->informativeText(), {}, {}};
                for (QAbstractButton* button : box->buttons()) {
                    seen.buttons.append(button->text().remove(QLatin1Char('&')));
                }
                seen.defaultButton = box->defaultButton()->text().remove(QLatin1Char('&'));
                box->defaultButton()->click();
            });
            test::child<QPushButton>(lines, "LineWrite")->click();
            test::child<QPushButton>(lines, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();

        QCOMPARE(seen.name, QStringLiteral("keepMoves"));
        QCOMPARE(seen.text, QStringLiteral("Lakeside.lns reports 1 move that this file would "
                                           "leave out: Leif Three sent down, number 14"));
        QVERIFY(!seen.detail.isEmpty());
        seen.buttons.sort();
        QCOMPARE(seen.buttons,
                 (QStringList{"Cancel", "Keep them in the new file", "Leave them out"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("Keep them in the new file"));
        const Bytes written = main.league.folder.read("Lakeside.lns");
        QVERIFY(std::string(written.begin(), written.end())
                    .ends_with("\r\n\r\nbegin moves\r\nSD 14 14 \r\n\r\n"));
        QCOMPARE(main.session.game.roster.dressedCount, 20);
    }
};

QTEST_MAIN(TestLineFileMoves)
#include "test_lineFileMoves.moc"
