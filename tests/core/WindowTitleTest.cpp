#include "session/WindowTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueFiles.h"
#include "league/LeagueSession.h"
#include "league/PathText.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

// The title names the chosen team from the league files' Windows-1252 bytes and the folder as
// the system's users read it: "~" below the home folder on Linux, the whole path on Windows.
TEST(MainWindowTitle, namesTheChosenTeamTheFolderAndTheProgram) {
    const test::TempFolder folder;
    LeagueSession session(folder.path());
    session.directory.teamActive[0] = true;
    session.directory.entries[0].teamName = LeagueText("Malm\xF6 Redhawks");
    const std::filesystem::path league = leagueFolderPath(folder.path());
    const std::filesystem::path home = league.parent_path();
    const std::string belowHome = utf8Text(std::filesystem::path("~") / league.filename());
    const std::string whole = utf8Text(std::filesystem::path(league).make_preferred());
    struct Case {
        const char* what;
        int chosenTeam;
        const SystemHabits& habits;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"no team chosen", -1, kPosixHabits, belowHome + " \u2014 MUR-GM"},
        {"a team chosen", 0, kPosixHabits,
         "Malm\u00F6 Redhawks \u2014 " + belowHome + " \u2014 MUR-GM"},
        {"a row that is no team", 1, kPosixHabits, belowHome + " \u2014 MUR-GM"},
        {"a team chosen on Windows", 0, kWindowsHabits,
         "Malm\u00F6 Redhawks \u2014 " + whole + " \u2014 MUR-GM"},
    };
    for (const Case& c : cases) {
        session.chosenTeam = c.chosenTeam;
        EXPECT_EQ(mainWindowTitle(session, home, c.habits), c.title) << c.what;
    }
}

}  // namespace
}  // namespace mur
