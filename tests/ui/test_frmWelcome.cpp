/*
 * Tests the welcome dialog that comes before any league is open: its button texts and accessible
 * names, opening a folder the manager chooses, quitting by button or Escape, and making or reusing
 * the demo league. Each test builds a Welcome whose recording prompt and queued chooser answer the
 * window's questions, so answers are queued before a press and the recorded messages are compared
 * afterwards. A window that accepts hides, returns Accepted and reports its league folder through
 * league(); a refusal keeps it visible with no league.
 */
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "UiTestSupport.h"
#include "demo/DemoLeague.h"
#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "support/LeagueFixture.h"
#include "support/QueuedChooser.h"
#include "support/RecordingPrompt.h"
#include "support/TempFolder.h"
#include "ui/frmWelcome.h"

using namespace mur;

namespace {

// The welcome window over a demo folder in a temporary folder, its questions answered by
// `prompt` and its folder question by `chooser`.
struct Welcome {
    // The members are declared with the window last, so data, prompt and chooser already exist
    // when the window's constructor takes prompt and demoFolder(), which reads data.
    Welcome() : window(realFileSystem(), prompt, demoFolder()) {
        // The chooser is set before any press, so every "Open league folder" click takes the next
        // queued answer.
        window.setFolderChooser(chooser.chooser());
    }
    std::filesystem::path demoFolder() const { return data / "demo-league"; }
    QPushButton* button(const char* name) {
        return test::child<QPushButton>(&window, QString::fromLatin1(name));
    }
    // Presses the button as the manager does, with the window shown.
    void press(const char* name) {
        window.show();
        // A failed QVERIFY returns from press itself, so the click is skipped and the test records
        // the failure.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button(name)->click();
    }

    // Construction order follows these declarations; moving window above them would hand its
    // constructor members not yet built.
    test::TempFolder data;
    test::RecordingPrompt prompt;
    test::QueuedChooser chooser;
    ui::frmWelcome window;
};

}  // namespace

class TestFrmWelcome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesItsButtonsForTheKeyboardAndScreenReaders() {
        Welcome welcome;
        QCOMPARE(welcome.window.objectName(), QStringLiteral("frmWelcome"));
        QCOMPARE(welcome.window.windowTitle(), QStringLiteral("Welcome to MUR-GM"));
        const struct {
            const char* name;
            QString text;
            QString accessibleName;
        } buttons[] = {
            {"welcomeOpen", "&Open league folder…", "Open league folder"},
            {"welcomeDemo", "Try the &demo league", "Try the demo league"},
            {"welcomeQuit", "&Quit", "Quit"},
        };
        // Each button must also carry a non-empty accessible description, not just its name.
        for (const auto& expected : buttons) {
            QPushButton* button = welcome.button(expected.name);
            QCOMPARE(button->text(), expected.text);
            QCOMPARE(button->accessibleName(), expected.accessibleName);
            QVERIFY(!button->accessibleDescription().isEmpty());
        }
        // Open is the default button, so Enter in the dialog opens a folder.
        QVERIFY(welcome.button("welcomeOpen")->isDefault());
        QVERIFY(test::child<QLabel>(&welcome.window, "welcomeExplanation")
                    ->text()
                    .contains("mur1.mur (the pro league)"));
    }

    void opensTheChosenFolderOnceItHoldsALeague() {
        test::SmallLeague league;
        league.writeFiles();
        const test::TempFolder empty;
        Welcome welcome;
        // One answer is taken per press: nullopt cancels the chooser, the empty folder holds no
        // league, the third holds the written league.
        welcome.chooser.answers = {std::nullopt, empty.path(), league.folder.path()};

        welcome.press("welcomeOpen");  // cancelled
        QVERIFY(welcome.window.isVisible());
        // Cancelling the chooser shows no message at all.
        QVERIFY(welcome.prompt.messages.empty());

        welcome.press("welcomeOpen");  // no league there
        QVERIFY(welcome.window.isVisible());
        QCOMPARE(welcome.prompt.messages,
                 std::vector<std::string>{"Path error for MUR-League files. Please put League "
                                          "files in same dir as program"});
        QCOMPARE(welcome.prompt.details, std::vector<std::string>{test::whereLooked(empty.path())});
        // After the failed folder the window still has no league to report.
        QCOMPARE(welcome.window.league(), std::nullopt);

        welcome.press("welcomeOpen");
        QVERIFY(!welcome.window.isVisible());
        QCOMPARE(welcome.window.result(), int(QDialog::Accepted));
        QCOMPARE(welcome.window.league(), std::optional{league.folder.path()});
        // Three presses asked the chooser three times, once each.
        QCOMPARE(welcome.chooser.starts.size(), std::size_t{3});
    }

    void quitsWithoutALeague() {
        // Both ways of quitting run, each on a fresh Welcome so the first leaves nothing behind.
        for (const bool byKey : {false, true}) {
            Welcome welcome;
            welcome.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&welcome.window));
            if (byKey) {
                QTest::keyClick(&welcome.window, Qt::Key_Escape);
            } else {
                welcome.button("welcomeQuit")->click();
            }
            QVERIFY(!welcome.window.isVisible());
            QCOMPARE(welcome.window.result(), int(QDialog::Rejected));
            QCOMPARE(welcome.window.league(), std::nullopt);
            // Quitting never makes the demo folder.
            QVERIFY(!std::filesystem::exists(welcome.demoFolder()));
        }
    }

    // The demo league is the one mur-gm-demo writes by default, made once and then reused as
    // the manager left it.
    void makesTheDemoLeagueAndOpensIt() {
        Welcome welcome;
        welcome.press("welcomeDemo");
        QCOMPARE(welcome.window.result(), int(QDialog::Accepted));
        QCOMPARE(welcome.window.league(), std::optional{welcome.demoFolder()});
        // The same default seed rebuilds the set so each written file can be compared byte for
        // byte.
        const build::LeagueFileSet league = build::buildDemoLeague(build::kDefaultDemoSeed);
        for (std::size_t f = 0; f < league.size(); ++f) {
            QCOMPARE(welcome.data.read("demo-league/" + std::string(kLeagueFileNames[f])),
                     league[f]);
        }
        // The main window must open what the welcome produced.
        test::MainWindow main(*welcome.window.league());
        QVERIFY(main.open());

        // A marker in mur3.mur shows whether a second press rebuilds the demo or reuses the folder
        // as left.
        welcome.data.write("demo-league/mur3.mur", Bytes(5, 1));
        test::RecordingPrompt prompt;
        ui::frmWelcome second(realFileSystem(), prompt, welcome.demoFolder());
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        test::child<QPushButton>(&second, "welcomeDemo")->click();
        QCOMPARE(second.league(), std::optional{welcome.demoFolder()});
        QCOMPARE(welcome.data.read("demo-league/mur3.mur"), Bytes(5, 1));
        // Reusing the existing demo league reports nothing.
        QVERIFY(prompt.messages.empty());
    }

    void aDemoFolderHoldingPartOfALeagueKeepsTheWelcome() {
        Welcome welcome;
        // Only mur2.mur is written, so the demo folder holds part of a league.
        std::filesystem::create_directories(welcome.demoFolder());
        welcome.data.write("demo-league/mur2.mur", Bytes(4, 2));
        welcome.press("welcomeDemo");
        QVERIFY(welcome.window.isVisible());
        // One question is asked and the window stays; the partial file is kept and no mur1.mur is
        // written beside it.
        QCOMPARE(welcome.prompt.questions.size(), std::size_t{1});
        QVERIFY(welcome.prompt.messages.empty());
        QCOMPARE(welcome.data.read("demo-league/mur2.mur"), Bytes(4, 2));
        QVERIFY(!std::filesystem::exists(welcome.demoFolder() / "mur1.mur"));
    }
};

QTEST_MAIN(TestFrmWelcome)
#include "test_frmWelcome.moc"
