#include "session/Welcome.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "league/PathText.h"
#include "support/FaultyFileSystem.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

using Paths = std::vector<std::filesystem::path>;
using test::RecordingPrompt;
using test::TempFolder;

// A small stand-in for the demo league: four files that tell themselves apart, the first long
// enough to count as a pro league file.
std::array<Bytes, 4> smallLeague() {
    test::SmallLeague league;
    return {league.pro.bytes(), league.farm.bytes(), Bytes(40, 3), Bytes(132, 4)};
}

// The league files lying in `folder`, by name.
std::vector<std::string> leagueFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const std::string_view name : kLeagueFileNames) {
        if (std::filesystem::exists(folder / name)) {
            found.emplace_back(name);
        }
    }
    return found;
}

TEST(Welcome, saysWhatALeagueFolderIsAndWhereTheDemoLeagueGoes) {
    const WelcomeTexts texts = welcomeTexts("/home/gm/.local/share/MUR-GM/demo-league", "/home/gm");
    EXPECT_EQ(texts.title, "Welcome to MUR-GM");
    EXPECT_EQ(texts.heading, "Which league do you manage?");
    EXPECT_EQ(texts.explanation,
              "MUR-GM works on a league folder: the folder in which the hockey simulator keeps "
              "its league in four files, mur1.mur (the pro league), mur2.mur (the farm league), "
              "mur3.mur (the statistics) and mur4.mur (the simulator's lines). MUR-GM writes the "
              "moves between pro and farm into the league files and your team's line file "
              "(<team>.lns) into the same folder.");
    EXPECT_EQ(texts.open.label, "&Open league folder…");
    EXPECT_EQ(texts.open.name, "Open league folder");
    EXPECT_EQ(texts.open.description, "Choose the folder that holds mur1.mur to mur4.mur.");
    EXPECT_EQ(texts.demo.label, "Try the &demo league");
    EXPECT_EQ(texts.demo.name, "Try the demo league");
    // "~/.local/share/MUR-GM/demo-league" on Linux, with the system's separators elsewhere.
    const std::filesystem::path shown =
        std::filesystem::path("~") / ".local/share/MUR-GM/demo-league";
    EXPECT_EQ(texts.demo.description, "Opens a league of invented teams and players in " +
                                          utf8Text(shown.lexically_normal()) +
                                          ", made the first time.");
    EXPECT_EQ(texts.quit.label, "&Quit");
    EXPECT_EQ(texts.quit.name, "Quit");
}

TEST(Welcome, isNeededOnlyWhenTheLastLeagueHoldsNone) {
    test::SmallLeague league;
    league.writeFiles();
    const TempFolder empty;
    struct Case {
        Paths recent;
        std::optional<std::filesystem::path> opened;
    };
    const std::vector<Case> cases = {
        {{league.folder.path(), empty.path()}, league.folder.path()},
        {{}, std::nullopt},
        {{empty.path(), league.folder.path()}, std::nullopt},
        {{"/nowhere/at/all"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastLeagueStillThere(c.recent, realFileSystem()), c.opened);
    }
}

TEST(Welcome, opensAChosenFolderOnlyWhenItHoldsALeague) {
    test::SmallLeague league;
    league.writeFiles();
    const TempFolder empty;
    RecordingPrompt prompt;
    EXPECT_EQ(chosenLeague(realFileSystem(), prompt, std::nullopt), std::nullopt);
    EXPECT_TRUE(prompt.messages.empty()) << "cancelling the question tells nothing";

    EXPECT_EQ(chosenLeague(realFileSystem(), prompt, empty.path()), std::nullopt);
    EXPECT_EQ(
        prompt.messages,
        std::vector<std::string>{
            "Path error for MUR-League files. Please put League files in same dir as program"});
    EXPECT_EQ(prompt.details, std::vector<std::string>{test::whereLooked(empty.path())});

    EXPECT_EQ(chosenLeague(realFileSystem(), prompt, league.folder.path()), league.folder.path());
    EXPECT_EQ(prompt.messages.size(), 1U);
}

TEST(DemoLeagueToOpen, makesTheLeagueAndItsFoldersOnce) {
    const TempFolder data;
    const std::filesystem::path folder = data / "MUR-GM" / "demo-league";
    RecordingPrompt prompt;
    int made = 0;
    const DemoLeagueMaker maker = [&made] {
        ++made;
        return smallLeague();
    };
    ASSERT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, maker), folder);
    const auto league = smallLeague();
    for (std::size_t f = 0; f < league.size(); ++f) {
        EXPECT_EQ(data.read("MUR-GM/demo-league/" + std::string(kLeagueFileNames[f])), league[f]);
    }

    // The manager's work in it stays: a second try opens the league as it is now.
    data.write("MUR-GM/demo-league/mur3.mur", Bytes(7, 9));
    ASSERT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, maker), folder);
    EXPECT_EQ(data.read("MUR-GM/demo-league/mur3.mur"), Bytes(7, 9));
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(prompt.messages.empty());
}

// Someone's own files may lie where the demo league would go: none is ever replaced.
TEST(DemoLeagueToOpen, leavesLeagueFilesThatMakeNoLeagueAlone) {
    struct Case {
        std::vector<std::string> present;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {{"mur2.mur"},
         "The folder holds mur2.mur without a whole league; MUR-GM leaves them as they are. Move "
         "them away to make the demo league afresh."},
        {{"mur1.mur", "mur4.mur"},
         "The folder holds mur1.mur, mur4.mur without a whole league; MUR-GM leaves them as they "
         "are. Move them away to make the demo league afresh."},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        for (const std::string& name : c.present) {
            folder.write(name, Bytes(10, 1));
        }
        RecordingPrompt prompt;
        EXPECT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder.path(), smallLeague),
                  std::nullopt);
        EXPECT_EQ(prompt.messages,
                  std::vector<std::string>{"MUR-GM could not make the demo league in " +
                                           folder.path().string() + "."});
        EXPECT_EQ(prompt.details, std::vector<std::string>{c.detail});
        EXPECT_EQ(leagueFilesIn(folder.path()), c.present);
        for (const std::string& name : c.present) {
            EXPECT_EQ(folder.read(name), Bytes(10, 1));
        }
    }
}

TEST(DemoLeagueToOpen, refusesAFileInTheFoldersPlace) {
    const TempFolder data;
    data.write("demo-league", Bytes(3, 1));
    RecordingPrompt prompt;
    EXPECT_EQ(demoLeagueToOpen(realFileSystem(), prompt, data / "demo-league", smallLeague),
              std::nullopt);
    EXPECT_EQ(prompt.details,
              std::vector<std::string>{(data / "demo-league").string() + " is not a folder"});
    EXPECT_EQ(data.read("demo-league"), Bytes(3, 1));
}

// Whichever step fails, the folder holds the whole demo league or none of its files, so that the
// next try starts afresh; the manager is told.
TEST(DemoLeagueToOpen, leavesAllOrNothingWhenAnyOperationFails) {
    {
        for (int k = 1;; ++k) {
            const TempFolder data;
            const std::filesystem::path folder = data / "demo-league";
            test::FaultyFileSystem fs;
            fs.failAt(k, test::FaultyFileSystem::Fault::Once);
            RecordingPrompt prompt;
            const auto opened = demoLeagueToOpen(fs, prompt, folder, smallLeague);
            const std::vector<std::string> files = leagueFilesIn(folder);
            if (opened) {
                EXPECT_EQ(files.size(), 4U);
                EXPECT_TRUE(prompt.messages.empty());
            } else {
                EXPECT_TRUE(files.empty()) << "operation " << k << ": " << fs.firstFailed;
                EXPECT_EQ(prompt.messages.size(), 1U) << "operation " << k;
            }
            if (!fs.faulted()) {
                EXPECT_TRUE(opened);
                break;
            }
        }
    }
}

}  // namespace
}  // namespace mur
