#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "UiTestSupport.h"
#include "leaguebuild/StatsFileBuilder.h"
#include "session/Session.h"
#include "support/LeagueFixture.h"
#include "ui/frmMain.h"
#include "ui/frmStatistics.h"

using namespace mur;

namespace {

// What the statistics window showed while it was open.
struct Seen {
    QString caption;
    Qt::WindowFlags flags;
    QPoint centre;
    int chosenRow = -2;
    QStringList rows;
    bool rowsFit = false;
};

// Opens the statistics window with the main window's button; `choose` picks a team in it (or
// not), then everything is noted and the window is left with "Exit".
Seen openStatistics(ui::frmMain& main, const std::function<void(QComboBox*)>& choose) {
    Seen seen;
    test::onNextModal([&seen, &choose](QWidget* modal) {
        auto* sklubbbox = test::child<QComboBox>(modal, "sklubbbox");
        auto* slistbox = test::child<QListWidget>(modal, "slistbox");
        choose(sklubbbox);
        seen.caption = modal->windowTitle();
        seen.flags = modal->windowFlags();
        seen.centre = modal->geometry().center();
        seen.chosenRow = sklubbbox->currentIndex();
        seen.rows = test::rows(slistbox);
        const QFontMetrics metrics(slistbox->font());
        seen.rowsFit = !slistbox->horizontalScrollBar()->isVisible();
        for (const QString& row : seen.rows) {
            seen.rowsFit =
                seen.rowsFit && metrics.horizontalAdvance(row) <=
                                    slistbox->viewport()->width() -
                                        slistbox->verticalScrollBar()->sizeHint().width();
        }
        test::child<QPushButton>(modal, "exit")->click();
    });
    test::child<QPushButton>(&main, "stats")->click();
    return seen;
}

}  // namespace

class TestFrmStatistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsTheChosenTeamAndShowsItAgainAfterExit() {
        test::SmallLeague league;
        league.writeFiles();
        build::StatsFileBuilder stats;
        stats
            .skater("Alan Centre", 2, 9, 0,
                    {.games = 30,
                     .goals = 12,
                     .assists = 8,
                     .powerPlay = 3,
                     .shortHanded = 1,
                     .gameWinners = 2,
                     .firstGoals = 4,
                     .plusMinusFirst = 10,
                     .shots = 96,
                     .penaltyMinutes = 14})
            .skater("Not Lakeside", 0, 5, 0, {.goals = 40})
            .goalie("Gus Goal", 2, 1, 4,
                    {.games = 20,
                     .wins = 11,
                     .losses = 6,
                     .ties = 3,
                     .emptyNet = 2,
                     .shotsAgainst = 600,
                     .goalsAgainst = 52,
                     .minutes = 1200,
                     .shutouts = 2})
            .endRecord();
        league.folder.write("mur3.mur", stats.bytes());
        Session session(league.folder.path());
        test::RecordingPrompt prompt;
        ui::frmMain main(session, prompt);
        QVERIFY(main.load());
        main.show();

        const Seen first = openStatistics(main, [](QComboBox* sklubbbox) {
            sklubbbox->setFocus();
            sklubbbox->setCurrentIndex(0);
            QTest::keyClick(sklubbbox, Qt::Key_Down);  // the user picks Lakeside, row 1
        });

        const QString padding(31, u' ');
        const QStringList report = {
            padding + "Lakeside player stats",
            "Ps  # Player                 GP   G   A  PTS +/- PIM  PP  SH  GW  GT  FG    S  Pctg",
            " C  9 Alan Centre            30  12   8   20  10  14   3   1   2   0   4   96  12.5",
            " ",
            padding + "Lakeside goalie stats",
            "Ps  # Player                 GP  MIN  G.A.A   W   L   T  EN  SO  GA   SA  Pctg",
            " G  1 Gus Goal               20 1200   2.50  11   6   3   2   2  50  600  .917",
        };
        QCOMPARE(first.rows, report);
        QCOMPARE(first.chosenRow, 1);
        QCOMPARE(first.caption, QStringLiteral("Statistics"));
        for (const Qt::WindowType box : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                         Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint}) {
            QVERIFY(!first.flags.testFlag(box));
        }
        // Centred up to the window frame, which is not known before the first showing.
        QVERIFY((first.centre - QGuiApplication::primaryScreen()->availableGeometry().center())
                    .manhattanLength() <= 8);
        QVERIFY(first.rowsFit);
        QVERIFY(main.statisticsWindow()->isHidden());

        // Reopened, the window shows its old list without reading the file again.
        QFile::remove(QString::fromStdString((league.folder / "mur3.mur").string()));
        const Seen again = openStatistics(main, [](QComboBox*) {});
        QCOMPARE(again.rows, report);
        QCOMPARE(again.chosenRow, 1);
        QCOMPARE(again.centre, first.centre);
    }
};

QTEST_MAIN(TestFrmStatistics)
#include "test_frmStatistics.moc"
