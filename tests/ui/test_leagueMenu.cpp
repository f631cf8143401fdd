#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>
#include <deque>
#include <memory>

#include "UiTestSupport.h"
#include "league/PathText.h"
#include "session/LeagueFolders.h"
#include "support/LeagueFixture.h"
#include "support/QueuedChooser.h"
#include "support/SystemSupport.h"
#include "ui/LeagueSettings.h"
#include "ui/LeagueText.h"
#include "ui/frmMain.h"

using namespace mur;

namespace {

using test::QueuedChooser;

// A league written in a temporary folder of its own.
std::unique_ptr<test::SmallLeague> writtenLeague() {
    auto league = std::make_unique<test::SmallLeague>();
    league->writeFiles();
    return league;
}

constexpr int kLakeside = 1;

// Chooses Lakeside and sends Gary Third (35), who is in no game, down to the farm.
void sendGaryThirdDown(test::MainWindow& main) {
    main.chooseTeam(kLakeside);
    test::clickRow(main.child<QListView>("rosterbox"), 20);
    main.prompt.answers = {true};
    main.child<QPushButton>("tofarm")->click();
    QCOMPARE(main.session.roster.moves.entries.size(), std::size_t{1});
}

// Dresses Lakeside's first twenty, fills every line and presses "Make line file".
void makeLakesideLineFile(test::MainWindow& main) {
    for (int row = 0; row < 20; ++row) {
        test::clickRow(main.child<QListView>("rosterbox"), row);
        main.child<QPushButton>("dress")->click();
    }
    test::onNextModal([](QWidget* lines) {
        test::child<QPushButton>(lines, "linefill")->click();
        test::child<QPushButton>(lines, "LineWrite")->click();
        test::child<QPushButton>(lines, "exit")->click();
    });
    main.child<QPushButton>("lineedit")->click();
}

QString shown(const std::filesystem::path& folder) {
    return QString::fromStdString(shownFolder(leagueFolderPath(folder), ui::homeFolder()));
}

void openThroughTheMenu(test::MainWindow& main, QueuedChooser& chooser,
                        const std::filesystem::path& folder) {
    chooser.answers.push_back(folder);
    main.window.setFolderChooser(chooser.chooser());
    main.child<QAction>("mnOpenLeague")->trigger();
}

QStringList recentTexts(test::MainWindow& main) {
    QStringList texts;
    for (QAction* action : main.child<QMenu>("mnRecent")->actions()) {
        texts.append(action->text());
    }
    return texts;
}

}  // namespace

class TestLeagueMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ui::storeRecentLeagues({}); }

    void opensAnotherLeagueInPlaceOfTheOpenOne() {
        const auto first = writtenLeague();
        const auto second = writtenLeague();
        test::MainWindow main(first->folder.path());
        QVERIFY(main.open());
        main.chooseTeam(0);
        QCOMPARE(main.window.windowTitle(),
                 QStringLiteral("Northfield — %1 — MUR-GM").arg(shown(first->folder.path())));
        test::clickRow(main.child<QListView>("rosterbox"), 0);
        main.child<QPushButton>("dress")->click();
        QCOMPARE(main.session.game.roster.dressedCount, 1);

        QueuedChooser chooser;
        openThroughTheMenu(main, chooser, second->folder.path());
        QCOMPARE(chooser.starts.front(), leagueFolderPath(first->folder.path()));
        QCOMPARE(main.prompt.discardQuestions.size(), std::size_t{1});
        QCOMPARE(main.session.leagueFolder, second->folder.path());
        QCOMPARE(main.session.chosenTeam, -1);
        QCOMPARE(main.session.game.roster.dressedCount, 0);
        QCOMPARE(main.child<QComboBox>("klubbvalbox")->count(), 3);
        QCOMPARE(main.child<QComboBox>("klubbvalbox")->currentIndex(), -1);
        QCOMPARE(main.child<QListView>("rosterbox")->model()->rowCount(), 0);
        QCOMPARE(main.window.windowTitle(),
                 QStringLiteral("%1 — MUR-GM").arg(shown(second->folder.path())));
        QVERIFY(main.window.linesWindow() == nullptr);
        QVERIFY(main.session.lock.held());
    }

    void aFolderWithoutALeagueKeepsTheOpenOne() {
        const auto league = writtenLeague();
        const test::TempFolder empty;
        test::MainWindow main(league->folder.path());
        QVERIFY(main.open());
        main.chooseTeam(0);
        const QString title = main.window.windowTitle();

        QueuedChooser chooser;
        openThroughTheMenu(main, chooser, empty.path());
        QCOMPARE(main.prompt.messages,
                 std::vector<std::string>{"Path error for MUR-League files. Please put League "
                                          "files in same dir as program"});
        // The running program goes on: the manager chooses again, no new start is needed.
        QCOMPARE(main.prompt.details, std::vector<std::string>{test::whereLooked(empty.path())});
        QCOMPARE(main.session.leagueFolder, league->folder.path());
        QCOMPARE(main.session.chosenTeam, 0);
        QCOMPARE(main.window.windowTitle(), title);
        QVERIFY(main.child<QListView>("rosterbox")->model()->rowCount() > 0);
        QCOMPARE(ui::recentLeagues(),
                 std::vector<std::filesystem::path>{leagueFolderPath(league->folder.path())});
    }

    // "~/…" below the home folder on Linux, where a shell expands it; on Windows, where nothing
    // does, the whole path with "\\" as the status line shows it.
    void theTitleNamesTheFolderAsTheSystemsUsersReadIt() {
        const auto league = writtenLeague();
        const std::filesystem::path folder = leagueFolderPath(league->folder.path());
        // Linux takes the home folder from HOME; Windows from the user's profile, which holds
        // the temporary folders.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", ui::fromPath(folder.parent_path()).toUtf8());
        const std::filesystem::path homeFolder = ui::homeFolder();
        test::MainWindow main(league->folder.path());
        const bool opened = main.open();
        const QString title = main.window.windowTitle();
        qputenv("HOME", home);
        QVERIFY(opened);
        const std::filesystem::path relative = folder.lexically_relative(homeFolder);
        QVERIFY2(!relative.empty() && *relative.begin() != "..", qPrintable(ui::fromPath(folder)));
        QCOMPARE(title, QString::fromStdString(test::shownBelowHome(homeFolder, relative)) +
                            QStringLiteral(" — MUR-GM"));
    }

    // Under Wine no window has the keyboard once the folder chooser closes, until a click.
    void theFolderChooserGivesTheKeyboardBack() {
        const auto league = writtenLeague();
        test::MainWindow main(league->folder.path());
        QVERIFY(main.open());
        main.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        auto* picker = main.child<QComboBox>("klubbvalbox");
        QCOMPARE(QApplication::focusWidget(), picker);
        test::onNextModal([](QWidget* chooser) {
            QVERIFY(QTest::qWaitForWindowActive(chooser));
            QTest::keyClick(chooser, Qt::Key_Escape);
        });
        main.child<QAction>("mnOpenLeague")->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), &main.window);
        QCOMPARE(QApplication::focusWidget(), picker);
    }

    void listsTheLastLeaguesNewestFirstAndMarksAGoneOne() {
        const auto a = writtenLeague();
        const auto b = writtenLeague();
        const auto c = writtenLeague();
        test::MainWindow main(a->folder.path());
        QVERIFY(main.open());
        QueuedChooser chooser;
        openThroughTheMenu(main, chooser, b->folder.path());
        openThroughTheMenu(main, chooser, c->folder.path());
        QCOMPARE(recentTexts(main),
                 (QStringList{"&1 " + shown(c->folder.path()), "&2 " + shown(b->folder.path()),
                              "&3 " + shown(a->folder.path())}));

        main.child<QAction>("mnRecent_2")->trigger();
        QCOMPARE(main.session.leagueFolder, leagueFolderPath(a->folder.path()));
        QCOMPARE(recentTexts(main).front(), "&1 " + shown(a->folder.path()));

        std::filesystem::remove(b->folder / "mur1.mur");
        main.child<QMenu>("mnRecent")->aboutToShow();
        QCOMPARE(recentTexts(main).at(2),
                 "&3 " + shown(b->folder.path()) + " (no league here any more)");
        main.prompt.answers = {true};
        main.child<QAction>("mnRecent_2")->trigger();
        QCOMPARE(main.session.leagueFolder, leagueFolderPath(a->folder.path()));
        QCOMPARE(main.prompt.questions.size(), std::size_t{1});
        QCOMPARE(recentTexts(main),
                 (QStringList{"&1 " + shown(a->folder.path()), "&2 " + shown(c->folder.path())}));
    }

    // The moves of this run are in the league files already; the line file must still report
    // them after the open league was opened again from the menu, while the status line, which
    // told the move, starts afresh.
    void reopeningTheOpenLeagueKeepsTheMovesForTheNextLineFile() {
        test::LeagueWindow main(&test::SmallLeague::fillLakeside);
        QVERIFY(main.open());
        sendGaryThirdDown(main);

        QVERIFY(test::statusWithoutTime(main.window).contains("Gary Third"));

        main.child<QMenu>("mnRecent")->aboutToShow();
        main.child<QAction>("mnRecent_0")->trigger();
        QCOMPARE(main.child<QLabel>("status")->text(), QString());
        QCOMPARE(main.session.chosenTeam, -1);
        QVERIFY(main.prompt.leaveQuestions.empty());
        main.chooseTeam(kLakeside);
        makeLakesideLineFile(main);

        const Bytes file = main.league.folder.read("Lakeside.lns");
        const std::string text(file.begin(), file.end());
        QVERIFY2(text.ends_with("begin moves\r\nSD 35 35 \r\n\r\n"), text.c_str());
        main.child<QAction>("mnExit")->trigger();
        QVERIFY(main.prompt.leaveQuestions.empty());
        QVERIFY(!main.window.isVisible());
    }

    // Exit, closing the window and opening another league each ask first while a move is in
    // no line file; Cancel stays.
    void leavingAsksWhileAMoveIsInNoLineFile() {
        test::LeagueWindow main(&test::SmallLeague::fillLakeside);
        const auto other = writtenLeague();
        QVERIFY(main.open());
        sendGaryThirdDown(main);

        main.prompt.leaveAnswers = {false, false, false};
        main.child<QAction>("mnExit")->trigger();
        QVERIFY(main.window.isVisible());
        main.window.close();
        QVERIFY(main.window.isVisible());
        QueuedChooser chooser;
        openThroughTheMenu(main, chooser, other->folder.path());
        QCOMPARE(main.session.leagueFolder, main.league.folder.path());
        QCOMPARE(main.prompt.leaveQuestions,
                 std::vector<std::string>(
                     3, "1 move is not yet in a line file: #35 Gary Third sent down as #35"));
        QCOMPARE(main.session.roster.moves.entries.size(), std::size_t{1});

        main.window.close();  // Leave anyway
        QCOMPARE(main.prompt.leaveQuestions.size(), std::size_t{4});
        QVERIFY(!main.window.isVisible());
    }

    // The question as the manager sees it: the moves named, what to do about them, and Cancel
    // unless he presses Leave anyway.
    void theQuestionBeforeLeavingOffersCancelAndLeaveAnyway() {
        test::LeagueWindow main(&test::SmallLeague::fillLakeside,
                                test::MainWindow::Answers::Dialogs);
        QVERIFY(main.open());
        main.chooseTeam(kLakeside);
        test::clickRow(main.child<QListView>("rosterbox"), 20);
        test::clickInNextModal(QStringLiteral("yes"));
        main.child<QPushButton>("tofarm")->click();

        test::SeenWarning seen;
        test::answerNextWarning(QMessageBox::Cancel, &seen);
        main.child<QAction>("mnExit")->trigger();
        QCOMPARE(seen.name, QStringLiteral("leave"));
        QCOMPARE(
            seen.text,
            QStringLiteral("1 move is not yet in a line file: #35 Gary Third sent down as #35"));
        QVERIFY(seen.detail.contains(QStringLiteral("\"Make line file\"")));
        QVERIFY(seen.cancelIsDefault);
        QVERIFY(main.window.isVisible());

        test::clickInNextModal(QStringLiteral("leaveAnyway"));
        main.child<QAction>("mnExit")->trigger();
        QVERIFY(!main.window.isVisible());
    }

    void theLastLeagueOpensWithoutAQuestionWhileItHoldsOne() {
        const auto league = writtenLeague();
        ui::storeRecentLeagues({leagueFolderPath(league->folder.path())});
        QCOMPARE(ui::lastLeague(), std::optional{leagueFolderPath(league->folder.path())});

        std::filesystem::remove(league->folder / "mur1.mur");
        QCOMPARE(ui::lastLeague(), std::nullopt);
        ui::storeRecentLeagues({});
        QCOMPARE(ui::lastLeague(), std::nullopt);
    }

    // A recent-leagues list of 300,000 folders, as a hand or another program may write it into
    // the settings: only the five the menu shows are taken, checked and listed, and the next
    // store keeps just those.
    void takesOnlyTheShownFewOfAHugeRecentList() {
        const auto league = writtenLeague();
        const QString newest = ui::fromPath(leagueFolderPath(league->folder.path()));
        QStringList huge{newest};
        // Ten thousand are enough to tell the few shown from the whole list, and stay quick to
        // write and parse under the sanitizers.
        for (int i = 1; i < 10000; ++i) {
            huge.append(QStringLiteral("/no/league/%1").arg(i));
        }
        ui::settings().setValue(QStringLiteral("RecentLeagues"), huge);

        std::vector<std::filesystem::path> firstFive;
        for (const QString& folder : huge.first(5)) {
            firstFive.emplace_back(folder.toStdString());
        }
        QCOMPARE(ui::recentLeagues(), firstFive);

        test::MainWindow main(league->folder.path());
        QVERIFY(main.open());
        const QStringList texts = recentTexts(main);
        QCOMPARE(texts.size(), 5);
        QCOMPARE(texts.front(), "&1 " + shown(league->folder.path()));
        // With the system's separators: "\no\league\4" on Windows.
        QCOMPARE(texts.back(), "&5 " + QDir::toNativeSeparators(QStringLiteral("/no/league/4")) +
                                   " (no league here any more)");
        QCOMPARE(ui::settings().value(QStringLiteral("RecentLeagues")).toStringList(),
                 huge.first(5));
    }
};

QTEST_MAIN(TestLeagueMenu)
#include "test_leagueMenu.moc"
