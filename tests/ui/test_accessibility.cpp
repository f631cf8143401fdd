/*
 * Checks what a screen reader gets from the windows: every button's Alt letter is its own within
 * its window, list rows, status lines, counters and line boxes speak in words, the warning colour
 * stands out on light and dark lists, and headers and report rows explain their columns. Most
 * tests open a main window over the small league with Lakeside chosen, act on it as a user through
 * the UiTestSupport helpers, then read the accessible name, value and description Qt reports.
 * Modal windows are met through answers queued before the click that opens them, and status
 * announcements are gathered in gAnnounced through a hook set for one test.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "UiTestSupport.h"
#include "demo/StatsFileBuilder.h"
#include "league/FileSystem.h"
#include "lines/GameChanges.h"
#include "lines/LineEditor.h"
#include "lines/SituationCopy.h"
#include "roster/RosterDisplay.h"
#include "stats/StatsColumns.h"
#include "support/LeagueFixture.h"
#include "support/StatsFixture.h"
#include "ui/LeagueText.h"
#include "ui/ListRows.h"
#include "ui/SpokenWidgets.h"
#include "ui/frmAbout.h"
#include "ui/frmAsk.h"
#include "ui/frmChanges.h"
#include "ui/frmCopySituation.h"
#include "ui/frmLines.h"
#include "ui/frmMain.h"
#include "ui/frmNumber.h"
#include "ui/frmStatistics.h"
#include "ui/frmWelcome.h"

using namespace mur;

namespace {

// What a screen reader is told of a widget, or of its child `child`, through Qt's
// accessibility interfaces.
QString spoken(QObject* object, QAccessible::Text text, int child = -1) {
    // Child -1 asks about the widget itself; a missing interface or child gives text in angle
    // brackets, so a comparison fails with a readable message instead of a crash.
    QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(object);
    if (widget == nullptr) {
        return QStringLiteral("<no accessible interface>");
    }
    if (child < 0) {
        return widget->text(text);
    }
    QAccessibleInterface* item = widget->child(child);
    return item == nullptr ? QStringLiteral("<no child %1>").arg(child) : item->text(text);
}

QString rowName(QAbstractItemView* list, int row) {
    return spoken(list, QAccessible::Name, row);
}

QString rowDescription(QAbstractItemView* list, int row) {
    return spoken(list, QAccessible::Description, row);
}

// The description expected for Carl One's roster row.
const QString kFiveRatings =
    "Ag 5, Qk 5, Pw 5, Fa 5, In 5, Pn 5, Sk 5, Pa 5, PC 5, Ck 5, Sh 5, "
    "total 55";

// Lakeside chosen in a main window over the small league with its full pro roster.
// The status lines' announcements while a test records them: the object and the kind.
QList<QPair<QObject*, QAccessible::Event>> gAnnounced;

// A plain function, so it can be handed to ui::announceThrough; the list it fills is global for
// that reason.
void recordAnnouncement(QAccessibleEvent* event) {
    gAnnounced.append({event->object(), event->type()});
}

// What a screen reader hears of a status line, and whether the change of its text was
// announced since `gAnnounced` was cleared.
void checkStatusLine(QLabel* line, const QString& fixedName) {
    QVERIFY2(!line->text().isEmpty(), qPrintable(line->objectName()));
    QAccessibleInterface* spokenLine = QAccessible::queryAccessibleInterface(line);
    // The label must be a status bar to a screen reader, reading its text as both name and value,
    // with the fixed name as its description.
    QCOMPARE(spokenLine->role(), QAccessible::StatusBar);
    QCOMPARE(spokenLine->text(QAccessible::Name), line->text());
    QCOMPARE(spokenLine->text(QAccessible::Value), line->text());
    QCOMPARE(spokenLine->text(QAccessible::Description), fixedName);
    // A NameChanged event for this very label must have come since gAnnounced was last cleared.
    QVERIFY2(gAnnounced.contains({line, QAccessible::NameChanged}), qPrintable(line->objectName()));
}

// Buttons that keys of their own press: a jersey number is typed, a situation has Alt+1 to
// Alt+6; and the inner buttons of Qt's own controls.
bool pressedByOtherKeys(const QAbstractButton* button) {
    const QString name = button->objectName();
    // Names starting with qt_ belong to the inner buttons of Qt's own controls.
    return name.startsWith(QLatin1String("number_")) ||
           name.startsWith(QLatin1String("linechoice_")) || name.startsWith(QLatin1String("qt_"));
}

// Every button of `window` that has no letter for Alt, or one that another button there has.
QStringList buttonLetterFaults(const QWidget* window) {
    QStringList faults;
    std::map<QKeySequence, QString> taken;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button belonging to another top-level window is left to that window's own check.
        if (button->window() != window || pressedByOtherKeys(button)) {
            continue;
        }
        const QString what = window->objectName() + "/" + button->text();
        // mnemonic reads the letter after & in the text; an empty sequence means the button has
        // none.
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (letter.isEmpty()) {
            faults.append(what + " has no letter");
        } else if (const auto [other, fresh] = taken.emplace(letter, what); !fresh) {
            faults.append(what + " shares its letter with " + other->second);
        }
    }
    return faults;
}

// The windows and questions a manager meets, each made, shown and handed to `look`; a modal one
// is closed after.
void meetEveryWindow(const std::function<void(QWidget*)>& look) {
    // Real dialogs, so the questions below show message boxes to look at.
    test::LeagueWindow main(&test::SmallLeague::fillLakeside, test::MainWindow::Answers::Dialogs);
    QVERIFY(main.open(1));
    look(&main.window);
    for (const char* opener : {"lineedit", "stats"}) {
        // Queued before the click, since the click runs the modal window's loop and returns only
        // once the window is closed.
        test::onNextModal([&look](QWidget* window) {
            look(window);
            test::child<QPushButton>(window, "exit")->click();
        });
        main.child<QPushButton>(opener)->click();
    }
    const std::vector<std::function<std::unique_ptr<QDialog>()>> dialogs = {
        [&] { return std::make_unique<ui::frmAbout>(&main.window); },
        [&] { return std::make_unique<ui::frmAsk>(&main.window, "Sure?", "Yes, go", "No, stay"); },
        [&] { return std::make_unique<ui::frmNumber>(&main.window, "Carl One", JerseyNumbers{}); },
        [&] {
            return std::make_unique<ui::frmCopySituation>(&main.window,
                                                          situationCopyChoice(main.session));
        },
        [&] {
            return std::make_unique<ui::frmChanges>(&main.window,
                                                    ChangesView{"Changes", true, {"a"}});
        },
        [&] {
            return std::make_unique<ui::frmWelcome>(realFileSystem(), main.prompt,
                                                    main.league.folder / "demo");
        },
    };
    // Each dialog is shown without a modal loop and destroyed at the end of its turn.
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        look(dialog.get());
    }
    const std::vector<std::function<void()>> questions = {
        [&] { main.dialogs.message("A message"); },
        [&] { main.dialogs.ask("Discard?", Answers::discardOrCancel("Detail")); },
        [&] { main.dialogs.ask("Leave?", Answers::leaveAnywayOrCancel("Detail")); },
        [&] { main.dialogs.ask("Keep?", Answers::keepLeaveOutOrCancel("Detail")); },
    };
    for (const auto& ask : questions) {
        // ask blocks in the box's loop; closing the box lets ask return.
        test::onNextModal([&look](QWidget* box) {
            look(box);
            box->close();
        });
        ask();
    }
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A button without a letter is reached only by the mouse or many Tabs; two buttons of one
    // window with the same letter make Alt go to the first of them alone.
    void everyButtonHasALetterOfItsOwnInItsWindow() {
        QStringList faults;
        int windows = 0;
        meetEveryWindow([&](QWidget* window) {
            ++windows;
            faults += buttonLetterFaults(window);
        });
        // 13 = the main window, the Lines and Statistics windows, six dialogs and four questions.
        QCOMPARE(windows, 13);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    void rosterRowsSayWhatTheyMeanAndInjuredOnesStandOut() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        auto* rosterbox = main.child<QListView>("rosterbox");

        QCOMPARE(rowName(rosterbox, 0), "11 Carl One, centre, right-handed, condition 0, fit");
        QCOMPARE(rowDescription(rosterbox, 0), kFiveRatings);
        QCOMPARE(rowName(rosterbox, 4), "22 Leif Two, left wing, left-handed, condition 0, fit");
        // Row 15 is checked only for its position, the second comma-separated part of its name.
        QCOMPARE(rowName(rosterbox, 15).section(", ", 1, 1), "goalie");
        QCOMPARE(rowName(rosterbox, 21),
                 "50 Ivan Injured, centre, right-handed, condition 0, injured (injury 3)");
        // Row 23 is an empty slot, which has no description.
        QCOMPARE(rowName(rosterbox, 23), "empty slot");
        QCOMPARE(rowDescription(rosterbox, 23), QString());

        // The row texts stay as they are; only the injured player's row has the warning colour.
        QVERIFY(test::rows(rosterbox)[21].startsWith("50 Ivan Injured"));
        // The warning colour must differ from the list's normal text colour, or no row could stand
        // out.
        const QColor warning = ui::warningColour(rosterbox->palette());
        QVERIFY(warning != rosterbox->palette().color(QPalette::Text));
        for (int row = 0; row < rosterbox->model()->rowCount(); ++row) {
            const bool injured =
                test::rowIndex(rosterbox, row).data(Qt::ForegroundRole).value<QBrush>().color() ==
                warning;
            // Only row 21 may carry the warning colour in its ForegroundRole.
            QCOMPARE(injured, row == 21);
        }

        // A dressed player's blank row says who is dressed, at every showing of the pro roster;
        // a scratch brings his row back, and undo and redo read what they show.
        main.dressRows(0, 0);
        // Showing the farm roster and then the pro roster again checks that the dressed row stays
        // so on a fresh showing.
        main.child<QRadioButton>("org_1")->click();
        main.child<QRadioButton>("org_0")->click();
        const QString fit = "11 Carl One, centre, right-handed, condition 0, fit";
        const auto expectDressed = [&main, rosterbox, &fit](bool dressed) {
            auto* gamebox = main.child<QListView>("gamebox");
            // A dressed player's row text is a single space, while its spoken name still says who
            // he is.
            QCOMPARE(test::rows(rosterbox)[0] == " ", dressed);
            QCOMPARE(rowName(rosterbox, 0), dressed ? "11 Carl One, dressed" : fit);
            QCOMPARE(rowName(gamebox, 0), dressed ? fit : "empty slot");
            QCOMPARE(rowDescription(gamebox, 0), dressed ? kFiveRatings : QString());
        };
        expectDressed(true);
        // Scratching the first row of the game roster undresses him.
        test::clickRow(main.child<QListView>("gamebox"), 0);
        main.child<QPushButton>("scratch")->click();
        expectDressed(false);
        main.child<QAction>("mnUndo")->trigger();
        expectDressed(true);
        main.child<QAction>("mnRedo")->trigger();
        expectDressed(false);
    }

    // Each window's status line reads as what it says, and a new text is announced.
    void statusLinesReadTheirTextAndAnnounceItsChanges() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        auto* status = main.child<QLabel>("status");
        // Before any status text, the line reads its fixed name.
        QCOMPARE(spoken(status, QAccessible::Name), "Status");  // nothing said yet

        // Announcements are recorded from here until the hook is removed at the end.
        ui::announceThrough(recordAnnouncement);
        gAnnounced.clear();
        // Dress then Undo changes the status text, which must be announced.
        main.dressRows(0, 0);
        main.child<QAction>("mnUndo")->trigger();
        checkStatusLine(status, "Status");
        QVERIFY(status->text().contains("Undid Dress"));

        // The Statistics and Lines windows are modal, so their checks are queued before their
        // buttons are clicked.
        test::onNextModal([](QWidget* statistics) {
            checkStatusLine(test::child<QLabel>(statistics, "statsstatus"), "Status");
            test::child<QPushButton>(statistics, "exit")->click();
        });
        main.child<QPushButton>("stats")->click();
        test::onNextModal([](QWidget* lines) {
            checkStatusLine(test::child<QLabel>(lines, "linestatus"), "Line file status");
            lines->close();
        });
        main.child<QPushButton>("lineedit")->click();
        // Removing the hook keeps later tests from recording into gAnnounced.
        ui::announceThrough(nullptr);
    }

    // The counters are values to read, not boxes to type in.
    void countersReadAsReadOnlyValues() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        main.dressRows(0, 0);
        for (const char* name : {"positions_0", "dressedantal", "antal", "coachrating", "coach"}) {
            auto* box = main.child<QLineEdit>(name);
            QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(box);
            // Each counter must read as static, read-only text with no editable interface, and its
            // value must be its box's text.
            QVERIFY2(counter->role() == QAccessible::StaticText, name);
            QVERIFY2(counter->state().readOnly, name);
            QVERIFY2(counter->editableTextInterface() == nullptr, name);
            QCOMPARE(counter->text(QAccessible::Value), box->text());
        }
        // With one player dressed the count reads 1, and its name adds why it is red.
        QCOMPARE(spoken(main.child<QLineEdit>("dressedantal"), QAccessible::Value), "1");
        QCOMPARE(spoken(main.child<QLineEdit>("dressedantal"), QAccessible::Name),
                 "Players dressed, too few");
    }

    void theWarningColourIsReadableOnLightAndDarkLists() {
        // A white and a near-black base, as light and dark themes give.
        for (const QColor& base : {QColor(Qt::white), QColor(0x1e, 0x1e, 0x1e)}) {
            QPalette palette;
            palette.setColor(QPalette::Base, base);
            const QColor warning = ui::warningColour(palette);
            // Far enough from the background in lightness to read, and not grey.
            QVERIFY2(std::abs(warning.lightness() - base.lightness()) > 90,
                     qPrintable(warning.name() + " on " + base.name()));
            QVERIFY(warning.hslSaturation() > 128);
        }
    }

    void redCountersSayWhyAndThePickerKeepsItsName() {
        test::LeagueWindow main(&test::SmallLeague::fillLakeside);
        QVERIFY(main.open());
        auto* picker = main.child<QComboBox>("klubbvalbox");
        // The picker's name stays "Team" after a choice; the chosen team is its value.
        QCOMPARE(spoken(picker, QAccessible::Name), "Team");
        main.chooseTeam(1);
        QCOMPARE(spoken(picker, QAccessible::Name), "Team");
        QCOMPARE(spoken(picker, QAccessible::Value), "Lakeside");

        main.dressRows(0, 0);
        // With one player dressed, centres and the total both fall short.
        QCOMPARE(spoken(main.child<QLineEdit>("positions_0"), QAccessible::Name),
                 "Centres dressed, too few");
        QCOMPARE(spoken(main.child<QLineEdit>("dressedantal"), QAccessible::Name),
                 "Players dressed, too few");

        main.dressRows(1, 16);  // every position in range, 17 dressed
        const QStringList plain = {"Centres dressed", "Left wings dressed", "Right wings dressed",
                                   "Defencemen dressed", "Goalies dressed"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(spoken(main.child<QLineEdit>(QStringLiteral("positions_%1").arg(i)),
                            QAccessible::Name),
                     plain[i]);
        }
        // Even with every position in range, the total still reads as too few.
        QCOMPARE(spoken(main.child<QLineEdit>("dressedantal"), QAccessible::Name),
                 "Players dressed, too few");

        main.dressRows(20, 20);  // a third goalie
        // 1 + 16 + 1 + 2 = 20 dressed: enough in total, while three goalies are too many.
        main.dressRows(17, 18);  // twenty dressed
        QCOMPARE(spoken(main.child<QLineEdit>("positions_4"), QAccessible::Name),
                 "Goalies dressed, too many");
        QCOMPARE(spoken(main.child<QLineEdit>("dressedantal"), QAccessible::Name),
                 "Players dressed");
    }

    void headersExplainEveryColumn() {
        test::LeagueWindow main(&test::SmallLeague::fillLakeside);
        build::StatsFileBuilder stats;
        stats.skater("Carl One", 2, 11, 0, test::kCentreSeason)
            .goalie("Gary First", 2, 1, 4, test::kGoalieSeason)
            .endRecord();
        // A season file with one skater and one goalie, for the Statistics window to report.
        main.league.folder.write("mur3.mur", stats.bytes());
        QVERIFY(main.open());

        const QString explained = QString::fromUtf8(kRosterColumnsExplained);
        QVERIFY(
            explained.contains("Inj: injury (blank when fit; an injured player cannot be "
                               "dressed)"));
        // Both roster header labels carry the same column explanation as their tooltip.
        for (const char* header : {"Label1", "Label3"}) {
            QCOMPARE(main.child<QLabel>(header)->toolTip(), explained);
        }

        ui::frmStatistics* statistics = main.window.statisticsWindow();
        // Item 1 of the Statistics window's team box.
        test::choose(test::child<QComboBox>(statistics, "sklubbbox"), 1);
        const QAbstractItemModel* report = test::child<QListView>(statistics, "slistbox")->model();
        const auto tip = [report](int row) {
            return report->index(row, 0).data(Qt::ToolTipRole).toString();
        };
        // Report rows: 1 is the skater header, 2 Carl One, 5 the goalie header and 6 Gary First;
        // only the two headers carry a tooltip.
        QVERIFY(report->index(1, 0).data().toString().startsWith("Ps  # Player"));
        QVERIFY(tip(1).startsWith(
            QString::fromStdString(sectionColumnsExplained(StatsSection::Skaters))));
        QVERIFY(tip(1).contains("PTS: points: goals plus assists"));
        QVERIFY(tip(5).startsWith(
            QString::fromStdString(sectionColumnsExplained(StatsSection::Goalies))));
        QVERIFY(tip(5).contains("SO: shutouts"));
        for (const int row : {0, 2, 3, 4, 6}) {
            QCOMPARE(tip(row), QString());
        }
        // The skater header's accessible description is the column explanation alone.
        QCOMPARE(report->index(1, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 QString::fromStdString(sectionColumnsExplained(StatsSection::Skaters)));

        // A player's row reads in words, as a roster row does.
        auto* slistbox = test::child<QListView>(statistics, "slistbox");
        QCOMPARE(spoken(slistbox, QAccessible::Name, 2),
                 "11 Carl One, centre, games played 30, goals 12, assists 8, points 20");
        // The name holds the main counts and the description the rest, starting with plus/minus.
        QVERIFY(spoken(slistbox, QAccessible::Description, 2).startsWith("plus/minus 10, "));
        QCOMPARE(spoken(slistbox, QAccessible::Name, 6),
                 "1 Gary First, goalie, games played 20, wins 11, losses 6, ties 3");
    }

    // Each line box says its situation, line, place and player, anew after every change.
    void theLinesWindowNamesEveryPlaceApart() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        main.dressRows(0, 0);
        // Made over the same session, prompt and manual clock, and shown without a modal loop so
        // the test keeps control.
        ui::frmLines lines(main.session, main.prompt, main.clock, &main.window);
        lines.show();
        const auto boxName = [&lines](const char* box) {
            return spoken(test::child<QLineEdit>(&lines, box), QAccessible::Name);
        };

        QCOMPARE(spoken(test::child<QWidget>(&lines, "situations"), QAccessible::Name),
                 "Game situation");
        // Each box name joins situation, line and place; the two D places read as upper and lower.
        QCOMPARE(boxName("roster_0"), "5 on 5, Line 1, centre: empty");
        QCOMPARE(boxName("roster_3"), "5 on 5, Line 1, upper D: empty");
        QCOMPARE(boxName("roster_14"), "5 on 5, Line 3, lower D: empty");
        QCOMPARE(boxName("goalie"), "Starting goalie: empty");
        std::set<QString> names = {"Game situation"};
        for (int box = 0; box < 15; ++box) {
            names.insert(boxName(qPrintable(QStringLiteral("roster_%1").arg(box))));
        }
        names.insert(boxName("goalie"));
        // 17 distinct names from 15 roster boxes, the goalie box and the situation picker: no two
        // places read the same.
        QCOMPARE(names.size(), std::size_t{17});

        // The boxes that choose situations keep their own names whatever they show.
        auto* scope = test::child<QComboBox>(&lines, "linescope");
        // Item 1 makes the box show the shown situation, while its name stays its own.
        test::choose(scope, 1);
        QCOMPARE(spoken(scope, QAccessible::Name), "Situations to fill or rebuild");
        QCOMPARE(spoken(scope, QAccessible::Value), "Shown situation");
        QStringList copyBoxes;
        test::onNextModal([&copyBoxes](QWidget* modal) {
            for (const char* name : {"copyfrom", "copyonto"}) {
                auto* box = test::child<QComboBox>(modal, name);
                copyBoxes.append(spoken(box, QAccessible::Name) + " = " +
                                 spoken(box, QAccessible::Value));
            }
            // Rejected, so nothing is copied.
            static_cast<QDialog*>(modal)->reject();
        });
        test::child<QPushButton>(&lines, "linecopy")->click();
        QCOMPARE(copyBoxes,
                 (QStringList{"Copy the lines of = 5 on 5", "Onto the situation = 4 on 4"}));

        // The Lines window's locker room speaks too, and says where a placed player plays.
        act(main.session, [&main] {
            chooseSituation(main.session, 0);
            placeInLine(main.session, 0, 0);
        });
        QCOMPARE(boxName("roster_0"), "5 on 5, Line 1, centre: 11 Carl One");
        act(main.session, [&main] { chooseSituation(main.session, 5); });
        QCOMPARE(boxName("roster_0"), "3 on 5, Line 1, centre: empty");
        QCOMPARE(boxName("roster_1"), "3 on 5, Line 1, left wing: no such place");
        act(main.session, [&main] { chooseSituation(main.session, 0); });
        auto* gamebox = test::child<QListView>(&lines, "gamebox");
        // The Lines window's game roster row reads as the main window's does, and its description
        // says where he is placed before the ratings.
        QCOMPARE(rowName(gamebox, 0), "11 Carl One, centre, right-handed, condition 0, fit");
        QVERIFY2(rowDescription(gamebox, 0).startsWith("Placed: "),
                 qPrintable(rowDescription(gamebox, 0)));
        QVERIFY(rowDescription(gamebox, 0).endsWith(kFiveRatings));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
