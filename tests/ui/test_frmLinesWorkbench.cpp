// The Lines window as a workbench: the keyboard path, drag and drop and the live check panel.
#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "league/ActionStatus.h"
#include "league/JerseyTyping.h"
#include "lines/LineEditor.h"
#include "lines/LineFile.h"
#include "support/LeagueFixture.h"
#include "ui/LeagueText.h"
#include "ui/LockerRoomFrame.h"
#include "ui/frmLines.h"

using namespace mur;

namespace {

using test::clickRow;

// The typical team: line n of every situation has C 11+n, L 21+n, R 31+n and the defence pair
// 41+2n, 42+2n, where the situation has those places; goalie 1 starts.
int typicalNumber(int box) {
    static constexpr int kLines[3][5] = {
        {11, 21, 31, 41, 42}, {12, 22, 32, 43, 44}, {13, 23, 33, 45, 46}};
    return kLines[box / 5][box % 5];
}

// Lakeside chosen in an open main window with its first twenty pro players dressed by mouse.
struct DressedLakeside {
    DressedLakeside() : main((league.fillLakeside(), league.writeFiles(), league.folder.path())) {}

    bool open() {
        if (!main.open() || !QTest::qWaitForWindowActive(&main.window)) {
            return false;
        }
        main.chooseTeam(1);
        auto* rosterbox = main.child<QListView>("rosterbox");
        for (int row = 0; row < 20; ++row) {
            clickRow(rosterbox, row);
            main.child<QPushButton>("dress")->click();
        }
        return main.session.game.roster.dressedCount == 20;
    }

    // Runs `edit` in the Lines window, opened as the "Edit Lines" button opens it.
    void inLinesWindow(const std::function<void(QWidget*)>& edit) {
        test::onNextModal([&edit](QWidget* modal) {
            modal->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), modal);
            edit(modal);
            test::child<QPushButton>(modal, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();
    }

    QByteArray lineFile() const {
        const Bytes bytes = league.folder.read("Lakeside.lns");
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    }

    test::SmallLeague league;
    test::MainWindow main;
};

QLineEdit* box(QWidget* window, int k) {
    return k == kGoalieBox ? test::child<QLineEdit>(window, "goalie")
                           : test::child<QLineEdit>(window, QStringLiteral("roster_%1").arg(k));
}

// Presses Tab until `target` has the focus; false when it never comes.
bool tabTo(QWidget* window, QWidget* target) {
    for (int i = 0; i < 80 && !target->hasFocus(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
    }
    return target->hasFocus();
}

void typeNumber(int number) {
    QTest::keyClicks(QApplication::focusWidget(), QString::number(number));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Types `text` into `widget` a character at a time, each key's text its character, as a
// keyboard layout of another script types its digits.
void typeCharacters(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, character.unicode(), Qt::NoModifier, QString(character));
            QApplication::sendEvent(widget, &key);
        }
    }
}

QStringList panel(QWidget* window) {
    return test::rows(test::child<QListWidget>(window, "linecheck"));
}

// Moves a drag carrying `mime` onto `target` as a drag would: entering, moving over it.
// Returns whether the target would take the drop, as the pointer shows it.
// The widget that Qt hands a drag over the middle of `target`, as it chooses it: the first of
// it and its parents that accepts drops; with the point in that widget.
std::pair<QWidget*, QPoint> dragReceiver(QWidget* target) {
    QPoint at = target->rect().center();
    while (!target->acceptDrops() && !target->isWindow()) {
        at = target->mapToParent(at);
        target = target->parentWidget();
    }
    return {target, at};
}

// Moves a drag carrying `mime` onto `target` as a drag would: entering, moving over it.
// Returns whether the target would take the drop, as the pointer shows it.
bool hover(QWidget* target, const QMimeData* mime) {
    const auto [receiver, at] = dragReceiver(target);
    QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(receiver, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(receiver, &move);
    return move.isAccepted();
}

// Drops `data` on `target` as a drag would: entering, moving over it, letting go, even where
// the pointer said no. The events only borrow the data, which a real drag would own.
bool drop(QWidget* target, std::unique_ptr<QMimeData> data) {
    const bool accepted = hover(target, data.get());
    const auto [receiver, at] = dragReceiver(target);
    QDropEvent dropped(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(receiver, &dropped);
    return accepted;
}

// Whether a box is drawn in a tint, as the focused box or one that would take a drop is.
bool tinted(const QLineEdit* box) {
    return box->palette().color(QPalette::Base) != QColor(Qt::white);
}

QString linesStatus(QWidget* lines) {
    return test::child<QLabel>(lines, "linestatus")->text().section(QStringLiteral("  "), 1);
}

std::unique_ptr<QMimeData> carrying(const char* format, int value) {
    auto mime = std::make_unique<QMimeData>();
    mime->setData(format, QByteArray::number(value));
    return mime;
}

}  // namespace

class TestFrmLinesWorkbench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The whole team set with the keyboard alone writes the same file as the mouse path; Alt+1 to
    // Alt+6 put the focus on the situation's first place.
    void aTeamSetByKeyboardWritesTheFileTheMouseWrites() {
        DressedLakeside byKeyboard;
        QVERIFY(byKeyboard.open());
        byKeyboard.inLinesWindow([](QWidget* lines) {
            QVERIFY(tabTo(lines, box(lines, 0)));
            for (int s = 0; s < kSituations; ++s) {
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_1 + s),
                                Qt::AltModifier);
                QVERIFY(test::child<QRadioButton>(lines, QStringLiteral("linechoice_%1").arg(s))
                            ->isChecked());
                for (int k = 0; k < kLineBoxes; ++k) {
                    if (lineBoxExists(s, k)) {
                        QVERIFY2(box(lines, k)->hasFocus(), qPrintable(QString::number(k)));
                        typeNumber(typicalNumber(k));
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    }
                }
                QVERIFY(box(lines, kGoalieBox)->hasFocus());
            }
            typeNumber(1);
            QCOMPARE(panel(lines).mid(0, 2),
                     (QStringList{"Nothing stops Make line file.",
                                  "Warning: #47 Dave Seven plays on no line of 5 on 5"}));
            auto* lineWrite = test::child<QPushButton>(lines, "LineWrite");
            QVERIFY(tabTo(lines, lineWrite));
            QTest::keyClick(lineWrite, Qt::Key_Space);
            const QString status = test::child<QLabel>(lines, "linestatus")->text();
            QVERIFY2(status.contains("  Wrote Lakeside.lns in "), qPrintable(status));
        });
        QVERIFY(byKeyboard.main.prompt.messages.empty());
        QCOMPARE(test::statusWithoutTime(byKeyboard.main.window),
                 "Wrote Lakeside.lns in " + ui::fromPath(byKeyboard.league.folder.path()));

        DressedLakeside byMouse;
        QVERIFY(byMouse.open());
        byMouse.inLinesWindow([&byMouse](QWidget* lines) {
            auto* gamebox = test::child<QListView>(lines, "gamebox");
            const auto rowOf = [&byMouse](int number) {
                const auto& entries = byMouse.main.session.game.roster.entries;
                for (std::size_t row = 0; row < entries.size(); ++row) {
                    if (entries[row].number == number) {
                        return static_cast<int>(row);
                    }
                }
                return -1;
            };
            for (int s = 0; s < kSituations; ++s) {
                test::child<QRadioButton>(lines, QStringLiteral("linechoice_%1").arg(s))->click();
                for (int k = 0; k < kLineBoxes; ++k) {
                    if (lineBoxExists(s, k)) {
                        clickRow(gamebox, rowOf(typicalNumber(k)));
                        QTest::mouseClick(box(lines, k), Qt::LeftButton);
                    }
                }
            }
            clickRow(gamebox, rowOf(1));
            QTest::mouseClick(box(lines, kGoalieBox), Qt::LeftButton);
            test::child<QPushButton>(lines, "LineWrite")->click();
        });
        QVERIFY(byMouse.main.prompt.messages.empty());
        QVERIFY(!byMouse.lineFile().isEmpty());
        QCOMPARE(byKeyboard.lineFile(), byMouse.lineFile());
    }

    // Enter presses the focused button, as Space does: two commands from twenty dressed players
    // to the line file, by keyboard.
    void enterPressesTheFocusedButton() {
        DressedLakeside team;
        QVERIFY(team.open());
        team.inLinesWindow([](QWidget* lines) {
            for (const char* name : {"linefill", "LineWrite"}) {
                auto* button = test::child<QPushButton>(lines, name);
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
            }
            QCOMPARE(box(lines, 0)->text().trimmed(), "Carl One");
        });
        QVERIFY(!team.lineFile().isEmpty());
        QVERIFY(team.main.prompt.messages.empty());
    }

    // Twenty dressed players to a complete line file in two commands; the fill undone and
    // done again from the Edit menu; the changes since that file listed.
    void fillUndoRedoAndChangesThroughTheControls() {
        DressedLakeside filled;
        QVERIFY(filled.open());
        filled.inLinesWindow([](QWidget* lines) {
            auto* undo = test::child<QAction>(lines, "undo");
            auto* redo = test::child<QAction>(lines, "redo");
            auto* changesStatus = test::child<QLabel>(lines, "changesstatus");
            QCOMPARE(changesStatus->text(), "No line file Lakeside.lns yet");
            QCOMPARE(test::child<QComboBox>(lines, "linescope")->currentIndex(), 0);

            test::child<QPushButton>(lines, "linefill")->click();
            QCOMPARE(box(lines, 0)->text().trimmed(), "Carl One");
            QCOMPARE(undo->text(), "Undo Fill lines (all situations)");
            QVERIFY(undo->isEnabled());

            undo->trigger();
            QCOMPARE(box(lines, 0)->text().trimmed(), "");
            QCOMPARE(redo->text(), "Redo Fill lines (all situations)");
            redo->trigger();
            QCOMPARE(box(lines, 0)->text().trimmed(), "Carl One");
            QVERIFY(!redo->isEnabled());

            test::child<QPushButton>(lines, "LineWrite")->click();
            QCOMPARE(changesStatus->text(), "No changes since Lakeside.lns");
            box(lines, 0)->setFocus();
            QTest::keyClick(box(lines, 0), Qt::Key_Delete);
            QCOMPARE(changesStatus->text(), "1 change since Lakeside.lns");
            QCOMPARE(undo->text(), "Undo Empty 5 on 5, Line 1, C");

            test::child<QPushButton>(lines, "changes")->click();
            auto* shown = test::child<QDialog>(lines, "frmChanges");
            QCOMPARE(test::rows(test::child<QListWidget>(shown, "changeslist")),
                     QStringList{QStringLiteral("5 on 5, Line 1, C: #11 Carl One \u2192 empty")});
            test::child<QPushButton>(shown, "changesclose")->click();
        });
        QVERIFY(filled.main.prompt.messages.empty());
        QVERIFY(filled.lineFile().startsWith("Lakeside\r\n"));
    }

    void keysPlaceEmptyMoveAndRefuseLikeAClick() {
        DressedLakeside team;
        QVERIFY(team.open());
        const auto& messages = team.main.prompt.messages;
        const LineSheet& sheet = team.main.session.game.sheet;
        team.inLinesWindow([&](QWidget* lines) {
            auto* gamebox = test::child<QListView>(lines, "gamebox");
            box(lines, 0)->setFocus();
            // The marked player by Enter, then by Space.
            clickRow(gamebox, 3);
            box(lines, 0)->setFocus();
            QTest::keyClick(box(lines, 0), Qt::Key_Return);
            QCOMPARE(sheet.entries[0], 21);
            QTest::keyClick(box(lines, 0), Qt::Key_Down);
            QVERIFY(box(lines, 1)->hasFocus());
            QTest::keyClick(box(lines, 1), Qt::Key_Space);
            QCOMPARE(sheet.entries[1], 21);
            // The focused box is tinted.
            QVERIFY(box(lines, 1)->palette().color(QPalette::Base) != QColor(Qt::white));
            QCOMPARE(box(lines, 0)->palette().color(QPalette::Base), QColor(Qt::white));

            // A number typed, then a pause.
            QTest::keyClicks(box(lines, 1), "44");
            team.main.clock.advance(kJerseyTypingPauseMs - 1);
            QCOMPARE(sheet.entries[1], 21);
            team.main.clock.advance(1);
            QCOMPARE(sheet.entries[1], 44);
            QCOMPARE(box(lines, 1)->text().trimmed(), "Dave Four");

            // Numbers nobody dressed wears, and a skater in goal.
            typeNumber(77);
            QTest::keyClick(box(lines, 1), Qt::Key_Right);
            QTest::keyClick(box(lines, 6), Qt::Key_Right);
            QTest::keyClick(box(lines, 11), Qt::Key_Right);
            QVERIFY(box(lines, kGoalieBox)->hasFocus());
            typeNumber(11);
            QCOMPARE(messages, (std::vector<std::string>{"No dressed player wears number 77",
                                                         "You can not put a skater in goal!"}));
            QCOMPARE(sheet.startingGoalie(), 0);

            // Delete empties the box, and the check names it at once.
            box(lines, 1)->setFocus();
            QTest::keyClick(box(lines, 1), Qt::Key_Delete);
            QCOMPARE(sheet.entries[1], 0);
            QCOMPARE(panel(lines).first(), "Refused: 5 on 5, Line 1, L is empty");

            // Arabic-Indic digits type a number as they do in the jersey picker.
            typeCharacters(box(lines, 1), QStringLiteral("\u0664\u0664"));
            QCOMPARE(box(lines, 1)->text(), "#44");
            QTest::keyClick(box(lines, 1), Qt::Key_Return);
            QCOMPARE(sheet.entries[1], 44);
        });
    }

    // A number typed into a box waits there, shown after "#", and is placed in that box of
    // that situation before anything else the manager does acts, so a quick Alt+2 cannot carry
    // it into "4 on 4"; Escape and Backspace drop it instead.
    void aTypedNumberIsPlacedWhereItWasTypedBeforeAnythingElse() {
        DressedLakeside team;
        QVERIFY(team.open());
        const LineSheet& sheet = team.main.session.game.sheet;
        struct Case {
            const char* what;
            std::function<void(QWidget*)> act;
            bool placed;
        };
        const std::vector<Case> cases = {
            {"Alt+2",
             [](QWidget* lines) { QTest::keyClick(box(lines, 0), Qt::Key_2, Qt::AltModifier); },
             true},
            {"a click on 4 on 4",
             [](QWidget* lines) {
                 QTest::mouseClick(test::child<QRadioButton>(lines, "linechoice_1"),
                                   Qt::LeftButton);
             },
             true},
            {"Tab", [](QWidget* lines) { QTest::keyClick(box(lines, 0), Qt::Key_Tab); }, true},
            {"a click on another box",
             [](QWidget* lines) { QTest::mouseClick(box(lines, 5), Qt::LeftButton); }, true},
            {"Fill lines",
             [](QWidget* lines) {
                 QTest::mouseClick(test::child<QPushButton>(lines, "linefill"), Qt::LeftButton);
             },
             true},
            {"Escape", [](QWidget* lines) { QTest::keyClick(box(lines, 0), Qt::Key_Escape); },
             false},
            {"Backspace", [](QWidget* lines) { QTest::keyClick(box(lines, 0), Qt::Key_Backspace); },
             false},
        };
        team.inLinesWindow([&](QWidget* lines) {
            for (const Case& c : cases) {
                test::child<QRadioButton>(lines, "linechoice_0")->click();
                box(lines, 0)->setFocus();
                QTest::keyClick(box(lines, 0), Qt::Key_Delete);
                QTest::keyClick(box(lines, 0), Qt::Key_1);  // goalie 1
                QVERIFY2(box(lines, 0)->text() == "#1", c.what);
                c.act(lines);
                QVERIFY2(sheet.entries[0] == (c.placed ? 1 : 0), c.what);
                QVERIFY2(sheet.entries[15] != 1, c.what);  // "4 on 4", Line 1, C
                QVERIFY2(!box(lines, 0)->text().startsWith(u'#'), c.what);
            }
            QVERIFY(lines->isVisible());
            // Nothing lands after the pause either.
            team.main.clock.advance(kJerseyTypingPauseMs * 2);
            QCOMPARE(sheet.entries[0], 0);
            QVERIFY(sheet.entries[15] != 1);
        });
        QVERIFY(team.main.prompt.messages.empty());
    }

    // The window opens on Line 1's first box of the shown situation, drawn so that the focus
    // can be seen, every time it opens.
    void theWindowOpensWithTheFocusMarkedOnTheFirstBox() {
        for (const int situation : {0, 5}) {
            DressedLakeside team;
            QVERIFY(team.open());
            chooseSituation(team.main.session, situation);
            team.inLinesWindow([](QWidget* lines) {
                QTRY_VERIFY(box(lines, 0)->hasFocus());
                QVERIFY(tinted(box(lines, 0)));
                QVERIFY(!tinted(box(lines, 5)));
                QTest::keyClick(box(lines, 0), Qt::Key_Down);
                QVERIFY(!tinted(box(lines, 0)));
                QVERIFY(tinted(QApplication::focusWidget() == box(lines, 1) ? box(lines, 1)
                                                                            : box(lines, 3)));
            });
        }
    }

    // Every Alt+letter pressed in the Lines window stays there: none opens a menu of the main
    // window behind it, even where both windows use the letter (Alt+I, Alt+H).
    void noMnemonicOfTheLinesWindowOpensAMainWindowMenu() {
        DressedLakeside team;
        QVERIFY(team.open());
        QStringList reached;
        team.inLinesWindow([&reached, &team](QWidget* lines) {
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                if (letter == 'O') {
                    continue;  // "Copy situation…" asks in a window of its own
                }
                // Twice, as Qt hands a key that two shortcuts claim to each in turn.
                for (int press = 0; press < 2; ++press) {
                    QApplication::setActiveWindow(lines);
                    box(lines, 0)->setFocus();
                    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(letter),
                                    Qt::AltModifier);
                    if (QWidget* popup = QApplication::activePopupWidget()) {
                        if (popup->parentWidget()->window() != lines) {
                            reached.append(QString(QChar(letter)));
                        }
                        popup->close();
                    }
                    for (auto* changes : lines->findChildren<QDialog*>("frmChanges")) {
                        changes->close();
                    }
                }
            }
            // Alt+I is the Lines window's own: "Fill lines".
            QTRY_COMPARE(team.main.session.game.sheet.entries[0], 11);
        });
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join(", ")));
    }

    // "No line file written: …" names a place only as long as it is wrong.
    void aRefusedLineFileStatusGivesWayOnceThePlaceIsMended() {
        DressedLakeside team;
        QVERIFY(team.open());
        team.inLinesWindow([&team](QWidget* lines) {
            QTest::mouseClick(test::child<QPushButton>(lines, "LineWrite"), Qt::LeftButton);
            QCOMPARE(linesStatus(lines), "No line file written: 5 on 5, Line 1, C is empty");
            QTest::keyClicks(box(lines, 1), "21");
            QTest::keyClick(box(lines, 1), Qt::Key_Return);
            QCOMPARE(linesStatus(lines), "No line file written: 5 on 5, Line 1, C is empty");
            QTest::keyClicks(box(lines, 0), "11");
            QTest::keyClick(box(lines, 0), Qt::Key_Return);
            QCOMPARE(linesStatus(lines), "Next to mend: 5 on 5, Line 1, R is empty");
            QCOMPARE(test::statusWithoutTime(team.main.window),
                     "Next to mend: 5 on 5, Line 1, R is empty");
        });
    }

    // A change that names two long names is read whole in the Changes window: the list is as
    // wide as its longest entry allows, and wraps what the screen cannot hold.
    void theChangesWindowShowsLongEntriesWhole() {
        DressedLakeside team;
        QVERIFY(team.open());
        Session& session = team.main.session;
        team.league.folder.write("Lakeside.lns",
                                 lineFileText(LeagueText("Lakeside"), session.game.roster,
                                              session.game.sheet, session.roster.moves));
        for (const int row : {0, 9}) {
            session.game.roster.entries[static_cast<std::size_t>(row)].playerName =
                LeagueText("Maximiliano Abercromb");
        }
        team.inLinesWindow([](QWidget* lines) {
            QVERIFY(drop(box(lines, 0), carrying(ui::kRowMime, 0)));
            QVERIFY(drop(box(lines, 3), carrying(ui::kRowMime, 9)));
            QVERIFY(drop(box(lines, 0), carrying(ui::kBoxMime, 3)));
            QTest::mouseClick(test::child<QPushButton>(lines, "changes"), Qt::LeftButton);
            auto* changes = test::child<QDialog>(lines, "frmChanges");
            QVERIFY(QTest::qWaitForWindowExposed(changes));
            auto* list = test::child<QListWidget>(changes, "changeslist");
            QCOMPARE(list->item(0)->text(), QStringLiteral("5 on 5, Line 1, C: empty \u2192 #41 "
                                                           "Maximiliano Abercromb"));
            const QFontMetrics metrics(list->font());
            for (int row = 0; row < list->count(); ++row) {
                const QRect shown = list->visualItemRect(list->item(row));
                const QRect needed = metrics.boundingRect(
                    QRect(0, 0, shown.width(), 1000), Qt::TextWordWrap, list->item(row)->text());
                QVERIFY2(shown.right() <= list->viewport()->width() &&
                             needed.height() <= shown.height() && needed.width() <= shown.width(),
                         qPrintable(list->item(row)->text()));
            }
            changes->close();
        });
    }

    void dragAndDropPlaceSwapAndEmpty() {
        DressedLakeside team;
        QVERIFY(team.open());
        const LineSheet& sheet = team.main.session.game.sheet;
        team.inLinesWindow([&](QWidget* lines) {
            QVERIFY(drop(box(lines, 0), carrying(ui::kRowMime, 0)));  // Carl One, 11
            QVERIFY(drop(box(lines, 5), carrying(ui::kRowMime, 9)));  // Dave One, 41
            QCOMPARE(sheet.entries[0], 11);
            QCOMPARE(sheet.entries[5], 41);

            QVERIFY(drop(box(lines, 5), carrying(ui::kBoxMime, 0)));  // a swap
            QCOMPARE(sheet.entries[0], 41);
            QCOMPARE(sheet.entries[5], 11);
            QCOMPARE(box(lines, 0)->text().trimmed(), "Dave One");
            QVERIFY(drop(box(lines, 14), carrying(ui::kBoxMime, 5)));  // into an empty box
            QCOMPARE(sheet.entries[14], 11);
            QCOMPARE(sheet.entries[5], 0);

            auto* gamebox = test::child<QListView>(lines, "gamebox");
            QVERIFY(drop(gamebox->viewport(), carrying(ui::kBoxMime, 14)));  // back to the room
            QCOMPARE(sheet.entries[14], 0);

            QVERIFY(drop(box(lines, kGoalieBox), carrying(ui::kRowMime, 15)));
            QCOMPARE(sheet.startingGoalie(), 1);
            // Something else dragged in is not taken.
            auto text = std::make_unique<QMimeData>();
            text->setText("11");
            QVERIFY(!drop(box(lines, 1), std::move(text)));
            QCOMPARE(sheet.entries[1], 0);
        });
        QVERIFY(team.main.prompt.messages.empty());
    }

    // A box that would take a drag is tinted while it is over it; one that would not stays
    // plain, the pointer says no and the status line why, and a drop there, a greyed box's
    // too, changes nothing and shows no message box.
    void aDragShowsAtOnceWhetherTheBoxTakesIt() {
        DressedLakeside team;
        QVERIFY(team.open());
        const LineSheet& sheet = team.main.session.game.sheet;
        struct Case {
            const char* what;
            int situation;
            const char* format;
            int carried;
            int box;
            QString reason;
        };
        const std::vector<Case> refused = {
            {"a skater in goal", 0, ui::kRowMime, 0, kGoalieBox,
             "You can not put a skater in goal!"},
            {"a line box in goal", 0, ui::kBoxMime, 0, kGoalieBox,
             "Only a player marked in the locker room can be made the starting goalie"},
            {"the greyed R of 4 on 4", 1, ui::kRowMime, 0, 2,
             "4 on 4 has no R in its lines (C, L, D, D)"},
            {"the greyed L of 3 on 5", 5, ui::kBoxMime, 0, 6,
             "3 on 5 has no L in its lines (C, D, D)"},
        };
        team.inLinesWindow([&](QWidget* lines) {
            for (const Case& c : refused) {
                test::child<QRadioButton>(lines, QStringLiteral("linechoice_%1").arg(c.situation))
                    ->click();
                QVERIFY(drop(box(lines, 0), carrying(ui::kRowMime, 0)));
                box(lines, 3)->setFocus();
                const LineSheet before = sheet;
                const auto mime = carrying(c.format, c.carried);
                const bool wasTinted = tinted(box(lines, c.box));
                QVERIFY2(!hover(box(lines, c.box), mime.get()), c.what);
                QVERIFY2(tinted(box(lines, c.box)) == wasTinted, c.what);
                QCOMPARE(linesStatus(lines), c.reason);
                tellStatus(team.main.session.status, "before the drop");
                QVERIFY2(!drop(box(lines, c.box), carrying(c.format, c.carried)), c.what);
                QCOMPARE(linesStatus(lines), c.reason);
                QVERIFY2(sheet == before, c.what);
            }
            test::child<QRadioButton>(lines, "linechoice_0")->click();
            const auto mime = carrying(ui::kRowMime, 1);
            QVERIFY(!tinted(box(lines, 1)));
            QVERIFY(hover(box(lines, 1), mime.get()));
            QVERIFY(tinted(box(lines, 1)));
            QDragLeaveEvent leave;
            QApplication::sendEvent(box(lines, 1), &leave);
            QVERIFY(!tinted(box(lines, 1)));
        });
        QVERIFY(team.main.prompt.messages.empty());
    }

    void thePanelMarksAndGreyedRowsFollowEveryChange() {
        DressedLakeside team;
        QVERIFY(team.open());
        team.inLinesWindow([&](QWidget* lines) {
            auto* gamebox = test::child<QListView>(lines, "gamebox");
            auto* check = test::child<QListWidget>(lines, "linecheck");
            QCOMPARE(check->item(0)->text(), "Refused: 5 on 5, Line 1, C is empty");
            auto* mark = test::child<QLabel>(lines, "linemark_0");
            QCOMPARE(mark->accessibleName(), "5 on 5: places empty");

            clickRow(gamebox, 0);
            QTest::mouseClick(box(lines, 0), Qt::LeftButton);
            QCOMPARE(check->item(0)->text(), "Refused: 5 on 5, Line 1, L is empty");
            QCOMPARE(test::rowIndex(gamebox, 0).data(Qt::ToolTipRole).toString(),
                     "5 on 5, Line 1, C");
            QCOMPARE(test::rowIndex(gamebox, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                     gamebox->palette().color(QPalette::Disabled, QPalette::Text));
            QCOMPARE(test::rowIndex(gamebox, 1).data(Qt::ToolTipRole).toString(), "");
            QVERIFY(test::rowIndex(gamebox, 0).data().toString().startsWith("11 Carl One"));

            // A changed game position brings a warning below the refusals.
            test::choose(test::child<QComboBox>(lines, "position"), 1);
            QCOMPARE(panel(lines).last(),
                     "Warning: #11 Carl One plays L, his roster position is C");

            // Enter on an item goes to the box it names, in its situation.
            const QStringList items = panel(lines);
            const auto threeOnFive = items.indexOf("Refused: 3 on 5, Line 2, upper D is empty");
            QVERIFY(threeOnFive > 0);
            check->setFocus();
            check->setCurrentRow(static_cast<int>(threeOnFive));
            QTest::keyClick(check, Qt::Key_Return);
            QVERIFY(test::child<QRadioButton>(lines, "linechoice_5")->isChecked());
            QVERIFY(box(lines, 8)->hasFocus());
            QCOMPARE(test::child<QRadioButton>(lines, "linechoice_5")->text(), "3 on 5");
        });
    }
};

QTEST_MAIN(TestFrmLinesWorkbench)
#include "test_frmLinesWorkbench.moc"
