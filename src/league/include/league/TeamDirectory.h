#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/LeagueText.h"
#include "league/SystemHabits.h"

namespace mur {

struct LeagueSession;

class UserPrompt;

// One team of the league.
struct TeamEntry {
    LeagueText teamName;                  // the name field's bytes before its first NUL
    std::uint8_t leagueSlot = 0;          // the team's record number in every league file
    std::array<LeagueText, 2> coachName;  // per organisation, 21 raw bytes, set by loadRoster
    std::array<std::uint8_t, 2> coachRating{};
};

// The league's teams in pro league file order; entries 0..count-1 are filled.
struct TeamDirectory {
    static constexpr std::size_t kSize = 57;
    std::array<TeamEntry, kSize> entries;
    std::array<bool, kSize> teamActive{};

    std::size_t count() const;
    bool isTeam(int index) const;
};

// The start-up flag byte of the pro league file; 0 when the file is missing or too short.
std::uint8_t readLeagueFlag(LeagueSession& session);

// Where the league folder came from: the start, after which a folder without a league ends
// MUR-GM, or the manager's choice in a running MUR-GM, which goes on.
enum class LeagueOpening { AtStartUp, Chosen };

// Beneath every refusal of a league folder: where MUR-GM looked for the pro league file `path`,
// as a whole path, since "." says nothing to a manager who started it with a double-click or
// from a shell, and the ways to the right folder that `opening` leaves, in `habits`' words.
std::string whereLooked(const std::filesystem::path& path, const std::filesystem::path& folder,
                        LeagueOpening opening, const SystemHabits& habits = thisSystemHabits());

// Builds the directory from the pro league file. A missing pro league file, or one too short
// for its 48 records, is reported with whereLooked beneath and false is returned: at start-up
// the tool must end.
bool loadTeamDirectory(LeagueSession& session, UserPrompt& prompt,
                       LeagueOpening opening = LeagueOpening::AtStartUp);

// The names that both team pickers list, row i being directory entry i.
std::vector<LeagueText> teamPickerNames(const TeamDirectory& directory);

}  // namespace mur
