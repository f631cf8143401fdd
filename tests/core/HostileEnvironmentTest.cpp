// The two writers, a transfer and "Make line file", against files and folders that stand in
// their way: each gives its own message and leaves every file as it found it, or, where the
// obstacle does not stop it, does its work whole.
//
// Tests run as root, whom permissions do not stop: a read-only file or folder is made so on
// the disk and, for root, its refusal is simulated through FaultyFileSystem as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/TeamDirectory.h"
#include "lines/GameChanges.h"
#include "lines/LineFile.h"
#include "lines/LineFileActions.h"
#include "roster/MoveJournal.h"
#include "roster/RosterLoad.h"
#include "roster/RosterStore.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "stats/StatsRead.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"
#include "support/LeagueFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/ReadOnly.h"
#include "support/RecordingPrompt.h"
#include "support/SystemSupport.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileSystem;
using test::ReadOnly;

// Northfield (team 0 of the small league) chosen, about to send its pro slot 2 down.
struct TransferScene : test::NorthfieldTransfer {
    // The constructor opens the scene at once, so every makeHostile step and every act runs on a
    // scene where the team is already chosen, which the staleness cases need.
    TransferScene() { open(); }

    // False when the system cannot make the obstacle (a pipe or link on Windows): the case is
    // then left out there.
    bool madeHostile = true;

    // Sends pro slot 2 down into farm slot 24. Slots count from 0 here, while the messages count
    // from 1: a changed pro slot 2 is reported as "player slot 3 … in mur1.mur", and farm slot 24
    // as "player slot 25 … in mur2.mur".
    void sendDown() { click(TransferKind::SendDown, 2); }

    // Collects the on-disk bytes the session holds for every pro slot of kTeam and then every farm
    // slot. A refused move can then be checked against memory as well as against the folder.
    std::vector<SlotBytes> rostersInMemory() const {
        std::vector<SlotBytes> bytes;
        for (const Organisation organisation : {Pro, Farm}) {
            for (const RosterSlot& roster : session->roster.record(kTeam, organisation).slots) {
                bytes.push_back(roster.onDisk);
            }
        }
        return bytes;
    }
};

// A baseline scene makes the move with nothing in its way. Each case then builds a fresh scene and
// places one obstacle. A case with an empty message must end exactly like the baseline. Every
// other case must show exactly that one message and detail, and leave the folder, the in-memory
// rosters and the move journal unchanged.
TEST(HostileEnvironment, aTransferTellsWhatStopsItAndLeavesTheFilesAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void(TransferScene&)> makeHostile;  // after the team was chosen
        std::string message;                              // empty: the move is made
        // Beneath the message; "<folder>" stands for the league folder.
        std::string detail = {};
    };
    // Builds a farm file with another skater in slot 24, the slot the send-down is to fill, under
    // a new name. It is then renamed over mur2.mur, so the file is replaced whole rather than
    // edited in place. The case at 192 edits in place instead.
    const auto farmWithOtherSlot = [](TransferScene& s) {
        build::LeagueFileBuilder other = s.league->farm;
        other.player(0, 24, test::skater("Someone Else", 77));
        s.league->folder.write("mur2.new", other.bytes());
        fs::rename(s.league->folder / "mur2.new", s.league->folder / "mur2.mur");
    };
    // Keeps the ReadOnly guards that cases make, so they outlive the lambda and stay in force
    // while sendDown runs. They are dropped by readOnly.clear() at the end of each pass, before
    // the next case.
    std::vector<std::unique_ptr<ReadOnly>> readOnly;
    const std::vector<Case> cases = {
        {"missing pro file", [](TransferScene& s) { fs::remove(s.league->folder / "mur1.mur"); },
         "Path error for VKS2League-files",
         "mur1.mur is missing in <folder>. Nothing was moved. Put the league file back into "
         "that folder, then repeat the move."},
        {"read-only farm file",
         [&readOnly](TransferScene& s) {
             readOnly.push_back(std::make_unique<ReadOnly>(s.league->folder / "mur2.mur"));
             if (test::runningAsRoot()) {
                 s.fs->refuseWriting(s.league->folder / "mur2.mur");
             }
         },
         "Nothing was moved: mur2.mur cannot be opened for writing (cannot open mur2.mur: "
         "Permission denied)."},
        {"read-only league folder: the journal of the move cannot be saved",
         [&readOnly](TransferScene& s) {
             // With the folder itself locked, the failure shows up as the journal's temporary
             // copy. The journal is refused before any league file is touched, and the check at
             // 237 holds for that.
             readOnly.push_back(std::make_unique<ReadOnly>(s.league->folder.path()));
             if (test::runningAsRoot()) {
                 s.fs->lockFolder(s.league->folder.path());
             }
         },
         "Nothing was moved: the journal of the move cannot be saved (cannot open the "
         "temporary copy of mur-gm.journal: Permission denied)."},
        {"farm file replaced by another since the team was chosen", farmWithOtherSlot,
         "The league files have changed since the team was chosen: player slot 25 of the team "
         "in mur2.mur is no longer what the tool read there. Nothing was moved. Choose the team "
         "again, then repeat the move."},
        {"pro slot rewritten in place by the simulator since the team was chosen",
         [](TransferScene& s) {
             // Changes one byte of pro slot 2's record inside mur1.mur, keeping the file's size.
             // The slot bytes the tool read no longer match what is on disk, so the move is
             // refused as "player slot 3".
             Bytes bytes = s.league->folder.read("mur1.mur");
             bytes.at(league::ratingOffset(2, 0)) = 9;
             s.league->folder.write("mur1.mur", bytes);
         },
         "The league files have changed since the team was chosen: player slot 3 of the team "
         "in mur1.mur is no longer what the tool read there. Nothing was moved. Choose the team "
         "again, then repeat the move."},
        {"pro file shorter than the team's record",
         [](TransferScene& s) {
             // Cuts mur1.mur to one byte short of a team record. The expected message gives 933
             // and 934 bytes, which fixes kRecordSize at 934 in this league.
             Bytes bytes = s.league->folder.read("mur1.mur");
             bytes.resize(league::kRecordSize - 1);
             s.league->folder.write("mur1.mur", bytes);
         },
         "Nothing was moved: mur1.mur is too short for the team's record: it has 933 bytes, 934 "
         "are needed."},
        {"full disk", [](TransferScene& s) { s.fs->fillDisk(); },
         "Nothing was moved: the journal of the move cannot be saved (the temporary copy of "
         "mur-gm.journal: cannot write: No space left on device)."},
    };

    // This successful run gives the folder contents that a case with an empty message must match
    // at 228. It asserts first that the run itself raised no message.
    TransferScene untouched;
    untouched.sendDown();
    ASSERT_TRUE(untouched.prompt.messages.empty());
    const auto moved = untouched.league->folder.contents();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferScene scene;
        c.makeHostile(scene);
        // The snapshot is taken after the obstacle is placed, so "as they were" means the hostile
        // state, not the clean league.
        const auto before = scene.league->folder.contents();
        const auto rosters = scene.rostersInMemory();

        scene.sendDown();

        if (c.message.empty()) {
            EXPECT_TRUE(scene.prompt.messages.empty());
            EXPECT_EQ(scene.league->folder.contents(), moved);
            EXPECT_EQ(scene.session->roster.moves.entries.size(), 1u);
        } else {
            EXPECT_EQ(scene.prompt.messages, std::vector<std::string>{c.message});
            std::string detail = c.detail;
            // Replaces only the first "<folder>", 8 characters long, with this scene's folder
            // path. A case without a detail expects exactly one empty detail entry.
            if (const auto at = detail.find("<folder>"); at != std::string::npos) {
                detail.replace(at, 8, scene.league->folder.path().string());
            }
            EXPECT_EQ(scene.prompt.details, std::vector<std::string>{detail});
            EXPECT_EQ(scene.league->folder.contents(), before);
            EXPECT_EQ(scene.rostersInMemory(), rosters);
            EXPECT_TRUE(scene.session->roster.moves.entries.empty());
        }
        readOnly.clear();
    }
}

// Every file read whose place holds something else, or a file far larger than its kind, is
// refused at once with a message that says what is there; nothing waits on a pipe, nothing
// allocates the size a file claims, and the league files stay as they were.
TEST(HostileEnvironment, readsRefuseWhatIsNoFileOrTooLargeSayingWhatItIs) {
    // Each helper returns a makeHostile step that puts a different kind of thing at a given name
    // in the league folder.
    const auto folderAt = [](const std::string& name) {
        return [name](TransferScene& s) { fs::create_directory(s.league->folder / name); };
    };
    const auto pipeAt = [](const std::string& name) {
        // pipeAt and loopAt record in madeHostile whether the obstacle could be made, so that the
        // loop at 333 can leave the case out.
        return
            [name](TransferScene& s) { s.madeHostile = test::makePipe(s.league->folder / name); };
    };
    const auto hugeAt = [](const std::string& name) {
        return [name](TransferScene& s) {
            // Writes a 1-byte file, then resizes it to 2^32 = 4294967296 bytes. The expected
            // messages cap reading far below that: 65536 bytes for a line file and 83663 for the
            // journal.
            s.league->folder.write(name, std::string("x"));
            fs::resize_file(s.league->folder / name, std::uint64_t{1} << 32);  // sparse
        };
    };
    // A name that leads round in a circle is there, but cannot be looked at.
    const auto loopAt = [](const std::string& name) {
        return [name](TransferScene& s) {
            // The link is named name and points to name itself, relative to its own folder.
            // Resolving it therefore loops instead of reaching a file.
            s.madeHostile = test::makeSymbolicLink(name, s.league->folder / name);
        };
    };
    // The OS error text for a symbolic link loop, appended to each "cannot look at" message.
    const std::string loop = ": Too many levels of symbolic links";
    const auto loadLines = [](TransferScene& s) { loadTeamLineFile(*s.session, s.prompt); };
    // Changes tells in its list what Load Disk tells in a message.
    const auto showChanges = [](TransferScene& s) {
        // Changes reports through its return value, not the prompt. Pushing the reason into
        // messages lets the same check at 341 compare it with what Load Disk shows.
        s.prompt.messages.push_back(changesSinceLineFile(*s.session, ReadFor::Action).reason);
    };
    const auto chooseNorthfield = [](TransferScene& s) { chooseTeam(*s.session, s.prompt, 0); };
    // Shared openings and endings of the expected messages. The cases differ only in the middle,
    // which says what was found.
    const std::string lines = "The line file Northfield.lns could not be read (Northfield.lns ";
    const std::string journal = "mur-gm.journal cannot be read (mur-gm.journal ";
    const std::string journalEnd =
        "), so an unfinished move may still be in the league files. Nothing was changed.";
    struct Case {
        const char* what;
        std::function<void(TransferScene&)> makeHostile;
        std::function<void(TransferScene&)> act;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"line file that is a folder", folderAt("Northfield.lns"), loadLines,
         lines + "is a folder, not a file). Nothing was loaded."},
        {"line file that is a pipe", pipeAt("Northfield.lns"), loadLines,
         lines + "is a pipe, not a file). Nothing was loaded."},
        {"line file that cannot be looked at", loopAt("Northfield.lns"), loadLines,
         "The line file Northfield.lns could not be read (cannot look at Northfield.lns" + loop +
             "). Nothing was loaded."},
        {"line file that cannot be looked at, in Changes", loopAt("Northfield.lns"), showChanges,
         "The line file Northfield.lns could not be read (cannot look at Northfield.lns" + loop +
             "). Nothing was loaded."},
        {"simulator lines file that cannot be looked at", loopAt("mur4.mur"),
         [](TransferScene& s) { takeOverSimulatorLines(*s.session, s.prompt); },
         "cannot look at mur4.mur" + loop +
             ". The simulator's lines of this team could not be loaded."},
        {"statistics file that cannot be looked at", loopAt("mur3.mur"),
         [](TransferScene& s) {
             readStatistics(*s.session, s.session->stats, s.prompt, TransferScene::kTeam);
         },
         "cannot look at mur3.mur" + loop + ". Please put league files in same dir"},
        {"line file of 4 GB", hugeAt("Northfield.lns"), loadLines,
         lines + "is too large: 4294967296 bytes, at most 65536 are read). Nothing was loaded."},
        {"journal that is a folder", folderAt("mur-gm.journal"), chooseNorthfield,
         journal + "is a folder, not a file" + journalEnd},
        {"journal that is a pipe", pipeAt("mur-gm.journal"), chooseNorthfield,
         journal + "is a pipe, not a file" + journalEnd},
        {"journal of 4 GB", hugeAt("mur-gm.journal"), chooseNorthfield,
         journal + "is too large: 4294967296 bytes, at most 83663 are read" + journalEnd},
        {"simulator lines file that is a folder", folderAt("mur4.mur"),
         [](TransferScene& s) { takeOverSimulatorLines(*s.session, s.prompt); },
         "mur4.mur is a folder, not a file. The simulator's lines of this team could not be "
         "loaded."},
        {"farm file that is a pipe during a move",
         [](TransferScene& s) {
             // The farm file is removed first so the pipe can take its name. A failed makePipe
             // leaves madeHostile false, and the case is skipped.
             fs::remove(s.league->folder / "mur2.mur");
             s.madeHostile = test::makePipe(s.league->folder / "mur2.mur");
         },
         [](TransferScene& s) { s.sendDown(); },
         "Nothing was moved: mur2.mur is a pipe, not a file."},
        {"pro file that cannot be looked at during a move",
         [](TransferScene& s) { s.fs->failLookingAt(s.league->folder / "mur1.mur"); },
         [](TransferScene& s) { s.sendDown(); },
         "Nothing was moved: cannot look at mur1.mur: Input/output error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferScene scene;
        c.makeHostile(scene);
        // Cases whose obstacle the system cannot make are skipped before any check, so they
        // neither pass nor fail on a clean folder.
        if (!scene.madeHostile) {
            continue;
        }
        // mur1.mur is read after the obstacle is in place; every act, move or not, must leave it
        // byte for byte as read here.
        const Bytes pro = scene.league->folder.read("mur1.mur");

        c.act(scene);

        ASSERT_FALSE(scene.prompt.messages.empty());
        // Only the first message is compared; later messages, if any, are not checked.
        EXPECT_EQ(scene.prompt.messages.front(), c.message);
        EXPECT_EQ(scene.league->folder.read("mur1.mur"), pro);
        EXPECT_TRUE(scene.session->roster.moves.entries.empty());
    }
}

// Lakeside's complete game, written through a FaultyFileSystem over the real one.
struct LineFileScene {
    // The session is built from game and faulty, which works only because both are declared above
    // session at 358–360. Moving session above them would use them before they are constructed. A
    // known earlier Lakeside.lns is written so that failing cases can show it survives.
    LineFileScene() : session(game.sessionOn(faulty)) {
        game.league.folder.write("Lakeside.lns", std::string("the earlier file"));
    }

    // Builds the text a successful write is expected to leave in Lakeside.lns, from the same
    // roster, sheet and move list the session holds.
    std::string newFile() const {
        return lineFileText("Lakeside"_lt, session.game.roster, session.game.sheet,
                            session.roster.moves);
    }

    test::CompleteLakesideGame game;
    FaultyFileSystem faulty;
    Session session;
    test::RecordingPrompt prompt;
};

// Two MUR-GMs on one league: the second only reads it, and leaves alone the journal of a move
// that the first may be making; once the first has ended, the next one writes again.
TEST(HostileEnvironment, aSecondProgramOnTheLeagueOnlyReadsItAndLeavesTheJournalAlone) {
    // The first program opens the league and must hold its lock with no message. Both are
    // preconditions for the second program being a reader.
    const auto first = std::make_unique<TransferScene>();
    openLeague(*first->session, first->prompt);
    ASSERT_TRUE(first->session->lock.held());
    EXPECT_TRUE(first->prompt.messages.empty());
    // The first is making a move: its journal stands and the farm slot is written.
    const SlotBytes free = first->session->roster.record(0, Farm).slots[24].onDisk;
    const SlotBytes ray = first->session->roster.record(0, Pro).slots[2].onDisk;
    const test::TempFolder& folder = first->league->folder;
    // Fakes an unfinished move in the journal. Two edits pair the bytes of farm slot 24 and pro
    // slot 2 crosswise, one for mur2.mur and one for mur1.mur.
    const std::vector<SlotEdit> edits = {{folder / "mur2.mur", 0, 24, free, ray},
                                         {folder / "mur1.mur", 0, 2, ray, free}};
    folder.write("mur-gm.journal", moveJournalBytes(edits));
    const auto before = folder.contents();

    // A second session on the same folder tries every writing path: open, choose, a confirmed move
    // to the farm, and a line file write.
    Session second(folder.path());
    test::RecordingPrompt told;
    openLeague(second, told);
    chooseTeam(second, told, 0);
    told.answers = {true};
    moveToFarm(second, told, 2);
    writeTeamLineFile(second, told);

    const std::string reader =
        "Another MUR-GM has this league open, so this one only reads it: moves and line files "
        "are not written.";
    EXPECT_FALSE(second.lock.held());
    ASSERT_FALSE(told.messages.empty());
    EXPECT_EQ(told.messages.front(), reader);
    // The reader notice is the first message and appears exactly twice across these calls. The
    // folder, journal included, stays unchanged.
    EXPECT_EQ(std::count(told.messages.begin(), told.messages.end(), reader), 2);
    EXPECT_EQ(folder.contents(), before);

    // Replacing the lock with a default LeagueLock gives up the first program's hold. The third
    // session can then take the lock and undo the journalled move.
    first->session->lock = LeagueLock();  // the first program ends
    Session third(folder.path());
    test::RecordingPrompt thirdTold;
    openLeague(third, thirdTold);
    EXPECT_TRUE(third.lock.held());
    EXPECT_FALSE(fs::exists(folder / "mur-gm.journal"));  // the first one's move is undone
}

// For each case, the expected folder is the snapshot after the obstacle. On success it becomes the
// new Lakeside.lns text with the leftover temporary copy removed. On failure it stays the
// snapshot, and one message names the error.
TEST(HostileEnvironment, makeLineFileTellsWhatStopsItAndKeepsTheEarlierFile) {
    struct Case {
        const char* what;
        std::function<void(LineFileScene&)> makeHostile;
        std::string error;  // between "could not be written (" and ")"; empty: it is written
    };
    std::vector<std::unique_ptr<ReadOnly>> readOnly;
    const std::vector<Case> cases = {
        {"no earlier line file",
         [](LineFileScene& s) { fs::remove(s.game.league.folder / "Lakeside.lns"); }, ""},
        {"a temporary copy left by an interrupted save, beside the manager's own file of a like "
         "name",
         [](LineFileScene& s) {
             // Two look-alike files: a leftover temporary copy that a successful write removes
             // (see 462), and the manager's own Lakeside.lns.tmp, which must stay untouched.
             s.game.league.folder.write(".Lakeside.lns.0badf00d.tmp", std::string("b"));
             s.game.league.folder.write("Lakeside.lns.tmp", std::string("my notes"));
         },
         ""},
        {"earlier line file changed by another program since the last save",
         [](LineFileScene& s) {
             // A line file edited elsewhere does not stop the write: the expected folder takes the
             // new text in its place.
             s.game.league.folder.write("Lakeside.lns", std::string("edited by hand"));
         },
         ""},
        {"read-only line file",
         [&readOnly](LineFileScene& s) {
             readOnly.push_back(std::make_unique<ReadOnly>(s.game.league.folder / "Lakeside.lns"));
             if (test::runningAsRoot()) {
                 s.faulty.refuseWriting(s.game.league.folder / "Lakeside.lns");
             }
         },
         "cannot open Lakeside.lns: Permission denied"},
        {"read-only league folder",
         [&readOnly](LineFileScene& s) {
             readOnly.push_back(std::make_unique<ReadOnly>(s.game.league.folder.path()));
             if (test::runningAsRoot()) {
                 s.faulty.lockFolder(s.game.league.folder.path());
             }
         },
         "cannot open the temporary copy of Lakeside.lns: Permission denied"},
        {"a folder in the line file's place",
         [](LineFileScene& s) {
             fs::remove(s.game.league.folder / "Lakeside.lns");
             fs::create_directory(s.game.league.folder / "Lakeside.lns");
         },
         "Lakeside.lns is a folder, not a file"},
        {"full disk", [](LineFileScene& s) { s.faulty.fillDisk(); },
         "the temporary copy of Lakeside.lns: cannot write: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineFileScene scene;
        c.makeHostile(scene);
        // Taken after the obstacle, so a hand-edited or extra file counts as already there. Only
        // the success branch changes this map.
        auto expected = scene.game.league.folder.contents();

        writeTeamLineFile(scene.session, scene.prompt);

        if (c.error.empty()) {
            EXPECT_TRUE(scene.prompt.messages.empty());
            expected.erase(".Lakeside.lns.0badf00d.tmp");
            const std::string text = scene.newFile();
            expected["Lakeside.lns"] = Bytes(text.begin(), text.end());
        } else {
            EXPECT_EQ(scene.prompt.messages,
                      std::vector<std::string>{"The line file Lakeside.lns could not be written (" +
                                               c.error + "). Any earlier line file is as it was."});
        }
        EXPECT_EQ(scene.game.league.folder.contents(), expected);
        // Drops this case's ReadOnly guards before the next scene is built.
        readOnly.clear();
    }
}

}  // namespace
}  // namespace mur
