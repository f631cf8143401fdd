#include "session/LeagueFolders.h"

#include <gtest/gtest.h>

#include <deque>

#include "league/FileSystem.h"
#include "league/LeagueLock.h"
#include "league/TeamDirectory.h"
#include "lines/LockerRoom.h"
#include "session/SessionActions.h"
#include "support/GameFixture.h"
#include "support/LeagueFixture.h"
#include "support/QueuedChooser.h"
#include "support/RecordingPrompt.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

using test::QueuedChooser;
using test::RecordingPrompt;
using test::TempFolder;
using Paths = std::vector<std::filesystem::path>;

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
}

TEST(RecentLeagues, showTheHomeFolderAsTilde) {
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {"/home/gm/leagues/2026", "~/leagues/2026"},
        {"/home/gm", "~"},
        {"/home/gmx/leagues", "/home/gmx/leagues"},
        {"/srv/league", "/srv/league"},
    };
    for (const auto& [folder, shown] : cases) {
        EXPECT_EQ(shownFolder(folder, "/home/gm"), shown) << folder;
    }
    EXPECT_EQ(shownFolder("/srv/league", ""), "/srv/league");
}

TEST(RecentLeagues, keepAFolderOnceHoweverItWasWritten) {
    for (const std::filesystem::path written :
         {"/srv/league", "/srv/league/", "/srv/./league/.", "/srv/x/../league"}) {
        EXPECT_EQ(leagueFolderPath(written), "/srv/league") << written;
    }
    EXPECT_EQ(leagueFolderPath("/"), "/");
    EXPECT_TRUE(leagueFolderPath(".").is_absolute());
    EXPECT_EQ(leagueFolderPath("league"), std::filesystem::current_path() / "league");
}

TEST(LeagueToStartWith, opensTheRememberedLeagueWithoutAQuestion) {
    test::SmallLeague league;
    league.writeFiles();
    QueuedChooser chooser;
    RecordingPrompt prompt;
    EXPECT_EQ(leagueToStartWith({league.folder.path(), "/nowhere"}, realFileSystem(), prompt,
                                chooser.chooser(), "/home/gm"),
              league.folder.path());
    EXPECT_TRUE(chooser.starts.empty());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST(LeagueToStartWith, asksUntilAFolderHoldsALeagueOrTheManagerCancels) {
    test::SmallLeague league;
    league.writeFiles();
    const TempFolder empty;
    for (const Paths& recent : {Paths{}, Paths{empty.path()}}) {
        QueuedChooser chooser;
        chooser.answers = {empty.path(), league.folder.path()};
        RecordingPrompt prompt;
        EXPECT_EQ(
            leagueToStartWith(recent, realFileSystem(), prompt, chooser.chooser(), "/home/gm"),
            league.folder.path());
        EXPECT_EQ(chooser.starts, (Paths{"/home/gm", "/home/gm"}));
        ASSERT_EQ(prompt.messages.size(), 1U) << "the empty folder is refused once";
        EXPECT_NE(prompt.details.front().find(empty.path().string()), std::string::npos);

        chooser.answers = {std::nullopt};
        EXPECT_EQ(
            leagueToStartWith(recent, realFileSystem(), prompt, chooser.chooser(), "/home/gm"),
            std::nullopt);
    }
}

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
    EXPECT_EQ(game.prompt.details.front(),
              "MUR-GM looked for the pro league file mur1.mur in " + empty.path().string() + ".");
    EXPECT_TRUE(game.prompt.discardQuestions.empty()) << "no question before the folder is known";
    EXPECT_EQ(game.session.leagueFolder, game.league.folder.path());
    EXPECT_EQ(game.session.chosenTeam, test::LakesideGame::kTeam);
    EXPECT_EQ(gameContent(game.session.game), gameContent(before));
}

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
    EXPECT_TRUE(LeagueLock::take(realFileSystem(), game.league.folder.path()).held())
        << "the old league's lock was given back";
}

}  // namespace
}  // namespace mur
