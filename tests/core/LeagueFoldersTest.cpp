/*
 * Tests how a session keeps its list of recent leagues and how it moves to another league folder.
 * The list helpers take and return plain path lists. shownFolder is checked under both POSIX and
 * Windows habits, and the entry and choice helpers ask the real file system whether a folder still
 * holds a league. The openAnotherLeague tests use fixture sessions with a recording prompt. They
 * check that a refused, failed or cancelled open leaves folder, team, game and lock as they were,
 * and that one carried out matches a fresh openLeague of that folder. mayLeaveLeague asks about
 * moves no line file reports, then about an unsaved game.
 */
#include "session/LeagueFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "league/ActionStatus.h"
#include "league/FileSystem.h"
#include "league/LeagueLock.h"
#include "league/PathText.h"
#include "league/TeamDirectory.h"
#include "lines/Dressing.h"
#include "lines/GameHistory.h"
#include "lines/LineFileActions.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "session/SessionActions.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"
#include "support/LeagueFixture.h"
#include "support/QueuedChooser.h"
#include "support/RecordingPrompt.h"
#include "support/SystemSupport.h"
#include "support/TempFolder.h"
#include "support/TextLines.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

using test::QueuedChooser;
using test::RecordingPrompt;
using test::TempFolder;
using Paths = std::vector<std::filesystem::path>;

// The opened folder goes in front, any earlier copy of it is dropped, and the list is cut to five.
// With a through e recent, opening f drops e, and opening e moves it to the front.
TEST(RecentLeagues, keepTheNewestFirstOnceAndAtMostFive) {
    struct Case {
        Paths recent;
        std::filesystem::path opened;
        Paths expected;
    };
    const std::vector<Case> cases = {
        {{}, "/l/a", {"/l/a"}},
        {{"/l/a", "/l/b"}, "/l/c", {"/l/c", "/l/a", "/l/b"}},
        {{"/l/a", "/l/b", "/l/c"}, "/l/c", {"/l/c", "/l/a", "/l/b"}},
        {{"/l/a", "/l/b", "/l/c", "/l/d", "/l/e"},
         "/l/f",
         {"/l/f", "/l/a", "/l/b", "/l/c", "/l/d"}},
        {{"/l/a", "/l/b", "/l/c", "/l/d", "/l/e"},
         "/l/e",
         {"/l/e", "/l/a", "/l/b", "/l/c", "/l/d"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withRecentLeague(c.recent, c.opened), c.expected) << c.opened;
    }
    EXPECT_EQ(withoutRecentLeague({"/l/a", "/l/b"}, "/l/a"), Paths{"/l/b"});
    // A list stored by hand or by another program may be longer: the newest five are read.
    EXPECT_EQ(newestRecentLeagues({"/l/a", "/l/b", "/l/c", "/l/d", "/l/e", "/l/f", "/l/g"}),
              (Paths{"/l/a", "/l/b", "/l/c", "/l/d", "/l/e"}));
}

// The same cases on both systems: "/srv/league" on Linux is "C:\\srv\\league" on Windows.
std::filesystem::path underRoot(const std::filesystem::path& relative) {
    // Joins the path to the current drive's root: "/" on Linux, a root such as "C:\\" on Windows.
    return std::filesystem::current_path().root_path() / relative;
}

// Linux users read "~" for their home folder; nothing on Windows expands it, so a Windows user
// reads the whole path there, written with "\\" even when Qt handed it over with "/".
TEST(RecentLeagues, showTheHomeFolderAsTildeWhereUsersReadItSo) {
    const std::filesystem::path home = underRoot("home/gm").make_preferred();
    // The same folder written with the system's own separators.
    const auto whole = [](const std::filesystem::path& folder) {
        return std::filesystem::path(folder).make_preferred();
    };
    struct Case {
        std::filesystem::path folder;
        std::filesystem::path tilde;  // as Linux users read it
    };
    // "home/gmx" begins with the text of "home/gm" but is not inside it, so it is shown whole. The
    // home folder itself becomes "~" alone.
    const std::vector<Case> cases = {
        {home / "leagues" / "2026", std::filesystem::path("~") / "leagues" / "2026"},
        {home, "~"},
        {underRoot("home/gmx/leagues"), whole(underRoot("home/gmx/leagues"))},
        {underRoot("srv/league"), whole(underRoot("srv/league"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownFolder(c.folder, home, kPosixHabits), utf8Text(c.tilde)) << c.folder;
        EXPECT_EQ(shownFolder(c.folder, home, kWindowsHabits), utf8Text(whole(c.folder)))
            << c.folder;
    }
    // Without a known home folder, no path is shortened.
    EXPECT_EQ(shownFolder(underRoot("srv/league"), "", kPosixHabits),
              utf8Text(whole(underRoot("srv/league"))));
}

TEST(RecentLeagues, keepAFolderOnceHoweverItWasWritten) {
    const std::filesystem::path league = underRoot("srv/league").make_preferred();
    // A trailing separator, "." and ".." parts are all removed, so each spelling keeps one entry.
    for (const std::filesystem::path written :
         {"srv/league", "srv/league/", "srv/./league/.", "srv/x/../league"}) {
        EXPECT_EQ(leagueFolderPath(underRoot(written)), league) << written;
    }
    // The root is kept as the root.
    EXPECT_EQ(leagueFolderPath(underRoot("")), underRoot(""));
    EXPECT_TRUE(leagueFolderPath(".").is_absolute());
    // A relative folder is taken from the current folder and made absolute.
    EXPECT_EQ(leagueFolderPath("league"), std::filesystem::current_path() / "league");
}

// A folder that holds a league and one that no longer does, both in temporary folders.
struct RecentFolders {
    // Only the league's folder gets league files; gone stays an empty temporary folder.
    RecentFolders() { league.writeFiles(); }
    test::SmallLeague league;
    TempFolder gone;
    Paths recent() const { return {league.folder.path(), gone.path()}; }
};

TEST(RecentLeagues, entriesNumberTheFoldersAndMarkOnesWithoutALeague) {
    const RecentFolders folders;
    // Home is the temporary folders' parent, so both entries are shown under "~" on POSIX.
    const std::filesystem::path home = folders.gone.path().parent_path();
    // Entries are numbered from 1 after "&", in list order. A folder without a league keeps its
    // entry but is marked.
    EXPECT_EQ(
        recentLeagueEntries(realFileSystem(), folders.recent(), home),
        (std::vector<RecentLeagueEntry>{
            {"&1 " + shownFolder(folders.league.folder.path(), home), folders.league.folder.path()},
            {"&2 " + shownFolder(folders.gone.path(), home) + " (no league here any more)",
             folders.gone.path()}}));
    EXPECT_TRUE(recentLeagueEntries(realFileSystem(), {}, home).empty());
}

TEST(RecentLeagues, aChoiceOpensALeagueOrAsksWhetherAGoneFolderLeavesTheList) {
    const RecentFolders folders;
    const std::filesystem::path home = folders.gone.path().parent_path();
    const std::string question = "Remove " + shownFolder(folders.gone.path(), home) +
                                 " from the recent leagues? It no longer holds a league.";
    struct Case {
        const char* what;
        std::filesystem::path chosen;
        std::deque<bool> answers;
        RecentLeagueChoice expected;
        std::vector<std::string> questions;
    };
    // A league folder is opened with the list left alone. A gone folder opens nothing: Yes gives
    // the list without it, and No gives an empty choice.
    const std::vector<Case> cases = {
        {"a league",
         folders.league.folder.path(),
         {},
         {folders.league.folder.path(), std::nullopt},
         {}},
        {"gone, Yes",
         folders.gone.path(),
         {true},
         {std::nullopt, Paths{folders.league.folder.path()}},
         {question}},
        {"gone, No", folders.gone.path(), {false}, {}, {question}},
    };
    for (const Case& c : cases) {
        RecordingPrompt prompt;
        prompt.answers = c.answers;
        EXPECT_EQ(chooseRecentLeague(realFileSystem(), prompt, folders.recent(), c.chosen, home),
                  c.expected)
            << c.what;
        EXPECT_EQ(prompt.questions, c.questions) << c.what;
        // Each question asked offers the same two answers; no question means no answers.
        EXPECT_EQ(prompt.answerWords,
                  std::vector<Answers>(
                      c.questions.size(),
                      Answers::yesOrNo("Yes, remove it from the list", "No, keep it in the list")))
            << c.what;
    }
}

TEST(RecentLeagues, anOpenedFolderGoesInFrontOnlyWhileItHoldsALeague) {
    const RecentFolders folders;
    const std::filesystem::path league = folders.league.folder.path();
    // The folder goes in front in its normalised form, so "league/." is not a new entry. A folder
    // without a league gives no new list.
    EXPECT_EQ(recentLeaguesAfterOpening(realFileSystem(), {"/l/a"}, league / "."),
              (Paths{leagueFolderPath(league), "/l/a"}));
    EXPECT_EQ(recentLeaguesAfterOpening(realFileSystem(), {league}, folders.gone.path()),
              std::nullopt);
}

TEST(RecentLeagues, theFolderQuestionStartsAtTheNewestRecentLeague) {
    // The newest recent league is the start. With none, the folder given is used, normalised.
    EXPECT_EQ(folderQuestionStart({"/l/b", "/l/a"}, "/l/c"), "/l/b");
    EXPECT_EQ(folderQuestionStart({}, underRoot("l/x/../c")), leagueFolderPath(underRoot("l/c")));
}

// A folder without a league is refused before the manager is asked about his game. Folder, team
// and game content stay as they were.
TEST(OpenAnotherLeague, keepsTheOpenLeagueForAFolderWithoutOne) {
    test::LakesideGame game;
    game.dress({0, 1});
    const GameState before = game.session.game;
    const TempFolder empty;
    EXPECT_FALSE(openAnotherLeague(game.session, game.prompt, empty.path()));
    EXPECT_EQ(
        game.prompt.messages,
        std::vector<std::string>{
            "Path error for MUR-League files. Please put League files in same dir as program"});
    EXPECT_EQ(game.prompt.details.front(), test::whereLooked(empty.path()));
    EXPECT_TRUE(game.prompt.discardQuestions.empty()) << "no question before the folder is known";
    EXPECT_EQ(game.session.leagueFolder, game.league.folder.path());
    EXPECT_EQ(game.session.chosenTeam, test::LakesideGame::kTeam);
    EXPECT_EQ(gameContent(game.session.game), gameContent(before));
}

// The status line told what was done in the league left; the one opened has no action yet.
TEST(OpenAnotherLeague, startsWithAnEmptyStatus) {
    test::LakesideGame game;
    test::SmallLeague other;
    other.writeFiles();
    for (const std::filesystem::path& folder : {other.folder.path(), game.league.folder.path()}) {
        tellStatus(game.session.status, "Wrote Lakeside.lns");
        ASSERT_TRUE(openAnotherLeague(game.session, game.prompt, folder));
        EXPECT_EQ(game.session.status.line(), "") << folder;
    }
}

// Answering No to discarding the game stops the open, and the two dressed players stay.
TEST(OpenAnotherLeague, keepsAnUnsavedGameWhenTheManagerCancels) {
    test::LakesideGame game;
    game.dress({0, 1});
    test::SmallLeague other;
    other.writeFiles();
    game.prompt.discardAnswers = {false};
    EXPECT_FALSE(openAnotherLeague(game.session, game.prompt, other.folder.path()));
    EXPECT_EQ(game.prompt.discardQuestions.size(), 1U);
    EXPECT_EQ(game.session.leagueFolder, game.league.folder.path());
    EXPECT_EQ(game.session.game.roster.dressedCount, 2);
}

// Answers like RecordingPrompt, and runs `whileAsked` while a question stands open, as the
// manager's file manager would.
struct PromptWhileAsked : RecordingPrompt {
    std::function<void()> whileAsked;
    // The hook runs before the answer is recorded, so the folder can change while the question
    // stands.
    Answer ask(const std::string& question, const Answers& offered) override {
        whileAsked();
        return RecordingPrompt::ask(question, offered);
    }
};

// The folder is emptied while the manager answers whether to leave his game: the league that was
// open stays open, the game with it, and he is told why.
TEST(OpenAnotherLeague, keepsTheOpenLeagueWhenTheFolderLosesItsLeagueWhileTheManagerAnswers) {
    test::LakesideGame game;
    game.dress({0, 1});
    test::SmallLeague other;
    other.writeFiles();
    PromptWhileAsked prompt;
    // mur1.mur disappears after the folder was found to hold a league. The open must look again
    // after the answer and still refuse.
    prompt.whileAsked = [&other] { std::filesystem::remove(other.folder / "mur1.mur"); };
    EXPECT_FALSE(openAnotherLeague(game.session, prompt, other.folder.path()));
    EXPECT_EQ(prompt.discardQuestions.size(), 1U);
    EXPECT_EQ(
        prompt.messages,
        std::vector<std::string>{
            "Path error for MUR-League files. Please put League files in same dir as program"});
    EXPECT_EQ(game.session.leagueFolder, game.league.folder.path());
    EXPECT_EQ(game.session.chosenTeam, test::LakesideGame::kTeam);
    EXPECT_EQ(game.session.game.roster.dressedCount, 2);
    EXPECT_TRUE(game.session.directory.isTeam(test::LakesideGame::kTeam));
}

// After the switch the session must match one made fresh for the new folder: same file paths, team
// list and roster rows, no team chosen, nothing dressed.
TEST(OpenAnotherLeague, startsOverAsAStartInTheNewFolderWould) {
    test::LakesideGame game;
    game.dress({0, 1});
    ASSERT_TRUE(openLeague(game.session, game.prompt));
    test::SmallLeague other;
    other.writeFiles();
    EXPECT_TRUE(openAnotherLeague(game.session, game.prompt, other.folder.path()));

    Session fresh(other.folder.path());
    RecordingPrompt freshPrompt;
    ASSERT_TRUE(openLeague(fresh, freshPrompt));
    EXPECT_EQ(game.session.leagueFolder, other.folder.path());
    EXPECT_EQ(game.session.leagueFilePaths, fresh.leagueFilePaths);
    EXPECT_EQ(teamPickerNames(game.session.directory), teamPickerNames(fresh.directory));
    EXPECT_EQ(game.session.chosenTeam, -1);
    EXPECT_EQ(game.session.game.roster.dressedCount, 0);
    EXPECT_EQ(game.session.roster.view.rows, fresh.roster.view.rows);
    EXPECT_TRUE(game.session.lock.held());
    // Taking the old folder's lock succeeds only because the session released it.
    EXPECT_TRUE(LeagueLock::take(realFileSystem(), game.league.folder.path()).held())
        << "the old league's lock was given back";
}

// The league opened takes the session's place whole, but the session goes on reading and writing
// through the file system it was made with.
TEST(OpenAnotherLeague, goesOnThroughTheSessionsFileSystem) {
    test::SmallLeague first;
    test::SmallLeague second;
    first.writeFiles();
    second.writeFiles();
    // The session is built on the logging file system. Its log is cleared after the first open, so
    // the later check sees only the second open's operations.
    test::FaultyFileSystem fs;
    Session session(first.folder.path(), fs);
    RecordingPrompt prompt;
    ASSERT_TRUE(openLeague(session, prompt));
    fs.log.clear();

    ASSERT_TRUE(openAnotherLeague(session, prompt, second.folder.path()));
    EXPECT_EQ(&session.fs, &fs);
    EXPECT_EQ(session.leagueFolder, second.folder.path());
    EXPECT_NE(std::find(fs.log.begin(), fs.log.end(), "open mur1.mur"), fs.log.end());
    EXPECT_TRUE(session.lock.held());
}

// The moves section of a line file just written for Northfield.
std::vector<std::string> reportedMoves(const test::NorthfieldTransfer& t) {
    // Splits the written line file into CRLF lines and returns those after "begin moves", leaving
    // out the last line. Without that heading it returns nothing.
    const Bytes bytes = t.league->folder.read("Northfield.lns");
    const std::vector<std::string> lines =
        test::splitCrlfLines(std::string(bytes.begin(), bytes.end()));
    const auto begin = std::find(lines.begin(), lines.end(), "begin moves");
    return begin == lines.end() ? std::vector<std::string>{}
                                : std::vector<std::string>(begin + 1, lines.end() - 1);
}

// The same folder, however it is written or reached: through a symbolic link as well.
TEST(OpenAnotherLeague, keepsTheMovesOfThisRunWhenTheOpenLeagueOpensAgain) {
    // The open league is reached once through "." and once through a symbolic link. If the link
    // cannot be made, that round is skipped.
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a link" : "written with a dot");
        test::NorthfieldTransfer t;
        t.open();
        t.click(TransferKind::SendDown, 0);  // Alan Centre, 9
        ASSERT_EQ(t.session->roster.moves.entries.size(), 1U);
        const test::TempFolder links;
        const std::filesystem::path again =
            throughLink ? links / "league" : t.league->folder.path() / ".";
        if (throughLink && !test::makeSymbolicLink(t.league->folder.path(), again)) {
            continue;
        }

        // The same league is not left, so no leave question is asked. The team choice is reset,
        // but the move of this run is kept.
        EXPECT_TRUE(openAnotherLeague(*t.session, t.prompt, again));
        EXPECT_TRUE(t.prompt.leaveQuestions.empty()) << "the league is not left";
        EXPECT_EQ(t.session->chosenTeam, -1);
        EXPECT_EQ(t.session->roster.moves.entries.size(), 1U);
        EXPECT_EQ(undoText(*t.session), "Undo") << "nothing to undo, and no move right before";

        chooseTeam(*t.session, t.prompt, test::NorthfieldTransfer::kTeam);
        ASSERT_TRUE(writeLineFile(*t.session, t.prompt, test::NorthfieldTransfer::kTeam));
        // The move made before reopening still reaches the next line file.
        EXPECT_EQ(reportedMoves(t), std::vector<std::string>{"SD 9 9 "});
    }
}

TEST(OpenAnotherLeague, asksBeforeItLeavesMovesThatNoLineFileReports) {
    test::NorthfieldTransfer t;
    t.open();
    t.click(TransferKind::SendDown, 0);
    test::SmallLeague other;
    other.writeFiles();

    // Answering No to leaving keeps folder, team and the move.
    t.prompt.leaveAnswers = {false};
    EXPECT_FALSE(openAnotherLeague(*t.session, t.prompt, other.folder.path()));
    EXPECT_EQ(t.prompt.leaveQuestions,
              std::vector<std::string>{
                  "1 move is not yet in a line file: #9 Alan Centre sent down as #9"});
    EXPECT_EQ(t.session->leagueFolder, t.league->folder.path());
    EXPECT_EQ(t.session->chosenTeam, test::NorthfieldTransfer::kTeam);
    EXPECT_EQ(t.session->roster.moves.entries.size(), 1U);

    EXPECT_TRUE(openAnotherLeague(*t.session, t.prompt, other.folder.path()));  // Leave anyway
    EXPECT_EQ(t.session->leagueFolder, other.folder.path());
    EXPECT_TRUE(t.session->roster.moves.entries.empty()) << "they were moves of the other league";
}

// Only a line file written after a move reports it: the question names the moves made since
// the last one written, and a write that failed counts for nothing. An unsaved game is asked
// about after the moves, and Cancel on the moves asks nothing more.
TEST(MayLeaveLeague, namesTheMovesNoLineFileWrittenSinceReports) {
    test::NorthfieldTransfer t;
    t.open();
    Session& session = *t.session;
    // With no moves there is nothing to ask.
    EXPECT_TRUE(mayLeaveLeague(session, t.prompt));
    t.click(TransferKind::SendDown, 0);  // Alan Centre, 9
    ASSERT_TRUE(writeLineFile(session, t.prompt, test::NorthfieldTransfer::kTeam));
    EXPECT_TRUE(mayLeaveLeague(session, t.prompt));
    EXPECT_TRUE(t.prompt.leaveQuestions.empty());

    t.click(TransferKind::SendDown, 1);  // Lee Wing, 10
    showOrganisation(session, Farm);
    t.click(TransferKind::BringUp, 0);  // Fred Farm, 33
    // Every operation fails from the first one on, so the line file is not written. heal() lets
    // later operations succeed again.
    t.fs->failAt(1, test::FaultyFileSystem::Fault::FromThenOn);
    EXPECT_FALSE(writeLineFile(session, t.prompt, test::NorthfieldTransfer::kTeam));
    t.fs->heal();
    // The question names only the two moves after the last line file written. Alan Centre's move
    // was reported by it.
    const std::string question =
        "2 moves are not yet in a line file: #10 Lee Wing sent down as #10; #33 Fred Farm brought "
        "up as #33";

    t.prompt.leaveAnswers = {false};
    EXPECT_FALSE(mayLeaveLeague(session, t.prompt));
    ASSERT_EQ(t.prompt.leaveQuestions, std::vector<std::string>{question});
    // The details point to the "Make line file" command.
    EXPECT_NE(t.prompt.leaveDetails.front().find("\"Make line file\""), std::string::npos);

    showOrganisation(session, Pro);
    // Dressing a player makes a game that no line file holds, so leaving now also asks whether to
    // discard it.
    dressPlayer(session, t.prompt, 2);  // Ray Right: a game no line file holds
    t.prompt.leaveQuestions.clear();
    t.prompt.leaveAnswers = {false};
    EXPECT_FALSE(mayLeaveLeague(session, t.prompt));
    EXPECT_TRUE(t.prompt.discardQuestions.empty()) << "Cancel stays at once";
    t.prompt.discardAnswers = {false};
    EXPECT_FALSE(mayLeaveLeague(session, t.prompt));  // Leave anyway, then Cancel
    t.prompt.discardAnswers = {true};
    EXPECT_TRUE(mayLeaveLeague(session, t.prompt));  // Leave anyway, then Discard
    // Each of the three calls after the clear asks about the moves. Only the two answered "Leave
    // anyway" go on to the discard question.
    EXPECT_EQ(t.prompt.leaveQuestions, std::vector<std::string>(3, question));
    EXPECT_EQ(t.prompt.discardQuestions,
              std::vector<std::string>(2, "Discard the dressed players and lines of Northfield?"));
}

}  // namespace
}  // namespace mur
