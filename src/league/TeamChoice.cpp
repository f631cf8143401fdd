/*
 * Builds the status-line hint shown while a team picker is browsed, naming the browsed team unless
 * it is the one already chosen.
 */
#include "league/TeamChoice.h"

#include "league/ActionStatus.h"
#include "league/TeamDirectory.h"
#include "league/TextFields.h"

namespace mur {

std::string teamChoiceHint(const TeamDirectory& directory, int browsed, int chosen) {
    // An index that isTeam rejects, such as -1, gives no hint.
    if (browsed == chosen || !directory.isTeam(browsed)) {
        return {};
    }
    return "Press Enter to choose " +
           utf8FromLeagueText(directory.entries[static_cast<std::size_t>(browsed)].teamName);
}

void browseTeam(ActionStatus& status, const TeamDirectory& directory, int browsed, int chosen) {
    hintStatus(status, teamChoiceHint(directory, browsed, chosen));
}

}  // namespace mur
