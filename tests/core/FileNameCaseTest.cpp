/*
 * Tests that league files, line files and messages use each name as it is found on disk when it
 * differs from the expected one in ASCII case only. foundName fills a fresh temporary folder with
 * the given names, can make its listing fail through FaultyFileSystem, and reports the name
 * pathInAnyCase resolves to. The table and twin tests pin down the choice: an exact match first,
 * else the first case twin in byte order, else the wanted name unchanged. The league tests write
 * files in capitals or add a case twin, then run a move, a journal undo, a line file load and
 * write, or a failing load, and check which files changed, what the folder lists and what the
 * prompt said.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueFiles.h"
#include "league/PathText.h"
#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "lines/GameChanges.h"
#include "lines/LineFile.h"
#include "lines/LineFileActions.h"
#include "lines/SimulatorLinesFormat.h"
#include "roster/MoveJournal.h"
#include "roster/RosterStore.h"
#include "session/LeagueFolders.h"
#include "session/SessionActions.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/RecordingPrompt.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

using Names = std::vector<std::string>;

// The name pathInAnyCase finds for `wanted` in a folder holding `present`, as UTF-8.
std::string foundName(const Names& present, const std::string& wanted, bool listingFails = false) {
    // A new temporary folder on each call keeps names from earlier cases out; every file holds "x"
    // because only the names matter here.
    const test::TempFolder folder;
    for (const std::string& name : present) {
        folder.write(name, std::string("x"));
    }
    // A FaultyFileSystem is used so that a listing failure can be forced; the folder is made to
    // fail only when listingFails is set.
    test::FaultyFileSystem fs;
    if (listingFails) {
        fs.failListing(folder.path());
    }
    // The wanted name goes in as a path built from UTF-8, so the non-ASCII case passes its bytes
    // through unchanged.
    const auto path = pathInAnyCase(fs, folder.path(), pathFromUtf8(wanted));
    // Only the last part of the path may change: the result must still sit in the folder that was
    // searched.
    EXPECT_EQ(path.parent_path(), folder.path());
    // The file name alone, back in UTF-8, so each case compares it with a plain string.
    return utf8Text(path.filename());
}

TEST(PathInAnyCase, findsAFileWhoseNameDiffersInAsciiCaseAlone) {
    struct Case {
        Names present;
        std::string wanted;
        std::string found;
        bool listingFails = false;
    };
    // Rows in order: an empty folder and an exact match both give the wanted name; capitals and
    // mixed case are found; names that only contain or extend "mur1.mur" do not match, so the
    // wanted name comes back; non-ASCII letters are not folded; a failing listing falls back to
    // the wanted name although MUR1.MUR exists.
    const std::vector<Case> cases = {
        {{}, "mur1.mur", "mur1.mur"},
        {{"mur1.mur"}, "mur1.mur", "mur1.mur"},
        {{"MUR1.MUR", "MUR2.MUR"}, "mur1.mur", "MUR1.MUR"},
        {{"Mur1.Mur"}, "mur1.mur", "Mur1.Mur"},
        {{"NORTHFIELD.LNS"}, "Northfield.lns", "NORTHFIELD.LNS"},
        {{"mur1.mur.tmp", "mur10.mur", "xmur1.mur", "mur1"}, "mur1.mur", "mur1.mur"},
        // Letters beyond ASCII are left to the file system.
        {{"MALM\xC3\x96.LNS"}, "Malm\xC3\xB6.lns", "Malm\xC3\xB6.lns"},
        {{"MUR1.MUR"}, "mur1.mur", "mur1.mur", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        EXPECT_EQ(foundName(c.present, c.wanted, c.listingFails), c.found);
    }
}

TEST(PathInAnyCase, takesTheExactNameElseTheFirstTwinInByteOrder) {
    // On a file system that ignores case, writing the second name would overwrite the first, so
    // these cases cannot be built.
    if (!test::TempFolder().tellsCaseApart()) {
        GTEST_SKIP() << "names that differ in case alone are one file on this system";
    }
    // An exact match wins although "MUR1.MUR" sorts before it.
    EXPECT_EQ(foundName({"MUR1.MUR", "mur1.mur", "Mur1.mur"}, "mur1.mur"), "mur1.mur");
    // With no exact match the lowest name in byte order wins: capitals sort before small letters,
    // so "MUR1.MUR" < "Mur1.mur" < "mUR1.MUR".
    EXPECT_EQ(foundName({"mUR1.MUR", "Mur1.mur", "MUR1.MUR"}, "mur1.mur"), "MUR1.MUR");
    // 'L' (0x4C) sorts before 'l' (0x6C), so "Lakeside.LNS" is taken over "lakeside.lns" when
    // "Lakeside.lns" itself is absent.
    EXPECT_EQ(foundName({"lakeside.lns", "Lakeside.LNS"}, "Lakeside.lns"), "Lakeside.LNS");
}

TEST(LeagueFromWindows, opensInCapitalsAndAMoveWritesIntoTheFilesAsNamed) {
    test::NorthfieldTransfer t;
    // Capital names are set before any file is written, so the league exists on disk only as
    // MUR1.MUR and MUR2.MUR.
    t.league->proFileName = "MUR1.MUR";
    t.league->farmFileName = "MUR2.MUR";
    t.league->folder.write("MUR1.MUR", t.league->pro.bytes());
    // The folder must be recognised as a league through the capital pro file name alone.
    EXPECT_TRUE(holdsLeague(realFileSystem(), t.league->folder.path()));
    // MUR3.MUR and MUR4.MUR get placeholder contents so that all four league file paths have a
    // capital file to resolve to.
    t.league->folder.write("MUR3.MUR", std::string("statistics"));
    t.league->folder.write("MUR4.MUR", std::string("simulator lines"));
    t.open();
    const Names files = {"MUR1.MUR", "MUR2.MUR", "MUR3.MUR", "MUR4.MUR"};
    // leagueFilePaths is indexed 0 to 3 in the order MUR1 to MUR4.
    for (std::size_t file = 0; file < files.size(); ++file) {
        EXPECT_EQ(utf8Text(t.session->leagueFilePaths[file].filename()), files[file]);
    }
    EXPECT_EQ(textBeforeNul(t.slot(Pro, 0).playerName), "Alan Centre"_lt);
    // The bytes are kept before the move so the test can show that both capital files were
    // rewritten.
    const Bytes pro = t.league->folder.read("MUR1.MUR");
    const Bytes farm = t.league->folder.read("MUR2.MUR");

    t.click(TransferKind::SendDown, 0);

    EXPECT_TRUE(t.prompt.messages.empty()) << t.prompt.messages.front();
    EXPECT_EQ(t.session->roster.moves.entries.size(), 1U);
    EXPECT_NE(t.league->folder.read("MUR1.MUR"), pro);
    EXPECT_NE(t.league->folder.read("MUR2.MUR"), farm);
    // The folder still lists only the four capital names, so the move created no small-letter
    // copies beside them.
    EXPECT_EQ(t.league->folder.names(), files) << "no second file in small letters";
}

TEST(LeagueFromWindows, aJournalNamingTheFilesInCapitalsUndoesItsMoveInTheFilesAsNamedNow) {
    // Ray Right's send-down was written whole into MUR1.MUR and MUR2.MUR, but the journal stayed;
    // then a copy tool lowered the names of the league files.
    test::NorthfieldTransfer t;
    // This fixture writes its league files in small letters, as the reads below show.
    t.open();
    const Bytes pro = t.league->folder.read("mur1.mur");
    const Bytes farm = t.league->folder.read("mur2.mur");
    // Each SlotEdit names its file in capitals, as the journal of an earlier run would, with slot
    // contents taken before the move is made.
    const std::vector<SlotEdit> edits = {
        {t.league->folder / "MUR2.MUR", 0, 24, t.slot(Farm, 24).onDisk, t.slot(Pro, 2).onDisk},
        {t.league->folder / "MUR1.MUR", 0, 2, t.slot(Pro, 2).onDisk, t.slot(Farm, 24).onDisk}};
    t.click(TransferKind::SendDown, 2);
    // The move is made first and the journal written after it, leaving the files changed but the
    // journal still present, as an unfinished move leaves them.
    t.league->folder.write("mur-gm.journal", moveJournalBytes(edits));

    // The journal's capital names must be resolved to the small-letter files on disk for the undo
    // to find them.
    EXPECT_TRUE(undoUnfinishedMove(*t.session, t.prompt));

    // Slots are told counting from 1 (24 becomes 25, 2 becomes 3), and the files are named as they
    // are on disk now, not as the journal names them.
    EXPECT_EQ(t.prompt.messages,
              std::vector<std::string>{"A move that could not be finished has been undone: player "
                                       "slot 25 of the team in mur2.mur and player slot 3 of the "
                                       "team in mur1.mur hold what they held before it."});
    EXPECT_EQ(t.league->folder.read("mur1.mur"), pro);
    EXPECT_EQ(t.league->folder.read("mur2.mur"), farm);
    // The undo must not create capital files beside the small-letter ones.
    EXPECT_EQ(t.league->folder.names(), (Names{"mur1.mur", "mur2.mur"}));
}

// A copy of a league file made beside it under a name that differs in case alone splits the
// league here, though Windows takes both names for one file: a move would write the one, the
// next start might read the other. Moves are refused, naming both, until one of them goes.
TEST(LeagueFromWindows, aLeagueFileUnderTwoNamesInDifferentCaseRefusesMovesUntilOneIsRemoved) {
    if (!test::TempFolder().tellsCaseApart()) {
        GTEST_SKIP() << "names that differ in case alone are one file on this system";
    }
    struct Case {
        std::string file;
        std::string twin;
        std::string named;  // both, in byte order
    };
    // The rows cover the pro file, the farm file and MUR4; each expected text names the pair in
    // byte order, capitals first.
    const std::vector<Case> cases = {
        {"mur1.mur", "MUR1.MUR", "MUR1.MUR and mur1.mur"},
        {"mur2.mur", "mur2.MUR", "mur2.MUR and mur2.mur"},
        {"mur4.mur", "Mur4.mur", "Mur4.mur and mur4.mur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twin);
        test::NorthfieldTransfer t;
        t.open();
        // The fixture may not write mur4.mur, so a placeholder is made for the twin to copy.
        if (!std::filesystem::exists(t.league->folder / c.file)) {
            t.league->folder.write(c.file, std::string("simulator lines"));
        }
        // The copy is made while the program runs.
        t.league->folder.write(c.twin, t.league->folder.read(c.file));
        // All contents are kept so the test can show that the refused move wrote nothing.
        const auto before = t.league->folder.contents();
        const std::string refusal = "Moves are refused: the league folder holds both " + c.named +
                                    ", whose names differ in case alone.";

        t.click(TransferKind::SendDown, 0);

        EXPECT_EQ(t.prompt.messages, std::vector<std::string>{refusal});
        EXPECT_EQ(
            t.prompt.details,
            std::vector<std::string>{
                "Windows takes the two names for one file, but here a move would write the one "
                "and the next start might read the other. Remove the one that is not the "
                "league's, then open the league again."});
        EXPECT_EQ(t.league->folder.contents(), before);
        EXPECT_TRUE(t.session->roster.moves.entries.empty());

        {
            // A second session opening the same folder must report the same refusal while opening;
            // the block ends it before the twin is removed.
            Session next(t.league->folder.path());
            test::RecordingPrompt told;
            ASSERT_TRUE(openLeague(next, told));
            EXPECT_EQ(told.messages, std::vector<std::string>{refusal}) << "said at the start";
        }

        // Once the twin is gone, the same click in the first session must succeed, so the check is
        // made again for each move.
        std::filesystem::remove(t.league->folder / c.twin);
        t.prompt.messages.clear();
        t.click(TransferKind::SendDown, 0);
        EXPECT_TRUE(t.prompt.messages.empty()) << t.prompt.messages.front();
        EXPECT_EQ(t.session->roster.moves.entries.size(), 1U);
    }
}

TEST(LeagueFromWindows, aLineFileInCapitalsIsLoadedComparedAndReplacedInPlace) {
    test::CompleteLakesideGame game;
    // The text the game would write, used as the contents of a capital-named line file.
    const std::string written = lineFileText("Lakeside"_lt, game.session.game.roster,
                                             game.session.game.sheet, game.session.roster.moves);
    game.league.folder.write("LAKESIDE.LNS", written);
    // The dressed state is kept so the load can be shown to change nothing.
    const auto dressed = game.dressed();
    chooseTeam(game.session, game.prompt, test::LakesideGame::kTeam);

    loadTeamLineFile(game.session, game.prompt);
    // The status line names the file as it is on disk.
    EXPECT_EQ(game.session.status.text, "Loaded 20 players and the lines of LAKESIDE.LNS");
    EXPECT_EQ(game.dressed(), dressed);
    EXPECT_EQ(changesSinceLineFile(game.session, ReadFor::Action).state,
              LineFileChanges::State::Compared);

    // The goalie is changed so the write has something new to put into the file.
    game.session.game.sheet.startingGoalie() = 30;
    writeTeamLineFile(game.session, game.prompt);

    EXPECT_TRUE(game.prompt.messages.empty()) << game.prompt.messages.front();
    EXPECT_EQ(game.session.status.text,
              "Wrote LAKESIDE.LNS in " + game.league.folder.path().string());
    const Bytes now = game.league.folder.read("LAKESIDE.LNS");
    // The file on disk must hold exactly the regenerated text, so the write went into
    // LAKESIDE.LNS.
    EXPECT_EQ(std::string(now.begin(), now.end()),
              lineFileText("Lakeside"_lt, game.session.game.roster, game.session.game.sheet,
                           game.session.roster.moves));
    // Only the capital line file is listed, so no "Lakeside.lns" was created beside it.
    EXPECT_EQ(game.league.folder.names(), (Names{"LAKESIDE.LNS", "mur1.mur", "mur2.mur"}));
}

// A message that names a league file names it as it is on disk.
TEST(LeagueFromWindows, messagesNameTheLeagueFilesAsTheyAreOnDisk) {
    test::SmallLeague league;
    league.proFileName = "MUR1.MUR";
    league.writeFiles();
    // 1000 zero bytes replace the pro file, far short of the 44832 bytes a league file has.
    league.folder.write("MUR1.MUR", Bytes(1000, 0));
    Session session(league.folder.path());
    test::RecordingPrompt prompt;
    EXPECT_FALSE(loadTeamDirectory(session, prompt));
    EXPECT_EQ(prompt.messages,
              std::vector<std::string>{"MUR1.MUR is too short: 1000 bytes, a league file has "
                                       "44832. Please put League files in same dir as program"});
    // The first 47 characters are exactly the expected prefix, which ends with the capital name
    // and a space.
    EXPECT_EQ(prompt.details.front().substr(0, 47),
              "MUR-GM looked for the pro league file MUR1.MUR ");

    test::CompleteLakesideGame game;
    // Five zeroed records of the simulator lines; record 2 gets position byte 9, which is not a
    // known game position.
    Bytes simulatorLines(5 * simlines::kRecordSize, 0);
    simulatorLines[2 * simlines::kRecordSize + simlines::kPositionsOffset] = 9;
    game.league.folder.write("MUR4.MUR", simulatorLines);
    Session again(game.league.folder.path());
    ASSERT_TRUE(loadTeamDirectory(again, game.prompt));
    chooseTeam(again, game.prompt, test::LakesideGame::kTeam);
    game.prompt.messages.clear();
    takeOverSimulatorLines(again, game.prompt);
    // The refusal names MUR4.MUR as written on disk, and the expected text says nothing was
    // loaded.
    EXPECT_EQ(game.prompt.messages,
              std::vector<std::string>{"MUR4.MUR holds an unknown game position (9) for entry 1 "
                                       "of this team. Nothing was loaded."});
}

}  // namespace
}  // namespace mur
