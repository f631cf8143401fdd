#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "league/LeagueText.h"
#include "league/Positions.h"

namespace mur::ui {

// A position's letter as the windows show it: "C".
QString positionText(Position position);

// The league files' texts as the windows show them, through the core's one conversion
// (utf8FromLeagueText): Windows-1252, a NUL shown as a blank.
QString fromLeagueText(const LeagueText& text);
QStringList fromLeagueTexts(const std::vector<LeagueText>& rows);

// A path as the windows show and take it, the same on Linux and Windows.
QString fromPath(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& text);

}  // namespace mur::ui
