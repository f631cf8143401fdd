#include "session/Welcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "league/FileSystem.h"
#include "league/LeagueFiles.h"
#include "league/PathText.h"
#include "support/FaultyFileSystem.h"
#include "support/LeagueFixture.h"
#include "support/RecordingPrompt.h"
#include "support/SystemSupport.h"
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
    EXPECT_EQ(texts.demo.description,
              "Opens a league of invented teams and players in " +
                  test::shownBelowHome("/home/gm", ".local/share/MUR-GM/demo-league") +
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

// The names in `folder`, hidden ones too, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(utf8Text(entry.path().filename()));
    }
    std::ranges::sort(names);
    return names;
}

// Whether `folder` holds exactly the league of smallLeague.
bool holdsTheWholeLeague(const std::filesystem::path& folder) {
    const auto league = smallLeague();
    for (std::size_t f = 0; f < league.size(); ++f) {
        const auto read = readWholeFile(realFileSystem(), folder / kLeagueFileNames[f], 1 << 20);
        if (!read || *read != league[f]) {
            return false;
        }
    }
    return namesIn(folder).size() == league.size();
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
    ASSERT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, data.path(), maker), folder);
    EXPECT_TRUE(holdsTheWholeLeague(folder));
    EXPECT_EQ(namesIn(data / "MUR-GM"), std::vector<std::string>{"demo-league"});

    // The manager's work in it stays: a second try opens the league as it is now.
    data.write("MUR-GM/demo-league/mur3.mur", Bytes(7, 9));
    ASSERT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, data.path(), maker), folder);
    EXPECT_EQ(data.read("MUR-GM/demo-league/mur3.mur"), Bytes(7, 9));
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(prompt.messages.empty());

    // An empty folder in its place is taken.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    ASSERT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, data.path(), maker), folder);
    EXPECT_TRUE(holdsTheWholeLeague(folder));
}

// Someone's own files may lie where the demo league would go, some league files or a link to a
// real league: none is ever written, removed or opened as the demo. The manager is told what is
// there and may have a fresh demo league made beside it, which is opened from then on.
TEST(DemoLeagueToOpen, leavesWhatIsNoDemoLeagueAloneAndOffersAFreshOneBeside) {
    struct Case {
        std::string name;
        // Lays it into `data`; false where the system cannot, which skips the case.
        std::function<bool(const TempFolder& data)> lay;
        std::string what;  // what the manager is told, after the folder's name
    };
    const auto files = [](std::vector<std::string> names) {
        return [names](const TempFolder& data) {
            std::filesystem::create_directory(data / "demo-league");
            for (const std::string& name : names) {
                data.write("demo-league/" + name, Bytes(10, 1));
            }
            return true;
        };
    };
    test::SmallLeague real;
    real.writeFiles();
    const std::vector<Case> cases = {
        {"one farm file", files({"mur2.mur"}), " holds mur2.mur but no whole league."},
        {"two files", files({"mur1.mur", "mur4.mur"}),
         " holds mur1.mur, mur4.mur but no whole league."},
        {"a pro file in capitals", files({"MUR1.MUR"}), " holds MUR1.MUR but no whole league."},
        {"a pro file of the right length",
         [](const TempFolder& data) {
             std::filesystem::create_directory(data / "demo-league");
             data.write("demo-league/mur1.mur", smallLeague()[ProLeague]);
             return true;
         },
         " holds mur1.mur but no whole league."},
        {"other files", files({"notes.txt"}), " holds other files but no league."},
        {"a file",
         [](const TempFolder& data) {
             data.write("demo-league", Bytes(3, 1));
             return true;
         },
         " is not a folder."},
        {"a link to a real league",
         [&real](const TempFolder& data) {
             return test::makeSymbolicLink(real.folder.path(), data / "demo-league");
         },
         " is a link, and MUR-GM neither writes the demo league through a link nor opens what "
         "lies behind one as the demo."},
    };
    const auto before = real.folder.contents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder data;
        const std::filesystem::path folder = data / "demo-league";
        if (!c.lay(data)) {
            continue;
        }
        const auto laid = data.contents();
        RecordingPrompt prompt;
        prompt.answers = {false};
        EXPECT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, data.path(), smallLeague),
                  std::nullopt);
        ASSERT_EQ(prompt.questions.size(), 1U);
        EXPECT_EQ(prompt.questions[0], utf8Text(folder) + c.what +
                                           " MUR-GM leaves it as it is. Make a fresh demo "
                                           "league in " +
                                           test::shownBelowHome(data.path(), "demo-league-2") +
                                           "?");
        EXPECT_EQ(data.contents(), laid);
        EXPECT_TRUE(prompt.messages.empty());

        prompt.answers = {true};
        EXPECT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, data.path(), smallLeague),
                  data / "demo-league-2");
        EXPECT_TRUE(holdsTheWholeLeague(data / "demo-league-2"));
        EXPECT_EQ(demoLeagueToOpen(realFileSystem(), prompt, folder, data.path(), smallLeague),
                  data / "demo-league-2");
        EXPECT_EQ(prompt.questions.size(), 2U) << "the fresh one opens without a question";
        EXPECT_EQ(namesIn(data.path()), (std::vector<std::string>{"demo-league", "demo-league-2"}));
        EXPECT_EQ(real.folder.contents(), before);
    }
}

// The demo league goes among the user's data; when that place is not where it should be, the
// manager is told why, and nothing is written.
TEST(DemoLeagueToOpen, refusesAPlaceOutsideTheUsersData) {
    const TempFolder data;
    struct Case {
        std::filesystem::path folder;
        std::filesystem::path home;
        std::string detail;
    };
    const std::string relative =
        "The folder is relative, so it would lie in whatever folder MUR-GM was started from "
        "(XDG_DATA_HOME is set to a relative path). Set XDG_DATA_HOME to a whole path, or leave "
        "it unset.";
    const std::string noHome =
        "Your home folder is not known (HOME is empty or not set), so the demo league would go to "
        "the top of the disk. Start MUR-GM with HOME set to your home folder.";
    const std::filesystem::path root = data.path().root_path();
    const std::vector<Case> cases = {
        {"share/MUR-GM/demo-league", data.path(), relative},
        {data / "demo-league", "", noHome},
        {data / "demo-league", root, noHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8Text(c.folder) + " in " + utf8Text(c.home));
        RecordingPrompt prompt;
        EXPECT_EQ(demoLeagueToOpen(realFileSystem(), prompt, c.folder, c.home, smallLeague),
                  std::nullopt);
        EXPECT_EQ(prompt.messages,
                  std::vector<std::string>{"MUR-GM could not make the demo league in " +
                                           utf8Text(c.folder) + "."});
        EXPECT_EQ(prompt.details, std::vector<std::string>{c.detail});
        EXPECT_TRUE(data.names().empty());
    }
}

// Whichever step fails, once or from then on, there is a whole demo league or none, and no
// unfinished copy stays unless the manager was told that it could not be removed; the next try
// makes the league.
TEST(DemoLeagueToOpen, leavesAllOrNothingWhenAnyOperationFails) {
    using Fault = test::FaultyFileSystem::Fault;
    for (const Fault fault : {Fault::Once, Fault::FromThenOn}) {
        for (int k = 1;; ++k) {
            SCOPED_TRACE("operation " + std::to_string(k));
            const TempFolder data;
            const std::filesystem::path folder = data / "demo-league";
            test::FaultyFileSystem fs;
            fs.failAt(k, fault);
            RecordingPrompt prompt;
            const auto opened = demoLeagueToOpen(fs, prompt, folder, data.path(), smallLeague);
            if (opened) {
                EXPECT_TRUE(holdsTheWholeLeague(folder));
                EXPECT_TRUE(prompt.messages.empty());
                EXPECT_EQ(namesIn(data.path()), std::vector<std::string>{"demo-league"});
            } else {
                EXPECT_FALSE(std::filesystem::exists(folder)) << fs.firstFailed;
                ASSERT_EQ(prompt.messages.size(), 1U);
                const bool leftOver =
                    prompt.details[0].find("could not be removed") != std::string::npos;
                EXPECT_EQ(namesIn(data.path()).size(), leftOver ? 1U : 0U) << prompt.details[0];
                EXPECT_TRUE(fault == Fault::FromThenOn || !leftOver);
            }
            if (!fs.faulted()) {
                EXPECT_TRUE(opened);
                break;
            }
            RecordingPrompt next;
            EXPECT_EQ(demoLeagueToOpen(realFileSystem(), next, folder, data.path(), smallLeague),
                      folder);
            EXPECT_TRUE(holdsTheWholeLeague(folder));
            ASSERT_LT(k, 100);
        }
    }
}

// The program is killed at each operation of making the demo league: the folder is then missing
// or whole, never a folder with some of the files, and the next start opens a whole league.
TEST(DemoLeagueToOpen, aMakingKilledAtAnyOperationLeavesAWholeDemoLeagueOrNone) {
    int crashPoints = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        const TempFolder data;
        const std::filesystem::path folder = data / "MUR-GM" / "demo-league";
        test::FaultyFileSystem fs;
        fs.failAt(k, test::FaultyFileSystem::Fault::Crash);
        RecordingPrompt killed;
        (void)demoLeagueToOpen(fs, killed, folder, data.path(), smallLeague);
        if (!fs.faulted()) {
            break;
        }
        ++crashPoints;
        EXPECT_TRUE(!std::filesystem::exists(folder) || holdsTheWholeLeague(folder))
            << fs.firstFailed;

        RecordingPrompt restarted;
        EXPECT_EQ(demoLeagueToOpen(realFileSystem(), restarted, folder, data.path(), smallLeague),
                  folder);
        EXPECT_TRUE(holdsTheWholeLeague(folder));
        EXPECT_TRUE(restarted.messages.empty());
        EXPECT_TRUE(restarted.questions.empty());
    }
    EXPECT_GE(crashPoints, 12);
}

// Two programs press "Try the demo league" at the same moment: each makes its own copy, one
// gives it the folder's name, and both open that league; nothing else stays.
TEST(DemoLeagueToOpen, twoProgramsMakingItAtOnceOpenTheSameWholeLeague) {
    const TempFolder data;
    const std::filesystem::path folder = data / "demo-league";
    test::FaultyFileSystem fs;
    RecordingPrompt first;
    RecordingPrompt second;
    bool secondOpened = false;
    fs.beforeOperation([&](int) {
        if (!secondOpened && fs.log.back().starts_with("rename folder")) {
            secondOpened = demoLeagueToOpen(realFileSystem(), second, folder, data.path(),
                                            smallLeague) == folder;
        }
    });
    EXPECT_EQ(demoLeagueToOpen(fs, first, folder, data.path(), smallLeague), folder);
    EXPECT_TRUE(secondOpened);
    EXPECT_TRUE(holdsTheWholeLeague(folder));
    EXPECT_EQ(namesIn(data.path()), std::vector<std::string>{"demo-league"});
    EXPECT_TRUE(first.messages.empty());
    EXPECT_TRUE(second.messages.empty());
}

}  // namespace
}  // namespace mur
