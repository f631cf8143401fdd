/*
 * Builds the main window title: the chosen team's name and a dash when a team is chosen, then the
 * shown league folder, a dash and MUR-GM.
 */
#include "session/WindowTitle.h"

#include "league/LeagueFiles.h"
#include "league/LeagueSession.h"
#include "league/TextFields.h"
#include "session/LeagueFolders.h"

namespace mur {

std::string mainWindowTitle(const LeagueSession& session, const std::filesystem::path& home,
                            const SystemHabits& habits) {
    constexpr std::string_view kDash = " \u2014 ";
    std::string title;
    // A row that isTeam rejects, such as -1 for none, leaves the title starting at the folder.
    if (session.directory.isTeam(session.chosenTeam)) {
        title =
            utf8FromLeagueText(
                session.directory.entries[static_cast<std::size_t>(session.chosenTeam)].teamName) +
            std::string(kDash);
    }
    return title + shownFolder(leagueFolderPath(session.leagueFolder), home, habits) +
           std::string(kDash) + "MUR-GM";
}

}  // namespace mur
