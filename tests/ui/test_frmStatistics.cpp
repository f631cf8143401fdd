/*
 * Drives the statistics window through the main window's "stats" button and through the window
 * itself. The tests check what it lists for a chosen team, how it sorts, how it exports CSV and
 * how it copies marked rows. Most tests write a small league folder plus a stats file as mur3.mur
 * and open it in a main window. They then either catch the modal window with test::onNextModal
 * before the click that opens it, or show it without blocking through League::showLakeside. Listed
 * rows are read from the list model and compared with fixed reports or with the session's stats
 * state, through statisticsCsv and copiedStatistics.
 */
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "UiTestSupport.h"
#include "demo/StatsFileBuilder.h"
#include "session/Session.h"
#include "stats/StatsExport.h"
#include "support/LeagueFixture.h"
#include "support/StatsFixture.h"
#include "support/TempFolder.h"
#include "ui/LeagueText.h"
#include "ui/frmMain.h"
#include "ui/frmStatistics.h"

using namespace mur;

namespace {

// The rows a list view shows.
QStringList shownRows(const QListView* list) {
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    // Reads column 0 of every model row in model order, so after a sort the result is in the order
    // the rows are shown.
    for (int row = 0; row < model->rowCount(); ++row) {
        texts.append(model->index(row, 0).data().toString());
    }
    return texts;
}

// What the statistics window showed while it was open.
struct Seen {
    QString caption;
    Qt::WindowFlags flags;
    QPoint centre;
    // -2 means nothing was recorded, kept apart from the -1 a combo box reports when no item is
    // chosen.
    int chosenRow = -2;
    QStringList rows;
    bool rowsFit = false;
};

// Opens the statistics window with the main window's button; `choose` picks a team in it (or
// not), then everything is noted and the window is left with "Exit".
Seen openStatistics(ui::frmMain& main, const std::function<void(QComboBox*)>& choose) {
    Seen seen;
    // Registered before the button click at the end, which opens the window; the handler notes
    // everything and then closes the window with Exit.
    test::onNextModal([&seen, &choose](QWidget* modal) {
        auto* sklubbbox = test::child<QComboBox>(modal, "sklubbbox");
        auto* slistbox = test::child<QListView>(modal, "slistbox");
        // The caller's choice runs first, so the noted index and rows are the ones after that
        // choice.
        choose(sklubbbox);
        seen.caption = modal->windowTitle();
        seen.flags = modal->windowFlags();
        seen.centre = modal->geometry().center();
        seen.chosenRow = sklubbbox->currentIndex();
        seen.rows = shownRows(slistbox);
        const QFontMetrics metrics(slistbox->font());
        // Rows fit only if there is no horizontal scroll bar and every row's pixel width fits the
        // viewport minus a vertical scroll bar's width, so they would still fit if a vertical bar
        // appeared.
        seen.rowsFit = !slistbox->horizontalScrollBar()->isVisible();
        for (const QString& row : seen.rows) {
            // Once one row is too wide, rowsFit stays false for the rest of the loop.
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

// The small league with a Lakeside of five skaters and three goalies whose columns have ties.
struct League {
    // small is declared before main, so it is built before this initializer calls folder(); the
    // stats file is written after main is built and before showLakeside opens the league.
    League() : main(folder()) {
        const build::StatsFileBuilder stats = test::tiedTeam(2);
        small.folder.write("mur3.mur", stats.bytes());
    }

    const std::filesystem::path& folder() {
        small.writeFiles();
        return small.folder.path();
    }

    // The statistics window, shown without blocking, with Lakeside chosen.
    ui::frmStatistics* showLakeside() {
        if (!main.open()) {
            qFatal("the small league does not load");
        }
        ui::frmStatistics* window = main.window.statisticsWindow();
        window->show();
        // Row 1 of the team picker is the team the tests call Lakeside.
        test::choose(test::child<QComboBox>(window, "sklubbbox"), 1);
        return window;
    }

    test::SmallLeague small;
    test::MainWindow main;
};

// The names of the player rows.
QStringList playerNames(const QStringList& rows) {
    QStringList names;
    for (const QString& row : rows) {
        // A player row is longer than 27 characters and starts with one space then a non-space, as
        // " C  9 Alan Centre…"; the name is the 21 characters from index 6, here "Alan Centre";
        // headings (start "Ps"), padded titles (two spaces) and the " " spacer row are skipped.
        if (row.size() > 27 && row[0] == u' ' && row[1] != u' ') {
            names.append(row.mid(6, 21).trimmed());
        }
    }
    return names;
}

// Clicks the middle of character `character` of row `row`.
void clickCharacter(QListView* list, int row, int character) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // The width of '0' is used as the width of every character, which places clicks correctly only
    // in a fixed-pitch font.
    const double width = QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char('0'));
    // The text starts past the style's focus-frame margin plus one pixel.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // The click lands in the middle of the character: with a width of 8 pixels, character 3 is
    // clicked at (3 + 0.5) × 8 = 28 pixels past the margin.
    const QPoint at(rect.left() + margin + static_cast<int>((character + 0.5) * width),
                    rect.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class TestFrmStatistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsTheChosenTeamAndShowsItAgainAfterExit() {
        test::SmallLeague league;
        league.writeFiles();
        // Only Alan Centre and Gus Goal appear in the Lakeside report below; the skater named Not
        // Lakeside must be left out.
        build::StatsFileBuilder stats;
        stats.skater("Alan Centre", 2, 9, 0, test::kCentreSeason)
            .skater("Not Lakeside", 0, 5, 0, {.goals = 40})
            .goalie("Gus Goal", 2, 1, 4, test::kGoalieSeason)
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
            QTest::keyClick(sklubbbox, Qt::Key_Down);    // the user moves to Lakeside, row 1,
            QTest::keyClick(sklubbbox, Qt::Key_Return);  // and chooses it
        });

        // The 31 spaces of padding before each title are part of the expected text.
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
        // The window shows no close, minimize or maximize button and no system menu.
        for (const Qt::WindowType box : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                         Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint}) {
            QVERIFY(!first.flags.testFlag(box));
        }
        // Centred up to the window frame, which is not known before the first showing.
        QVERIFY((first.centre - QGuiApplication::primaryScreen()->availableGeometry().center())
                    .manhattanLength() <= 8);
        QVERIFY(first.rowsFit);
        // Exit hides the window rather than destroying it, since the main window still returns it
        // here.
        QVERIFY(main.statisticsWindow()->isHidden());

        // Reopened, the window shows its old list without reading the file again.
        QFile::remove(ui::fromPath(league.folder / "mur3.mur"));
        // Nothing is chosen this time, so the row and list must be the ones kept from the first
        // opening.
        const Seen again = openStatistics(main, [](QComboBox*) {});
        QCOMPARE(again.rows, report);
        QCOMPARE(again.chosenRow, 1);
        QCOMPARE(again.centre, first.centre);
    }

    // The window keeps its own team choice, whatever the main window chose, and its picker
    // chooses as the main window's does: moving through the names only says that Enter chooses.
    void keepsItsOwnChoiceAndItsPickerChoosesWithEnter() {
        League league;
        QVERIFY(league.main.open());
        // The main window chooses team 1, yet the statistics window opens with no team chosen and
        // no player rows.
        league.main.chooseTeam(1);
        // The session's stats state is read after the window closes, to see which choice the
        // window stored.
        const StatsState& stats = league.main.session.stats;
        int shownAtOpen = -2;
        int listedAtOpen = 0;
        QString hint;
        int chosenWhileBrowsing = -2;
        test::onNextModal([&](QWidget* modal) {
            auto* sklubbbox = test::child<QComboBox>(modal, "sklubbbox");
            shownAtOpen = sklubbbox->currentIndex();
            listedAtOpen = static_cast<int>(
                playerNames(shownRows(test::child<QListView>(modal, "slistbox"))).size());
            sklubbbox->setFocus();
            QTest::keyClick(sklubbbox, Qt::Key_Down);
            hint = test::child<QLabel>(modal, "statsstatus")->text();
            // Read after the arrow key and before Return: browsing leaves the stored choice at -1,
            // and only Return sets it, to row 0, the team the hint names.
            chosenWhileBrowsing = stats.chosenTeam;
            QTest::keyClick(sklubbbox, Qt::Key_Return);
            test::child<QPushButton>(modal, "exit")->click();
        });
        test::child<QPushButton>(&league.main.window, "stats")->click();

        QCOMPARE(shownAtOpen, -1);
        QCOMPARE(listedAtOpen, 0);
        QCOMPARE(hint, "Press Enter to choose Northfield");
        QCOMPARE(chosenWhileBrowsing, -1);
        QCOMPARE(stats.chosenTeam, 0);
    }

    void sortsByAChoiceOrByAClickOnAHeading() {
        League league;
        auto* window = league.showLakeside();
        auto* slistbox = test::child<QListView>(window, "slistbox");
        auto* sortby = test::child<QComboBox>(window, "sortby");
        const QStringList standard = shownRows(slistbox);
        // The standard order is the session's report as it stands, with 13 rows.
        QCOMPARE(standard, ui::fromLeagueTexts(league.main.session.stats.report));
        QCOMPARE(standard.size(), 13);
        QCOMPARE(sortby->currentText(), QStringLiteral("Standard order"));

        // Choosing a sort in the combo box reorders the listed rows.
        test::choose(sortby, sortby->findText(QStringLiteral("Skaters by PIM")));
        QCOMPARE(playerNames(shownRows(slistbox)),
                 QStringList({"Dan", "Bob", "Ann", "Cal", "Eve", "Hal", "Gil", "Ivo"}));

        // A click on the letter G of the goalies' heading "G.A.A".
        const int heading = 9;
        // The index of "G.A.A" in the heading row's text is the character column of its letter G.
        clickCharacter(slistbox, heading,
                       static_cast<int>(standard[heading].indexOf(QStringLiteral("G.A.A"))));
        QCOMPARE(sortby->currentText(), QStringLiteral("Goalies by G.A.A"));
        QCOMPARE(playerNames(shownRows(slistbox)),
                 QStringList({"Dan", "Bob", "Ann", "Cal", "Eve", "Gil", "Ivo", "Hal"}));
        // A click on a player row orders nothing.
        clickCharacter(slistbox, 2, 40);
        QCOMPARE(sortby->currentText(), QStringLiteral("Goalies by G.A.A"));

        test::choose(sortby, 0);
        QCOMPARE(shownRows(slistbox), standard);  // byte for byte as before
    }

    void exportsTheShownTeamAndCopiesTheMarkedRows() {
        League league;
        auto* window = league.showLakeside();
        const test::TempFolder target;
        QString suggested;
        QString answer = ui::fromPath(target / "season.csv");
        // Replaces the file dialog: it records the path the window suggests and returns whatever
        // answer holds at the time of the click.
        window->chooseExportFile = [&](QWidget*, const QString& path) {
            suggested = path;
            return answer;
        };
        test::child<QPushButton>(window, "exportcsv")->click();
        // The suggested file name comes from the chosen team, Lakeside.
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Lakeside.csv"));
        const Bytes written = target.read("season.csv");
        QCOMPARE(std::string(written.begin(), written.end()),
                 statisticsCsv(league.main.session.stats));

        answer.clear();  // the dialog cancelled
        target.write("season.csv", std::string("earlier"));
        test::child<QPushButton>(window, "exportcsv")->click();
        // A cancelled dialog writes nothing, so the file keeps its earlier bytes.
        QCOMPARE(target.read("season.csv"), Bytes({'e', 'a', 'r', 'l', 'i', 'e', 'r'}));

        // A path in a folder that does not exist makes the write fail, which must produce exactly
        // one message naming the file.
        answer = ui::fromPath(target / "missing" / "season.csv");
        test::child<QPushButton>(window, "exportcsv")->click();
        const std::vector<std::string>& told = league.main.prompt.messages;
        QCOMPARE(told.size(), std::size_t{1});
        QVERIFY(told[0].starts_with("The statistics could not be written to season.csv ("));

        auto* slistbox = test::child<QListView>(window, "slistbox");
        auto* copy = test::child<QPushButton>(window, "copy");
        // Copy stays disabled until at least one row is marked.
        QVERIFY(!copy->isEnabled());
        for (const int row : {1, 3}) {
            slistbox->selectionModel()->select(slistbox->model()->index(row, 0),
                                               QItemSelectionModel::Select);
        }
        QVERIFY(copy->isEnabled());
        copy->click();
        // The clipboard holds the text copiedStatistics gives for rows 1 and 3 of the same stats
        // state.
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(copiedStatistics(league.main.session.stats, {1, 3})));
    }

    // Under Wine no window has the keyboard once the export question closes, until a click.
    void theExportQuestionGivesTheKeyboardBack() {
        League league;
        auto* window = league.showLakeside();
        // The window must be active first, so the test can check that the keyboard comes back to
        // it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* exportcsv = test::child<QPushButton>(window, "exportcsv");
        exportcsv->setFocus();
        // The question is closed with Escape only after it is active, so the key reaches it.
        test::onNextModal([](QWidget* question) {
            QVERIFY(QTest::qWaitForWindowActive(question));
            QTest::keyClick(question, Qt::Key_Escape);
        });
        QTest::keyClick(exportcsv, Qt::Key_Space);
        // QTRY_COMPARE polls until the statistics window is active again, because that can happen
        // some time after the question closes.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // Focus must return to the button that opened the question.
        QCOMPARE(QApplication::focusWidget(), exportcsv);
    }

    // The team name comes from a league file and cannot lead the proposed file out of the
    // league folder; no typed name replaces a league file; the file written is named on the
    // status line of both windows, since the statistics window covers the main window's.
    void exportsOnlyWhereItMayAndSaysWhere() {
        test::SmallLeague small;
        // Team 5 is named "../../esc2"; the suggested name must stay inside the league folder as
        // "____esc2.csv".
        small.pro.team(5, "../../esc2");
        small.writeFiles();
        small.folder.write("mur3.mur", test::tiedTeam(5).bytes());
        // The pro file's bytes are kept so the test can show that the refused export leaves it
        // unchanged.
        const Bytes pro = small.folder.read("mur1.mur");
        test::MainWindow main(small.folder.path());
        QVERIFY(main.open());
        const test::TempFolder target;
        QString suggested;
        QString shownStatus;
        test::onNextModal([&](QWidget* modal) {
            auto* window = qobject_cast<ui::frmStatistics*>(modal);
            // The first answer is the league's own pro file, which the export must refuse with the
            // message checked below.
            QString answer = ui::fromPath(small.folder / "mur1.mur");
            window->chooseExportFile = [&](QWidget*, const QString& path) {
                suggested = path;
                return answer;
            };
            test::choose(test::child<QComboBox>(modal, "sklubbbox"), 2);
            auto* exportcsv = test::child<QPushButton>(modal, "exportcsv");
            exportcsv->click();
            // The second answer has no extension; the file written is season.csv.
            answer = ui::fromPath(target / "season");
            exportcsv->click();
            shownStatus = test::child<QLabel>(modal, "statsstatus")->text();
            test::child<QPushButton>(modal, "exit")->click();
        });
        main.child<QPushButton>("stats")->click();

        QCOMPARE(suggested, ui::fromPath(small.folder / "____esc2.csv"));
        QCOMPARE(small.folder.read("mur1.mur"), pro);
        QVERIFY(main.prompt.messages ==
                std::vector<std::string>({"The statistics were not exported: mur1.mur in the "
                                          "league folder is the pro league file. Choose another "
                                          "file name."}));
        const Bytes written = target.read("season.csv");
        QCOMPARE(std::string(written.begin(), written.end()), statisticsCsv(main.session.stats));
        const QString wrote = "Wrote season.csv in " + ui::fromPath(target.path());
        // The statistics window's status ends with the message, and the main window's status
        // without its time equals it.
        QVERIFY2(shownStatus.endsWith(wrote), qPrintable(shownStatus));
        QCOMPARE(test::statusWithoutTime(main.window), wrote);
    }
};

QTEST_MAIN(TestFrmStatistics)
#include "test_frmStatistics.moc"
