#include "roster/Transfer.h"

#include <gtest/gtest.h>

#include <memory>

#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "roster/MoveJournal.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"
#include "roster/RosterStore.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/FaultyFileSystem.h"
#include "support/LeagueFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/RecordingPrompt.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

using test::FaultyFileSystem;

constexpr int kNorthfield = test::NorthfieldTransfer::kTeam;

std::string slotText(const RosterSlot& slot) {
    std::string text = std::to_string(slot.jerseyNumber) + "|" + slot.playerName.bytes() + "|" +
                       std::to_string(slot.injStByte) + "|" + positionLetter(slot.position) +
                       slot.hand() + "|" + std::to_string(slot.positionHand) + "|";
    for (const std::uint8_t rating : slot.ratings) {
        text += std::to_string(rating) + ",";
    }
    return text;
}

// Everything a move may change: both league files, the moves and both rosters of the team.
struct Snapshot {
    Bytes pro;
    Bytes farm;
    std::vector<std::string> moves;
    std::vector<std::string> slots;
    std::vector<SlotBytes> onDisk;

    bool operator==(const Snapshot&) const = default;
};

std::string textOf(const RosterSlot& slot) {
    return textBeforeNul(slot.playerName).bytes();
}

// The file with the four places of a slot of the first record blanked out.
Bytes withoutSlot(Bytes file, std::size_t slot) {
    const auto blank = [&file](std::size_t offset, std::size_t length) {
        for (std::size_t i = offset; i < offset + length && i < file.size(); ++i) {
            file[i] = 0;
        }
    };
    blank(league::kJerseyOffset + slot, 1);
    blank(league::kPositionHandOffset + slot, 1);
    blank(league::playerNameOffset(slot), league::kPlayerNameSize);
    blank(league::ratingOffset(slot, 0), league::kRatingBlockSize);
    return file;
}

// A program started anew on the league files after a crash: it opens them, which undoes an
// unfinished move, and chooses Northfield.
struct Restart {
    explicit Restart(const test::TempFolder& folder) : session(folder.path(), files) {
        files.skipDiskFlushes();
        EXPECT_TRUE(loadTeamDirectory(session, told));
        chooseTeam(session, told, kNorthfield);
    }

    FaultyFileSystem files;
    Session session;
    test::RecordingPrompt told;
};

class TransferTest : public ::testing::Test, protected test::NorthfieldTransfer {
public:
    // A fresh league (Northfield's rosters as in SmallLeague), prompt and file system.
    void reset() {
        session.reset();
        league = std::make_unique<test::SmallLeague>();
        fs = std::make_unique<FaultyFileSystem>();
        prompt = {};
    }

    Bytes file(const std::string& name) const { return league->folder.read(name); }

    Snapshot snapshot() const {
        Snapshot shot{file("mur1.mur"), file("mur2.mur"), {}, {}, {}};
        for (const Move& move : session->roster.moves.entries) {
            shot.moves.push_back((move.kind == TransferKind::SendDown ? "SD " : "BU ") +
                                 std::to_string(move.oldNumber) + " " +
                                 std::to_string(move.newNumber));
        }
        for (const Organisation organisation : {Pro, Farm}) {
            for (int i = 0; i < 25; ++i) {
                shot.slots.push_back(slotText(slot(organisation, i)));
                shot.onDisk.push_back(slot(organisation, i).onDisk);
            }
        }
        return shot;
    }

    // The rosters in memory are what loading the team again gives.
    void expectMemoryMatchesFiles() {
        const Snapshot held = snapshot();
        fs->heal();
        chooseTeam(*session, prompt, kNorthfield);
        const Snapshot reloaded = snapshot();
        EXPECT_EQ(held.slots, reloaded.slots);
        EXPECT_EQ(held.onDisk, reloaded.onDisk);
    }

    // Brings Fred Farm (33) up into pro slot 24 as number 15, through a file system whose
    // k-th operation fails, for k = 1, 2, ... until the move is made. Returns how many runs
    // left a file changed because the old bytes could not be put back.
    int runFaultLoop(FaultyFileSystem::Fault fault);

    // Which of the move's slots another program writes between a crash and the restart.
    enum class Foreign { None, Target, Source };
    // Kills the program at operation k of a move, k = 1, 2, ... until the move is made, lets
    // another program change one of its slots, and chooses the team in a fresh session on the
    // same files. Returns the number of crash points.
    int runCrashLoop(TransferKind kind, Foreign foreign);
};

TEST(JerseyNumbers, offersTheLowestFreeNumberFromOne) {
    struct Case {
        std::vector<int> worn;
        int offered;
    };
    std::vector<int> allButZero;
    for (int number = 1; number < 100; ++number) {
        allButZero.push_back(number);
    }
    const Case cases[] = {{{}, 1}, {{0, 1, 2, 4}, 3}, {allButZero, -1}};
    for (const Case& c : cases) {
        JerseyNumbers numbers;
        for (const int number : c.worn) {
            numbers.wornBy[static_cast<std::size_t>(number)] = "worn";
        }
        EXPECT_EQ(numbers.firstOffered(), c.offered) << c.worn.size();
    }
}

TEST_F(TransferTest, sendDownChangesOnlyTheTwoSlotsOfEachFile) {
    // Bytes behind the name's NUL travel with the player; the 22nd byte of a name slot is
    // never written.
    league->pro.player(0, 4, test::goalie(std::string_view("Gus Goal\0old", 12), 1))
        .raw(league::playerNameOffset(4) + 21, "P");
    league->farm.raw(league::playerNameOffset(24) + 21, "F");
    open();
    const LeagueText goalieRow = formatRosterRow(slot(Pro, 4));
    const std::string goalieValues = slotText(slot(Pro, 4));

    click(TransferKind::SendDown, 4);

    build::LeagueFileBuilder pro = league->pro;
    build::LeagueFileBuilder farm = league->farm;
    pro.player(0, 4, {});
    farm.player(0, 24, test::goalie(std::string_view("Gus Goal\0old", 12), 1));
    EXPECT_EQ(file("mur1.mur"), pro.bytes());
    EXPECT_EQ(file("mur2.mur"), farm.bytes());  // 255 in Ck and Sh, offset 933
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(prompt.pickedFor.empty());
    ASSERT_EQ(session->roster.moves.entries.size(), 1u);
    EXPECT_EQ(snapshot().moves, std::vector<std::string>{"SD 1 1"});
    EXPECT_EQ(session->roster.view.rows.at(4), " "_lt);
    EXPECT_EQ(session->roster.view.playerCount, "4");
    EXPECT_EQ(slotText(slot(Farm, 24)), goalieValues);
    EXPECT_EQ(session->status.text, "Gus Goal moved to the farm as #1");

    expectMemoryMatchesFiles();
    EXPECT_EQ(formatRosterRow(slot(Farm, 24)), goalieRow);
    EXPECT_FALSE(slot(Pro, 4).occupied());
}

// "Are you sure?" says who moves where; with no player marked it names the one that would.
TEST_F(TransferTest, theQuestionNamesThePlayerAndWhereHeGoes) {
    open();
    click(TransferKind::SendDown, 0, false);
    click(TransferKind::SendDown, 7, false);
    showOrganisation(*session, Farm);
    click(TransferKind::BringUp, 1, false);
    click(TransferKind::BringUp, -1, false);
    EXPECT_EQ(prompt.questions,
              (std::vector<std::string>{"Send Alan Centre (#9) down to the farm?",
                                        "Send the marked pro player down to the farm?",
                                        "Bring Sam Stop (#31) up to the pro club?",
                                        "Bring the marked farm player up to the pro club?"}));
    EXPECT_EQ(prompt.answerWords,
              std::vector<Answers>(
                  4, Answers::yesOrNo("Yes, make the move", "No, leave the rosters as they are")));
}

TEST(RosterSlotBytes, areTheNumberCodeNameAndRatingBlockWithGoalieMarks) {
    RosterSlot skater;
    skater.playerName = LeagueText(std::string("Ed\0\x7F", 4) + std::string(17, 'z'));
    skater.position = Position::D;
    skater.positionHand = 19;
    skater.ratings = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0};  // Sh was 255 on disk
    skater.injStByte = 0x23;
    const SlotBytes bytes = rosterSlotBytes(skater);
    EXPECT_EQ(bytes.jersey, 0);
    EXPECT_EQ(bytes.code, 19);
    EXPECT_EQ(std::string(bytes.name.begin(), bytes.name.end()), skater.playerName.bytes());
    EXPECT_EQ(bytes.ratings, (std::array<std::uint8_t, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0x23}));

    RosterSlot goalie = skater;
    goalie.jerseyNumber = 42;
    goalie.position = Position::G;
    const SlotBytes goalieBytes = rosterSlotBytes(goalie);
    EXPECT_EQ(goalieBytes.jersey, 42);
    EXPECT_EQ(goalieBytes.ratings[9], 255);
    EXPECT_EQ(goalieBytes.ratings[10], 255);
}

TEST_F(TransferTest, aFreeSlotGoesBackStillFreeAndTheHighestFreeSlotIsTaken) {
    // Farm slots 3 and 10 are free (NUL), 24 holds a blank that is not free.
    for (std::size_t i = 2; i < 25; ++i) {
        if (i != 3 && i != 10) {
            league->farm.player(0, i, test::skater("Farmhand", static_cast<std::uint8_t>(40 + i)));
        }
    }
    league->farm.player(0, 24, test::skater(" blank", 77));
    open();

    click(TransferKind::SendDown, 0);

    EXPECT_EQ(slot(Farm, 10).playerName.bytes().substr(0, 11), std::string("Alan Centre"));
    EXPECT_TRUE(slot(Pro, 0).freeForMove());
    const Bytes pro = file("mur1.mur");
    EXPECT_EQ(pro.at(league::playerNameOffset(0)), 0);  // still free in the file
    expectMemoryMatchesFiles();
}

TEST_F(TransferTest, withoutAFreeSlotTheHighestUnoccupiedSlotIsTaken) {
    for (std::size_t i = 2; i < 25; ++i) {
        league->farm.player(0, i, test::skater("Farmhand", static_cast<std::uint8_t>(40 + i)));
    }
    league->farm.player(0, 7, test::skater(" gone", 47))
        .player(0, 12, test::skater("\x1Fgone", 52));
    open();

    click(TransferKind::SendDown, 2);

    EXPECT_EQ(textOf(slot(Farm, 12)), "Ray Right");
    EXPECT_EQ(textOf(slot(Pro, 2)), "\x1Fgone");  // the unoccupied slot's content went up
    EXPECT_EQ(session->roster.view.playerCount, "4");
    expectMemoryMatchesFiles();
}

TEST_F(TransferTest, jerseyNumbersClashOnlyWithPlayersOfTheTargetRoster) {
    struct Case {
        const char* what;
        std::uint8_t number;     // of the farm player brought up
        std::vector<int> picks;  // the manager's answers
        bool asked;
        std::string newNumber;  // empty: nothing moves
    };
    const std::vector<Case> cases = {
        {"number free in the pro", 33, {}, false, "33"},
        {"number worn only by a blank pro slot", 44, {}, false, "44"},
        {"number 7 worn in pro slot 12, 15 picked", 7, {15}, true, "15"},
        {"number 0 worn in the pro is taken too", 0, {44}, true, "44"},
        {"a taken number handed back moves nothing", 7, {10}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        league->pro.player(0, 12, test::skater("Seven", 7))
            .player(0, 13, test::skater("Zero", 0))
            .player(0, 14,
                    test::skater("Edvin Sn\xF6"
                                 "backa",
                                 69))
            .player(0, 20, test::skater(" ghost", 44));
        league->farm.player(0, 0, test::skater("Fred Farm", c.number));
        open();
        prompt.picks.assign(c.picks.begin(), c.picks.end());
        const Snapshot before = snapshot();

        click(TransferKind::BringUp, 0);

        ASSERT_EQ(prompt.pickedFor.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(prompt.pickedFor[0], "Fred Farm");
            const JerseyNumbers& offered = prompt.lastNumbers;
            for (const int worn : {9, 10, 8, 2, 1, 7, 0, 69}) {
                EXPECT_TRUE(offered.taken(worn)) << worn;
            }
            EXPECT_FALSE(offered.taken(44));
            EXPECT_FALSE(offered.taken(33));
            // The window names the wearer of a typed worn number, in UTF-8.
            EXPECT_EQ(offered.wornBy[7], "Number 7 is worn by Seven.");
            EXPECT_EQ(offered.wornBy[69],
                      "Number 69 is worn by Edvin Sn\xC3\xB6"
                      "backa.");
            EXPECT_EQ(offered.wornBy[44], "");
        }
        if (c.newNumber.empty()) {
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(session->status.text, "No player moved");
            continue;
        }
        EXPECT_EQ(session->status.text, "Fred Farm moved to the pro team as #" + c.newNumber);
        EXPECT_EQ(snapshot().moves,
                  std::vector<std::string>{"BU " + std::to_string(c.number) + " " + c.newNumber});
        EXPECT_EQ(std::to_string(slot(Pro, 24).jerseyNumber), c.newNumber);
        EXPECT_EQ(file("mur1.mur").at(league::kJerseyOffset + 24), std::stoi(c.newNumber));
        expectMemoryMatchesFiles();
        prompt = {};
    }
}

TEST_F(TransferTest, refusedMovesChangeNothing) {
    struct Case {
        const char* what;
        bool yes;
        int row;
        bool fullFarm;
        bool fullList;
        std::vector<std::string> messages;
        std::vector<std::string> details;
        std::string status;  // empty: the status line is left as it was
    };
    const std::vector<Case> cases = {
        {"No", false, 0, false, false, {}, {}, ""},
        {"no marked row", true, -1, false, false, {}, {}, ""},
        {"a marked row without a player", true, 7, false, false, {}, {}, ""},
        {"a full farm",
         true,
         0,
         true,
         false,
         {"There is already 25 players in the farm"},
         {"The farm roster of Northfield is full. Bring a farm player up to the pro first "
          "(\"Farm\", then \"To pro\")."},
         "No player moved"},
        {"a 21st move",
         true,
         0,
         false,
         true,
         {"The list of moves is full: 20 moves have been made since start-up. Nothing was "
          "moved. Write the line file to keep them, then restart MUR-GM to make more moves."},
         {""},
         "No player moved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        for (std::size_t i = 2; c.fullFarm && i < 25; ++i) {
            league->farm.player(0, i, test::skater("Farmhand", static_cast<std::uint8_t>(40 + i)));
        }
        open();
        if (c.fullList) {
            session->roster.moves.entries.assign(MoveList::kCapacity,
                                                 Move{TransferKind::SendDown, 1, 1, "Gus Goal"_lt});
        }
        prompt = {};
        const Snapshot before = snapshot();

        click(TransferKind::SendDown, c.row, c.yes);

        EXPECT_EQ(prompt.confirmations, 1);  // the question always comes first
        EXPECT_EQ(prompt.messages, c.messages);
        EXPECT_EQ(prompt.details, c.details);
        EXPECT_EQ(session->status.text, c.status);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(TransferTest, aRefusedMoveLeavesTheNextOneItsPlaceInTheList) {
    for (std::size_t i = 1; i < 25; ++i) {
        league->pro.player(0, i, test::skater("Pro", static_cast<std::uint8_t>(50 + i)));
    }
    open();
    showOrganisation(*session, Farm);

    click(TransferKind::BringUp, 0);
    ASSERT_EQ(prompt.messages, std::vector<std::string>{"There is already 25 players in the pro"});
    EXPECT_EQ(prompt.details,
              std::vector<std::string>{"The pro roster of Northfield is full. Send a pro player "
                                       "down to the farm first (\"Pro\", then \"To farm\")."});
    showOrganisation(*session, Pro);
    click(TransferKind::SendDown, 3);
    showOrganisation(*session, Farm);
    click(TransferKind::BringUp, 24);

    EXPECT_EQ(snapshot().moves, (std::vector<std::string>{"SD 53 53", "BU 53 53"}));
    EXPECT_EQ(textOf(slot(Pro, 0)), "Alan Centre");
    EXPECT_EQ(textOf(slot(Pro, 3)), "Pro");
}

int TransferTest::runFaultLoop(FaultyFileSystem::Fault fault) {
    int damaged = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("operation " + std::to_string(k) + " fails");
        reset();
        league->pro.player(0, 12, test::skater("Thirty-three", 33));
        open();
        build::LeagueFileBuilder pro = league->pro;
        build::LeagueFileBuilder farm = league->farm;
        pro.player(0, 24, test::skater("Fred Farm", 15));
        farm.player(0, 0, {});
        const Snapshot before = snapshot();
        prompt.picks = {15};
        fs->failAt(k, fault);

        click(TransferKind::BringUp, 0);

        const Snapshot after = snapshot();
        if (!fs->faulted()) {
            EXPECT_EQ(after.pro, pro.bytes());
            EXPECT_EQ(after.farm, farm.bytes());
            EXPECT_EQ(after.moves, std::vector<std::string>{"BU 33 15"});
            EXPECT_TRUE(prompt.messages.empty());
            expectMemoryMatchesFiles();
            return damaged;
        }
        EXPECT_EQ(prompt.messages.size(), 1u);
        EXPECT_TRUE(after.moves.empty());
        EXPECT_EQ(after.slots, before.slots);
        EXPECT_EQ(after.onDisk, before.onDisk);
        if (after.pro != before.pro || after.farm != before.farm) {
            // Only a fault that persists can stop the old bytes from going back. The player is
            // then still whole in one of the files, nothing outside the two slots changed, and
            // the journal left behind undoes the move once the files can be written again.
            ++damaged;
            EXPECT_EQ(fault, FaultyFileSystem::Fault::FromThenOn);
            EXPECT_TRUE(prompt.messages.at(0).starts_with("The move failed: "))
                << prompt.messages[0];
            EXPECT_TRUE(after.pro == pro.bytes() || after.farm == before.farm);
            EXPECT_EQ(withoutSlot(after.pro, 24), withoutSlot(before.pro, 24));
            EXPECT_EQ(withoutSlot(after.farm, 0), withoutSlot(before.farm, 0));
        }
        // Once the files can be written again, choosing the team leaves them as before.
        fs->heal();
        prompt = {};
        chooseTeam(*session, prompt, kNorthfield);
        EXPECT_EQ(file("mur1.mur"), before.pro);
        EXPECT_EQ(file("mur2.mur"), before.farm);
        EXPECT_FALSE(std::filesystem::exists(league->folder / "mur-gm.journal"));
        EXPECT_EQ(prompt.messages.size(),
                  after.pro == before.pro && after.farm == before.farm ? 0u : 1u);
        expectMemoryMatchesFiles();
        if (k > 200) {
            ADD_FAILURE() << "the move never ends";
            return damaged;
        }
    }
}

int TransferTest::runCrashLoop(TransferKind kind, Foreign foreign) {
    const bool down = kind == TransferKind::SendDown;
    // Ray Right leaves pro slot 3 for farm slot 25; Fred Farm (33, taken in the pro by
    // Thirty-three) leaves farm slot 1 for pro slot 25 as number 15.
    const std::string player = down ? "Ray Right" : "Fred Farm";
    const auto [targetFile, sourceFile] =
        down ? std::pair("mur2.mur", "mur1.mur") : std::pair("mur1.mur", "mur2.mur");
    const std::size_t targetSlot = 24;
    const std::size_t sourceSlot = down ? 2 : 0;
    const auto journal = [this] { return league->folder / "mur-gm.journal"; };
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        reset();
        league->pro.player(0, 12, test::skater("Thirty-three", 33));
        open();
        const Bytes pro = file("mur1.mur");
        const Bytes farm = file("mur2.mur");
        prompt.picks = {15};
        fs->skipDiskFlushes();
        fs->failAt(k, FaultyFileSystem::Fault::Crash);

        click(kind, down ? 2 : 0);

        if (!fs->faulted()) {
            return k - 1;
        }
        const bool unfinished = std::filesystem::exists(journal());
        if (foreign != Foreign::None) {
            // The simulator sets the player's condition in one of the slots.
            const bool target = foreign == Foreign::Target;
            const std::string name = target ? targetFile : sourceFile;
            Bytes bytes = file(name);
            bytes.at(league::ratingOffset(target ? targetSlot : sourceSlot, league::kRatingCount)) =
                0xEE;
            league->folder.write(name, bytes);
        }
        const Bytes proFound = file("mur1.mur");
        const Bytes farmFound = file("mur2.mur");

        Restart restart(league->folder);
        test::RecordingPrompt& told = restart.told;

        if (foreign != Foreign::None && unfinished) {
            // Refused whole: both files as found, the journal kept, the manager told.
            EXPECT_EQ(file("mur1.mur"), proFound);
            EXPECT_EQ(file("mur2.mur"), farmFound);
            EXPECT_TRUE(std::filesystem::exists(journal()));
            EXPECT_EQ(told.messages.size(), 1u);
            told.messages.emplace_back();
            EXPECT_NE(told.messages[0].find("The move concerned " + player + "."),
                      std::string::npos)
                << told.messages[0];
            EXPECT_EQ(told.questions.size(), 1u);
            continue;
        }
        // Undone whole: both files as before the move (and the other program's change).
        if (foreign == Foreign::None) {
            EXPECT_EQ(file("mur1.mur"), pro);
            EXPECT_EQ(file("mur2.mur"), farm);
        } else {
            EXPECT_EQ(proFound.size(), pro.size());
            EXPECT_EQ(file("mur1.mur"), proFound);
            EXPECT_EQ(file("mur2.mur"), farmFound);
            EXPECT_EQ(withoutSlot(proFound, down ? sourceSlot : targetSlot),
                      withoutSlot(pro, down ? sourceSlot : targetSlot));
        }
        EXPECT_FALSE(std::filesystem::exists(journal()));
        if (k > 200) {
            ADD_FAILURE() << "the move never ends";
            return k;
        }
    }
}

TEST_F(TransferTest, aMoveKilledAtAnyOperationIsUndoneWholeOrRefusedWholeAfterARestart) {
    struct Case {
        TransferKind kind;
        Foreign foreign;
    };
    for (const Case& c :
         {Case{TransferKind::SendDown, Foreign::None},
          Case{TransferKind::SendDown, Foreign::Target},
          Case{TransferKind::SendDown, Foreign::Source}, Case{TransferKind::BringUp, Foreign::None},
          Case{TransferKind::BringUp, Foreign::Target},
          Case{TransferKind::BringUp, Foreign::Source}}) {
        SCOPED_TRACE(std::string(c.kind == TransferKind::SendDown ? "send-down" : "bring-up") +
                     " with foreign change " + std::to_string(static_cast<int>(c.foreign)));
        EXPECT_GT(runCrashLoop(c.kind, c.foreign), 20);
    }
}

TEST_F(TransferTest, anUnfinishedMoveThatCannotBeUndoneRefusesMovesUntilItsJournalIsDiscarded) {
    open();
    // Ray Right was on his way from pro slot 3 to farm slot 25 when the program stopped; since
    // then the simulator has set his condition in the pro file.
    const SlotBytes ray = slot(Pro, 2).onDisk;
    const SlotBytes free = slot(Farm, 24).onDisk;
    const std::vector<SlotEdit> edits = {{league->folder / "mur2.mur", 0, 24, free, ray},
                                         {league->folder / "mur1.mur", 0, 2, ray, free}};
    league->folder.write("mur-gm.journal", moveJournalBytes(edits));
    Bytes pro = file("mur1.mur");
    pro.at(league::ratingOffset(2, league::kRatingCount)) = 0xEE;
    league->folder.write("mur1.mur", pro);
    const Bytes farm = file("mur2.mur");
    const std::string refused =
        "A move that could not be finished was not undone: player slot 3 of the team in "
        "mur1.mur has been changed by another program since. The move concerned Ray Right. "
        "Neither league file was changed; please check them in the simulator. Moves are refused "
        "until the journal of the unfinished move is discarded.";

    click(TransferKind::SendDown, 0);

    EXPECT_EQ(prompt.messages, std::vector<std::string>{refused});
    ASSERT_EQ(prompt.questions.size(), 2u);  // the move's, then whether to discard the journal
    EXPECT_TRUE(prompt.questions[1].starts_with("Discard the journal")) << prompt.questions[1];
    EXPECT_EQ(file("mur1.mur"), pro);
    EXPECT_EQ(file("mur2.mur"), farm);
    EXPECT_TRUE(std::filesystem::exists(league->folder / "mur-gm.journal"));
    EXPECT_TRUE(session->roster.moves.entries.empty());

    prompt.messages.clear();
    prompt.answers = {true};  // the move goes ahead, and the journal is discarded
    click(TransferKind::SendDown, 0);

    EXPECT_EQ(prompt.messages, std::vector<std::string>{refused});
    EXPECT_FALSE(std::filesystem::exists(league->folder / "mur-gm.journal"));
    EXPECT_EQ(snapshot().moves, std::vector<std::string>{"SD 9 9"});
    EXPECT_EQ(textOf(slot(Farm, 24)), "Alan Centre");
}

// Another program writes a slot of the league file: it signs a player into an empty slot, or
// sets the condition of the player who stands there.
void writeSlotAsAnotherProgram(const test::TempFolder& folder, const std::string& name,
                               std::size_t slot) {
    Bytes bytes = folder.read(name);
    const std::size_t nameAt = league::playerNameOffset(slot);
    if (bytes.at(nameAt) == 0) {
        const std::string_view signedPlayer("Signed Man", 11);
        std::copy(signedPlayer.begin(), signedPlayer.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(nameAt));
    } else {
        bytes.at(league::ratingOffset(slot, league::kRatingCount)) = 0xEE;
    }
    folder.write(name, bytes);
}

// How many slots of Northfield's two rosters hold the player.
int timesInTheRosters(const Session& session, const std::string& player) {
    int found = 0;
    for (const Organisation organisation : {Pro, Farm}) {
        for (const RosterSlot& slot : session.roster.record(kNorthfield, organisation).slots) {
            found += textBeforeNul(slot.playerName).bytes() == player ? 1 : 0;
        }
    }
    return found;
}

TEST_F(TransferTest, aRecoveryKilledAtAnyOperationNeverLeavesThePlayerInNeitherFile) {
    // Ray Right's send-down from pro slot 3 to farm slot 25 is written whole, but the program
    // was killed before it removed the journal. The recovery of it is killed in turn at
    // operation k, k = 1, 2, ... until it ends; then another program writes one of the two
    // slots, and a restart looks for Ray.
    for (const Foreign foreign : {Foreign::None, Foreign::Target, Foreign::Source}) {
        int crashPoints = 0;
        for (int k = 1; k < 200; ++k) {
            SCOPED_TRACE("foreign change " + std::to_string(static_cast<int>(foreign)) +
                         ", recovery killed at operation " + std::to_string(k));
            reset();
            open();
            const std::vector<SlotEdit> edits = {
                {league->folder / "mur2.mur", 0, 24, slot(Farm, 24).onDisk, slot(Pro, 2).onDisk},
                {league->folder / "mur1.mur", 0, 2, slot(Pro, 2).onDisk, slot(Farm, 24).onDisk}};
            click(TransferKind::SendDown, 2);
            league->folder.write("mur-gm.journal", moveJournalBytes(edits));
            fs->skipDiskFlushes();
            fs->failAt(k, FaultyFileSystem::Fault::Crash);

            undoUnfinishedMove(*session, prompt);

            if (!fs->faulted()) {
                break;
            }
            ++crashPoints;
            if (foreign != Foreign::None) {
                const bool target = foreign == Foreign::Target;
                writeSlotAsAnotherProgram(league->folder, target ? "mur2.mur" : "mur1.mur",
                                          target ? 24 : 2);
            }
            const Restart restart(league->folder);

            // Never nowhere; twice only while the journal stays and the manager was asked.
            const bool kept = std::filesystem::exists(league->folder / "mur-gm.journal");
            const int found = timesInTheRosters(restart.session, "Ray Right");
            EXPECT_GE(found, 1);
            EXPECT_LE(found, kept ? 2 : 1);
            EXPECT_EQ(restart.told.questions.size(), kept ? 1u : 0u);
        }
        EXPECT_GT(crashPoints, 10);
    }
}

// A move in words names the player as his slot held him, the NUL padding left off and his
// Windows-1252 letters read as such; the line file's words stay the numbers.
TEST(MoveSentence, namesThePlayerInUtf8) {
    const Move up{TransferKind::BringUp, 69, 44,
                  LeagueText(std::string("Edvin Sn\xF6"
                                         "backa\0\0\0\0\0",
                                         19))};
    EXPECT_EQ(moveSentence(up),
              "#69 Edvin Sn\xC3\xB6"
              "backa brought up as #44");
    EXPECT_EQ(moveWords(up), "BU 69 44");
    const Move down{TransferKind::SendDown, 14, 14, "Ivan Kuzmin"_lt};
    EXPECT_EQ(moveSentence(down), "#14 Ivan Kuzmin sent down as #14");
}

TEST_F(TransferTest, aSingleFailingOperationLeavesTheFilesAsBeforeOrAsAfter) {
    EXPECT_EQ(runFaultLoop(FaultyFileSystem::Fault::Once), 0);
}

TEST_F(TransferTest, persistingFailuresAreUndoneOnceTheFilesCanBeWrittenAgain) {
    EXPECT_GT(runFaultLoop(FaultyFileSystem::Fault::FromThenOn), 0);
}

}  // namespace
}  // namespace mur
