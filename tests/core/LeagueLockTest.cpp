// Which MUR-GM writes a league: the one that holds the lock, and no other; a lock that cannot be
// taken makes a reader, and the lock file is neither written into a file it does not own nor
// left behind.
#include "league/LeagueLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "roster/MoveJournal.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/FaultyFileSystem.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"
#include "support/SystemSupport.h"

namespace mur {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A MUR-GM started on the small league: opened, Northfield chosen.
struct Program {
    explicit Program(const test::SmallLeague& league, FileSystem& files = realFileSystem())
        : session(league.folder.path(), files) {
        opened = openLeague(session, prompt);
        chooseTeam(session, prompt, 0);
    }

    // Presses To farm on Ray Right (pro slot 3), answers Yes; returns what it was told.
    std::vector<std::string> tryToMove() {
        prompt.messages.clear();
        prompt.answers = {true};
        moveToFarm(session, prompt, 2);
        return prompt.messages;
    }

    Session session;
    test::RecordingPrompt prompt;
    bool opened = false;
};

TEST(LeagueLock, aStartInAFolderWithoutALeagueMakesNothingThere) {
    test::TempFolder folder;
    folder.write("notes.txt", std::string("not a league"));
    Session session(folder.path());
    test::RecordingPrompt prompt;

    EXPECT_FALSE(openLeague(session, prompt));

    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"notes.txt"});
    EXPECT_FALSE(session.lock.held());
}

TEST(LeagueLock, aLockThatCannotBeTakenMakesEveryCopyAReaderThatLeavesTheJournalAlone) {
    const auto lockAt = [](const test::SmallLeague& league) {
        return league.folder / "mur-gm.lock";
    };
    struct Case {
        const char* what;
        std::function<bool(const test::SmallLeague&)> makeLock;  // false: not on this system
        std::string why;
    };
    const std::vector<Case> cases = {
        {"a symbolic link to nowhere",
         [&](const test::SmallLeague& l) {
             return test::makeSymbolicLink("gone/mur-gm.lock", lockAt(l));
         },
         "it is a symbolic link"},
        {"a symbolic link to a file",
         [&](const test::SmallLeague& l) {
             l.folder.write("elsewhere", std::string("x"));
             return test::makeSymbolicLink("elsewhere", lockAt(l));
         },
         "it is a symbolic link"},
        {"a folder", [&](const test::SmallLeague& l) { return fs::create_directory(lockAt(l)); },
         "it is a folder, not a file"},
        {"a pipe", [&](const test::SmallLeague& l) { return test::makePipe(lockAt(l)); },
         "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SmallLeague league;
        league.writeFiles();
        if (!c.makeLock(league)) {
            continue;
        }
        // A move of a MUR-GM that has gone without its lock being honoured: its journal stands.
        const Bytes journal = moveJournalBytes(std::vector<SlotEdit>{});
        league.folder.write("mur-gm.journal", journal);
        const Bytes pro = league.folder.read("mur1.mur");
        const Bytes farm = league.folder.read("mur2.mur");
        const std::string refusal = "MUR-GM cannot lock this league (mur-gm.lock: " + c.why +
                                    "), so it only reads it: moves and line files are not "
                                    "written.";

        Program first(league);
        Program second(league);

        for (Program* program : {&first, &second}) {
            EXPECT_TRUE(program->opened);
            EXPECT_FALSE(program->session.lock.held());
            ASSERT_FALSE(program->prompt.messages.empty());
            EXPECT_EQ(program->prompt.messages.front(), refusal);
            EXPECT_EQ(program->prompt.details.front(),
                      "Another MUR-GM may hold the lock even so. To find out, close every MUR-GM "
                      "on each computer that reaches " +
                          league.folder.path().string() +
                          " and open the league again. Only if this message comes once more, "
                          "remove mur-gm.lock from that folder and open the league again.");
            EXPECT_EQ(program->tryToMove(), std::vector<std::string>{refusal});
        }
        EXPECT_EQ(league.folder.read("mur-gm.journal"), journal);
        EXPECT_EQ(league.folder.read("mur1.mur"), pro);
        EXPECT_EQ(league.folder.read("mur2.mur"), farm);
    }
}

TEST(LeagueLock, aLockFileOfAnotherUserOrLinkedElsewhereLocksAndIsNeverWritten) {
    struct Case {
        const char* what;
        std::function<void(const test::SmallLeague&)> makeLock;
    };
    const std::vector<Case> cases = {
        {"left read-only by another user",
         [](const test::SmallLeague& l) {
             l.folder.write("mur-gm.lock", std::string("4242"));
             test::giveToAnotherUser(l.folder / "mur-gm.lock");
             fs::permissions(l.folder / "mur-gm.lock", fs::perms::owner_read |
                                                           fs::perms::group_read |
                                                           fs::perms::others_read);
         }},
        {"a hard link to a file elsewhere",
         [](const test::SmallLeague& l) {
             l.folder.write("precious.txt", std::string("keep me"));
             fs::create_hard_link(l.folder / "precious.txt", l.folder / "mur-gm.lock");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SmallLeague league;
        league.writeFiles();
        c.makeLock(league);
        const Bytes precious = fs::exists(league.folder / "precious.txt")
                                   ? league.folder.read("precious.txt")
                                   : Bytes{};
        {
            Program writer(league);
            Program reader(league);

            EXPECT_TRUE(writer.session.lock.held());
            EXPECT_TRUE(writer.prompt.messages.empty());
            EXPECT_FALSE(reader.session.lock.held());
            ASSERT_FALSE(reader.prompt.messages.empty());
            EXPECT_EQ(reader.prompt.messages.front(),
                      "Another MUR-GM has this league open, so this one only reads it: moves and "
                      "line files are not written.");
            EXPECT_EQ(reader.prompt.details.front(),
                      "Close the other MUR-GM, then open the league again to move players or "
                      "write line files.");
        }
        if (!precious.empty()) {
            EXPECT_EQ(league.folder.read("precious.txt"), precious);
        }
    }
}

TEST(LeagueLock, isRemovedWhenItsHolderLetsGoOfTheLeagueAndTakenAgainAfterwards) {
    test::SmallLeague league;
    league.writeFiles();
    test::SmallLeague other;
    other.writeFiles();
    const std::vector<std::string> leagueFiles = namesIn(league.folder.path());
    {
        Program program(league);
        ASSERT_TRUE(program.session.lock.held());
        EXPECT_TRUE(fs::exists(league.folder / "mur-gm.lock"));

        EXPECT_TRUE(openAnotherLeague(program.session, program.prompt, other.folder.path()));

        EXPECT_EQ(namesIn(league.folder.path()), leagueFiles);
        EXPECT_TRUE(program.session.lock.held());
        // Another copy takes the first league at once and finds it free.
        Program next(league);
        EXPECT_TRUE(next.session.lock.held());
        EXPECT_TRUE(next.prompt.messages.empty());
    }
    // The program ends: it leaves nothing behind in either folder.
    EXPECT_EQ(namesIn(league.folder.path()), leagueFiles);
    EXPECT_EQ(namesIn(other.folder.path()), leagueFiles);
}

// The lock of this program keeps a MUR-GM in another process a reader.
TEST(LeagueLock, anotherProgramOnALeagueThisOneHoldsOnlyReadsIt) {
    test::SmallLeague league;
    league.writeFiles();
    const LeagueLock mine = LeagueLock::take(realFileSystem(), league.folder.path());
    ASSERT_TRUE(mine.held());

    const auto other = test::startLockHolder(league.folder.path());

    EXPECT_EQ(other->said(),
              "Another MUR-GM has this league open, so this one only reads it: moves and line "
              "files are not written.");
    other->finish();
    EXPECT_TRUE(fs::exists(league.folder / kLeagueLockName));
}

// A second MUR-GM is another program: the system's lock stops it as well, and lets go of the
// league when that program ends, even when it never lets go itself.
TEST(LeagueLock, aLockHeldByAnotherProgramMakesAReaderUntilThatProgramEnds) {
    struct Case {
        const char* what;
        void (test::LockHolder::*end)();
        bool lockFileLeft;  // only its holder removes it
    };
    const std::vector<Case> cases = {
        {"the other program lets go and ends", &test::LockHolder::finish, false},
        {"the other program is killed", &test::LockHolder::kill, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SmallLeague league;
        league.writeFiles();
        const auto other = test::startLockHolder(league.folder.path());
        ASSERT_EQ(other->said(), "held");

        const LeagueLock reader = LeagueLock::take(realFileSystem(), league.folder.path());

        EXPECT_FALSE(reader.held());
        EXPECT_EQ(reader.refusal(),
                  "Another MUR-GM has this league open, so this one only reads it: moves and "
                  "line files are not written.");
        ((*other).*c.end)();
        EXPECT_EQ(fs::exists(league.folder / kLeagueLockName), c.lockFileLeft);
        EXPECT_TRUE(LeagueLock::take(realFileSystem(), league.folder.path()).held());
        EXPECT_EQ(namesIn(league.folder.path()),
                  (std::vector<std::string>{"mur1.mur", "mur2.mur"}));
    }
}

// Anyone may remove the lock file while its holder runs, and another MUR-GM then locks a new
// one. Before it writes, the holder finds that the name leads elsewhere: it writes nothing, says
// why, and only reads the league from then on, or locks it again when nobody else holds it.
TEST(LeagueLock, aHolderWhoseLockFileWasRemovedWritesNothingUntilItLocksTheLeagueAgain) {
    const std::string lost =
        "The lock file mur-gm.lock was removed or replaced while this MUR-GM held the league, so "
        "nothing was written.";
    const std::string another =
        "Another MUR-GM has this league open, so this one only reads it: moves and line files "
        "are not written.";
    test::SmallLeague league;
    league.writeFiles();
    const Bytes pro = league.folder.read("mur1.mur");
    const Bytes farm = league.folder.read("mur2.mur");
    {
        Program first(league);
        ASSERT_TRUE(first.session.lock.held());
        fs::remove(league.folder / kLeagueLockName);
        Program second(league);
        // Where a removed name lingers until its last holder lets go (Windows without POSIX
        // deletion), nobody can lock a new file meanwhile: the second only reads.
        if (second.session.lock.held()) {
            // The second one's move is under way: its journal names Ray Right's send-down.
            const RosterRecord& proRoster = first.session.roster.record(0, Pro);
            const RosterRecord& farmRoster = first.session.roster.record(0, Farm);
            const std::vector<SlotEdit> edits = {
                {league.folder / "mur2.mur", 0, 24, farmRoster.slots[24].onDisk,
                 proRoster.slots[2].onDisk},
                {league.folder / "mur1.mur", 0, 2, proRoster.slots[2].onDisk,
                 farmRoster.slots[24].onDisk}};
            league.folder.write("mur-gm.journal", moveJournalBytes(edits));

            first.prompt.messages.clear();
            chooseTeam(first.session, first.prompt, 0);

            EXPECT_EQ(first.prompt.messages, std::vector<std::string>{lost + " " + another});
            EXPECT_FALSE(first.session.lock.held());
            EXPECT_EQ(league.folder.read("mur-gm.journal"), moveJournalBytes(edits));
            EXPECT_EQ(first.tryToMove(), std::vector<std::string>{another});
            fs::remove(league.folder / "mur-gm.journal");
        }
        EXPECT_EQ(league.folder.read("mur1.mur"), pro);
        EXPECT_EQ(league.folder.read("mur2.mur"), farm);
    }
    Program alone(league);
    ASSERT_TRUE(alone.session.lock.held());
    fs::remove(league.folder / kLeagueLockName);
    std::error_code lingering;
    if (fs::exists(league.folder / kLeagueLockName, lingering)) {
        // Wine keeps a removed name, and opens it, until its last holder lets go, and does not
        // report the deletion as pending, which Windows does.
        GTEST_SKIP() << "the removed lock file's name lingers while it is held";
    }

    EXPECT_EQ(alone.tryToMove(), std::vector<std::string>{lost});
    EXPECT_EQ(alone.prompt.details,
              std::vector<std::string>{
                  "No other MUR-GM holds the league now, and this one has locked it again. Choose "
                  "the team again to see its rosters as they are now, then try once more."});
    EXPECT_TRUE(alone.session.lock.held());
    EXPECT_EQ(league.folder.read("mur1.mur"), pro);
    EXPECT_EQ(league.folder.read("mur2.mur"), farm);
    EXPECT_TRUE(alone.tryToMove().empty());
    EXPECT_NE(league.folder.read("mur1.mur"), pro);
    EXPECT_TRUE(fs::exists(league.folder / kLeagueLockName));
}

TEST(LeagueLock, aFolderThatMayNotBeChangedIsSaidAtStartUpAndAtEveryWrite) {
    test::SmallLeague league;
    league.writeFiles();
    test::FaultyFileSystem files;
    files.lockFolder(league.folder.path());
    const std::string refusal = "This league can only be read here: cannot change the folder " +
                                league.folder.path().string() +
                                ": Permission denied. Moves and line files are not written.";

    Program program(league, files);

    EXPECT_TRUE(program.opened);
    EXPECT_EQ(program.prompt.messages, std::vector<std::string>{refusal});
    EXPECT_EQ(program.tryToMove(), std::vector<std::string>{refusal});
    EXPECT_EQ(namesIn(league.folder.path()), (std::vector<std::string>{"mur1.mur", "mur2.mur"}));
}

}  // namespace
}  // namespace mur
