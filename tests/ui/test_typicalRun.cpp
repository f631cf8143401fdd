// A manager's typical run through the real windows on a demo league: bring up a farm player
// with a new number, dress 20 players, fill every line and write the line file; and the
// refusals he meets most on the way.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "demo/DemoLeague.h"
#include "league/LeagueFormat.h"
#include "league/TextFields.h"
#include "session/Session.h"
#include "support/TempFolder.h"
#include "ui/frmMain.h"

using namespace mur;

namespace {

// A fixed seed makes buildDemoLeague give the same league on every run.
constexpr std::uint64_t kSeed = 2026;
// Position codes as positionCode returns them, in the order C, L, R, D, G: 4 is the goalie and 3
// the defence.
constexpr int kG = 4;
constexpr int kD = 3;

// The enum value indexes kLeagueFileNames, so the order of both must agree.
std::string fileName(LeagueFile file) {
    return std::string(kLeagueFileNames[static_cast<std::size_t>(file)]);
}

// Only the four files named here are written from the built set.
void writeDemoLeague(const test::TempFolder& folder) {
    const build::LeagueFileSet files = build::buildDemoLeague(kSeed);
    for (const LeagueFile file : {ProLeague, FarmLeague, Statistics, SimulatorLines}) {
        folder.write(fileName(file), files[static_cast<std::size_t>(file)]);
    }
}

// The main window on a league folder, as the program starts it.
// A dressed player as the test put him into the locker room.
struct Dressed {
    int number = 0;
    // The test relies on this to pick players by position in fillEveryPlace and expectedLineFile.
    int position = 0;  // 0 C .. 4 G, his position in the roster
};

// A slot with no position counts as a centre.
int positionCode(const RosterSlot& slot) {
    return static_cast<int>(index(slot.position.value_or(Position::C)));
}

// Jersey number 0 is treated as no number, so such a player is never dressed.
bool dressable(const RosterSlot& slot) {
    return slot.occupied() && slot.injury() == 0 && slot.jerseyNumber != 0;
}

// Roster slots of 20 healthy players with 3 C, 3 L, 3 R, 6 D and 2 G, topped up with other
// skaters, in roster order.
std::vector<int> twentyToDress(const RosterRecord& pro) {
    // Quotas per position code; they add up to 17, so the first pass yields at most 17 and the
    // second adds at least three skaters.
    const std::array<int, 5> needed = {3, 3, 3, 6, 2};
    std::array<int, 5> taken{};
    std::vector<int> chosen;
    // First pass, in roster order: each dressable player is taken while his position's quota is
    // open; a third healthy goalie is passed over.
    for (int slot = 0; slot < static_cast<int>(league::kRosterSlots); ++slot) {
        const RosterSlot& player = pro.slots[static_cast<std::size_t>(slot)];
        if (dressable(player)) {
            int& count = taken[static_cast<std::size_t>(positionCode(player))];
            if (count < needed[static_cast<std::size_t>(positionCode(player))]) {
                ++count;
                chosen.push_back(slot);
            }
        }
    }
    // Second pass tops up to 20 with dressable skaters not yet taken, never goalies, so at most
    // two goalies are dressed; with 17 from the first pass it adds the next three skaters in
    // roster order.
    for (int slot = 0; slot < static_cast<int>(league::kRosterSlots) && chosen.size() < 20;
         ++slot) {
        const RosterSlot& player = pro.slots[static_cast<std::size_t>(slot)];
        if (dressable(player) && positionCode(player) != kG &&
            std::find(chosen.begin(), chosen.end(), slot) == chosen.end()) {
            chosen.push_back(slot);
        }
    }
    // The top-up appends out of roster order, so sorting puts the slots back in order.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// Marks each player's row and presses "Dress"; returns the locker room in entry order.
std::vector<Dressed> dressTwenty(test::MainWindow& main) {
    // Clicking row slot relies on the roster list showing the pro slots one row per slot.
    const RosterRecord& pro = main.roster(Pro);
    std::vector<Dressed> dressed;
    for (const int slot : twentyToDress(pro)) {
        test::clickRow(main.child<QListView>("rosterbox"), slot);
        main.child<QPushButton>("dress")->click();
        const RosterSlot& player = pro.slots[static_cast<std::size_t>(slot)];
        // Recording after each click keeps the vector in the order players entered the locker
        // room.
        dressed.push_back({player.jerseyNumber, positionCode(player)});
    }
    return dressed;
}

// The locker room entry of the n-th dressed player of a position.
int entryOf(const std::vector<Dressed>& dressed, int position, int n) {
    // n counts down on each match of the position; n of 1 skips the first match and returns the
    // entry of the second.
    for (std::size_t entry = 0; entry < dressed.size(); ++entry) {
        if (dressed[entry].position == position && n-- == 0) {
            return static_cast<int>(entry);
        }
    }
    // qFatal ends the test run when the locker room has too few of that position.
    qFatal("fewer dressed players of position %d", position);
}

// A number followed by a space, as items appear in the line file: 35 gives "35 ".
QString numberItem(int number) {
    return QString::number(number) + ' ';
}

// In the open Lines window: for each situation fills every place that exists with a dressed
// player of the box's position, the lines turned round from one situation to the next. Returns
// the 18 line rows of the line file as the clicks make them.
QStringList fillEveryPlace(QWidget* lines, const std::vector<Dressed>& dressed) {
    auto* gamebox = test::child<QListView>(lines, "gamebox");
    QStringList rows;
    // Six situations, selected through the radio buttons linechoice_0 to linechoice_5, each with
    // three lines, giving the 18 rows.
    for (int situation = 0; situation < 6; ++situation) {
        test::child<QRadioButton>(lines, QStringLiteral("linechoice_%1").arg(situation))->click();
        for (int line = 0; line < 3; ++line) {
            const int turn = (line + situation) % 3;
            QString row;
            for (int row5 = 0; row5 < 5; ++row5) {
                auto* box =
                    test::child<QLineEdit>(lines, QStringLiteral("roster_%1").arg(line * 5 + row5));
                // A disabled box is a place the situation lacks; it is left out of the row text as
                // well.
                if (!box->isEnabled()) {
                    continue;
                }
                // Rows 0 to 2 are C, L and R; rows 3 and 4 both take defence.
                const int position = std::min(row5, kD);
                const int entry =
                    entryOf(dressed, position, position == kD ? 2 * turn + row5 - kD : turn);
                // Selecting in the locker room list and then clicking the box places that player
                // there.
                test::clickRow(gamebox, entry);
                QTest::mouseClick(box, Qt::LeftButton);
                row += numberItem(dressed[static_cast<std::size_t>(entry)].number);
            }
            rows.append(row);
        }
    }
    return rows;
}

// The line file text, built from the dressed players, the line rows, the starting goalie and
// the one move.
QByteArray expectedLineFile(const QString& team, const std::vector<Dressed>& dressed,
                            const QStringList& lineRows, int goalie, const QString& move) {
    // The layout checked: team, "begin lines", one line of numbers per position in dressing order,
    // a blank line, the 18 rows, the goalie, a blank line, "begin moves", the move and a closing
    // blank line, each ended by CRLF.
    QStringList lines = {team, "begin lines"};
    for (int position = 0; position < 5; ++position) {
        QString line;
        for (const Dressed& player : dressed) {
            if (player.position == position) {
                line += numberItem(player.number);
            }
        }
        lines.append(line);
    }
    lines.append("");
    lines += lineRows;
    lines += {numberItem(goalie), "", "begin moves", move, ""};
    // Joining leaves the last line without CRLF, so one is appended before the text is taken as
    // Latin-1.
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// The byte offsets of one player slot of a team record: name, number, position code and
// rating block.
std::set<std::size_t> slotOffsets(std::size_t leagueSlot, std::size_t slot) {
    // The record of a league slot holds one jersey byte and one position/hand byte per player
    // slot, plus a name field and a rating block, all added to the set.
    const std::size_t record = league::recordOffset(leagueSlot);
    std::set<std::size_t> offsets = {record + league::kJerseyOffset + slot,
                                     record + league::kPositionHandOffset + slot};
    for (std::size_t i = 0; i < league::kPlayerNameSize; ++i) {
        offsets.insert(record + league::playerNameOffset(slot) + i);
    }
    for (std::size_t i = 0; i < league::kRatingBlockSize; ++i) {
        offsets.insert(record + league::ratingOffset(slot, i));
    }
    return offsets;
}

// Fails unless the file changed, and only within the given slot.
void checkChangedOnlyIn(const Bytes& before, const Bytes& after,
                        const std::set<std::size_t>& slot) {
    // The file must keep its size; only bytes in place may change.
    QCOMPARE(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            // Each byte that differs must lie in the slot's set, and the message names the first
            // that does not.
            QVERIFY2(slot.count(i) == 1, qPrintable(QStringLiteral("byte %1 changed").arg(i)));
            ++changed;
        }
    }
    // At least one byte must have changed, so an unwritten file fails too.
    QVERIFY(changed > 0);
}

int firstRowStartingWith(const QAbstractItemView* list, const QString& start) {
    const QStringList shown = test::rows(list);
    for (int row = 0; row < shown.size(); ++row) {
        if (shown[row].startsWith(start)) {
            return row;
        }
    }
    // -1 when no row starts with the text.
    return -1;
}

QString playerName(const RosterSlot& slot) {
    return QString::fromStdString(nameInSentence(slot.playerName));
}

// What a locker room frame shows: its rows, the dressed count and the five counters.
QStringList lockerRoom(const QWidget* window) {
    QStringList shown = test::rows(test::child<QListView>(window, "gamebox"));
    shown.append(test::child<QLineEdit>(window, "dressedantal")->text());
    for (int i = 0; i < 5; ++i) {
        shown.append(test::child<QLineEdit>(window, QStringLiteral("positions_%1").arg(i))->text());
    }
    return shown;
}

// A team whose pro roster has an injured player and a healthy one beyond the 20 to dress.
bool hasInjuredAndSpare(const RosterRecord& pro) {
    // Only the first kRosterSlots slots count, as in twentyToDress.
    const auto end = pro.slots.begin() + league::kRosterSlots;
    const auto healthy = std::count_if(pro.slots.begin(), end, dressable);
    const bool injured = std::any_of(pro.slots.begin(), end, [](const RosterSlot& slot) {
        return slot.occupied() && slot.injury() > 0;
    });
    // More than 20 healthy players guarantees one dressable player outside the twenty chosen.
    return injured && healthy > 20;
}

}  // namespace

class TestTypicalRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bringsUpAPlayerDressesTwentyAndWritesTheLineFile() {
        test::TempFolder folder;
        writeDemoLeague(folder);
        // Snapshots before any change, for checking that only the moved player's slots differ
        // afterwards.
        const Bytes proBefore = folder.read(fileName(ProLeague));
        const Bytes farmBefore = folder.read(fileName(FarmLeague));
        test::MainWindow main(folder.path(), test::MainWindow::Answers::Dialogs);
        QVERIFY(main.open());
        // Message boxes shown from here are collected; take() returns and clears them.
        test::MessageCatcher messages;

        main.chooseTeam(0);
        const QString team = main.child<QComboBox>("klubbvalbox")->itemText(0);
        // The roster list switches to the farm, so the click below selects farm slot farmSlot.
        main.child<QRadioButton>("org_1")->click();

        // The farm player who wears a number of the pro roster, and the lowest number no pro
        // player wears.
        std::set<int> proNumbers;
        for (const RosterSlot& slot : main.roster(Pro).slots) {
            if (slot.occupied()) {
                proNumbers.insert(slot.jerseyNumber);
            }
        }
        const auto& farmSlots = main.roster(Farm).slots;
        // The first farm player whose number a pro player already wears, so bringing him up must
        // ask for a new number.
        const auto clash = std::find_if(farmSlots.begin(), farmSlots.end(), [&](const auto& slot) {
            return slot.occupied() && proNumbers.count(slot.jerseyNumber) == 1;
        });
        QVERIFY(clash != farmSlots.end());
        const int farmSlot = static_cast<int>(clash - farmSlots.begin());
        const QString name = playerName(*clash);
        const int oldNumber = clash->jerseyNumber;
        // The lowest free number: with pro numbers 1, 2 and 4 it ends at 3.
        int newNumber = 1;
        while (proNumbers.count(newNumber) == 1) {
            ++newNumber;
        }

        test::clickRow(main.child<QListView>("rosterbox"), farmSlot);
        QStringList asked;
        // Handlers are queued before the click opens the modal; the numbers handler is queued
        // before "yes" opens that second dialog.
        test::onNextModal([&](QWidget* ask) {
            asked << ask->objectName();
            test::onNextModal([&](QWidget* numbers) {
                asked << numbers->windowTitle()
                      << test::child<QLineEdit>(numbers, "playername")->text();
                const auto button = [numbers](int number) {
                    return test::child<QPushButton>(numbers,
                                                    QStringLiteral("number_%1").arg(number));
                };
                // "0" and "1" record that the clashing number is disabled and the free one
                // enabled.
                asked << QString::number(button(oldNumber)->isEnabled())
                      << QString::number(button(newNumber)->isEnabled());
                button(newNumber)->click();
            });
            test::child<QPushButton>(ask, "yes")->click();
        });
        main.child<QPushButton>("topro")->click();
        QCOMPARE(asked, (QStringList{"frmAsk", "Jersey# occupied!", name, "0", "1"}));
        QCOMPARE(test::statusWithoutTime(main.window),
                 QStringLiteral("%1 moved to the pro team as #%2").arg(name).arg(newNumber));

        // Back to the pro roster, where dressing takes place.
        main.child<QRadioButton>("org_0")->click();
        const std::vector<Dressed> dressed = dressTwenty(main);
        QCOMPARE(main.child<QLineEdit>("dressedantal")->text(), "20");

        QStringList lineRows;
        int goalie = 0;
        // Inside the Lines window: fill every place, put the first dressed goalie in goal, write
        // the file and leave.
        test::onNextModal([&](QWidget* lines) {
            lineRows = fillEveryPlace(lines, dressed);
            const int entry = entryOf(dressed, kG, 0);
            test::clickRow(test::child<QListView>(lines, "gamebox"), entry);
            QTest::mouseClick(test::child<QLineEdit>(lines, "goalie"), Qt::LeftButton);
            goalie = dressed[static_cast<std::size_t>(entry)].number;
            test::child<QPushButton>(lines, "LineWrite")->click();
            test::child<QPushButton>(lines, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();
        // Writing the line file showed no message box.
        QCOMPARE(messages.take(), QStringList());
        QCOMPARE(test::statusWithoutTime(main.window),
                 QStringLiteral("Wrote %1.lns in %2").arg(team, folder.path().c_str()));

        // The comment holds because the game just written is still the one in memory.
        main.child<QPushButton>("loadlines")->click();  // the game is kept: no question
        QCOMPARE(messages.take(), QStringList());
        QCOMPARE(test::statusWithoutTime(main.window),
                 QStringLiteral("Loaded 20 players and the lines of %1.lns").arg(team));

        // From outside: a fresh start shows him in the pro roster with his new number.
        test::MainWindow again(folder.path(), test::MainWindow::Answers::Dialogs);
        // A fresh window loading from disk shows that the move reached the league files, not only
        // the open session.
        QVERIFY(again.window.load());
        again.chooseTeam(0);
        const int proSlot =
            firstRowStartingWith(again.child<QListView>("rosterbox"),
                                 QStringLiteral("%1 %2").arg(newNumber, 2).arg(name, -21));
        QVERIFY(proSlot >= 0);

        // The directory entry of team 0, the team chosen above, locates its record in both files.
        const std::size_t leagueSlot = main.session.directory.entries[0].leagueSlot;
        // The pro file may differ only in the slot the player arrived in, the farm file only in
        // the slot he left.
        checkChangedOnlyIn(proBefore, folder.read(fileName(ProLeague)),
                           slotOffsets(leagueSlot, static_cast<std::size_t>(proSlot)));
        checkChangedOnlyIn(farmBefore, folder.read(fileName(FarmLeague)),
                           slotOffsets(leagueSlot, static_cast<std::size_t>(farmSlot)));

        const Bytes lineFile = folder.read(team.toStdString() + ".lns");
        // The whole line file is compared, ending with the bring-up move from old to new number.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(lineFile.data()),
                            static_cast<qsizetype>(lineFile.size())),
                 expectedLineFile(team, dressed, lineRows, goalie,
                                  QStringLiteral("BU %1 %2 ").arg(oldNumber).arg(newNumber)));
    }

    void refusesWhatAManagerTriesMostAndChangesNothing() {
        test::TempFolder folder;
        writeDemoLeague(folder);
        const Bytes proBefore = folder.read(fileName(ProLeague));
        const Bytes farmBefore = folder.read(fileName(FarmLeague));
        test::MainWindow main(folder.path(), test::MainWindow::Answers::Dialogs);
        QVERIFY(main.open());
        test::MessageCatcher messages;

        auto* teams = main.child<QComboBox>("klubbvalbox");
        int team = 0;
        // Teams are tried in turn until one has an injured player and a spare; running past the
        // last team fails the test.
        for (main.chooseTeam(team); !hasInjuredAndSpare(main.roster(Pro)); main.chooseTeam(team)) {
            QVERIFY(++team < teams->count());
        }
        const auto& slots = main.roster(Pro).slots;
        const std::vector<int> twenty = twentyToDress(main.roster(Pro));
        // The spare is the first dressable player outside the twenty; his row is his index in the
        // slots.
        const auto spare = std::find_if(slots.begin(), slots.end(), [&](const RosterSlot& slot) {
            const int row = static_cast<int>(&slot - slots.data());
            return dressable(slot) && std::count(twenty.begin(), twenty.end(), row) == 0;
        });
        const auto injured = std::find_if(slots.begin(), slots.end(), [](const RosterSlot& slot) {
            return slot.occupied() && slot.injury() > 0;
        });
        // Dressing the twenty first means both later attempts meet a full locker room.
        const std::vector<Dressed> dressed = dressTwenty(main);
        const QStringList twentyDressed = lockerRoom(&main.window);

        auto* rosterbox = main.child<QListView>("rosterbox");
        test::clickRow(rosterbox, static_cast<int>(spare - slots.begin()));
        main.child<QPushButton>("dress")->click();
        // A 21st player is refused even though he is healthy.
        QCOMPARE(messages.take(), QStringList{"You have already 20 players dressed"});
        test::clickRow(rosterbox, static_cast<int>(injured - slots.begin()));
        main.child<QPushButton>("dress")->click();
        QCOMPARE(messages.take(), QStringList{playerName(*injured) + " is injured"});
        // Neither refusal changed the locker room list or its counters.
        QCOMPARE(lockerRoom(&main.window), twentyDressed);

        LineSheet filled;
        QStringList refusals;
        QString goalieShown = "unset";
        test::onNextModal([&](QWidget* lines) {
            fillEveryPlace(lines, dressed);
            // The sheet is copied before the bad goalie click, to show later that the refusals
            // left it unchanged.
            filled = main.session.game.sheet;
            // The first dressed centre is offered as goalie, which must be refused.
            test::clickRow(test::child<QListView>(lines, "gamebox"), entryOf(dressed, 0, 0));
            auto* goalie = test::child<QLineEdit>(lines, "goalie");
            QTest::mouseClick(goalie, Qt::LeftButton);
            refusals += messages.take();
            // Trimmed so that a box holding only spaces reads as empty.
            goalieShown = goalie->text().trimmed();
            test::child<QPushButton>(lines, "LineWrite")->click();
            refusals += messages.take();
            test::child<QPushButton>(lines, "exit")->click();
        });
        main.child<QPushButton>("lineedit")->click();

        QCOMPARE(refusals, (QStringList{"You can not put a skater in goal!",
                                        "Error in lines. Did not write to file"}));
        QCOMPARE(goalieShown, "");
        // The refused goalie and the refused write left every line entry as filled.
        QVERIFY(main.session.game.sheet.entries == filled.entries);
        QCOMPARE(lockerRoom(&main.window), twentyDressed);
        const std::string lineFile = teams->itemText(team).toStdString() + ".lns";
        // No line file was written and both league files kept every byte.
        QVERIFY(!std::filesystem::exists(folder / lineFile));
        QVERIFY(folder.read(fileName(ProLeague)) == proBefore);
        QVERIFY(folder.read(fileName(FarmLeague)) == farmBefore);
    }
};

QTEST_MAIN(TestTypicalRun)
#include "test_typicalRun.moc"
