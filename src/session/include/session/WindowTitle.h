#pragma once

#include <filesystem>
#include <string>

#include "league/SystemHabits.h"

namespace mur {

struct LeagueSession;

// The main window's title, UTF-8: the chosen team, the league folder as shownFolder shows it
// and the program, "Northfield — ~/leagues/2026 — MUR-GM"; without a chosen team the folder and
// the program alone, so that two MUR-GMs on two leagues tell themselves apart in the task bar.
std::string mainWindowTitle(const LeagueSession& session, const std::filesystem::path& home,
                            const SystemHabits& habits = thisSystemHabits());

}  // namespace mur
