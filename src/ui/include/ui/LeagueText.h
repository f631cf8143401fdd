#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "league/Positions.h"

namespace mur::ui {

// A position's letter as the windows show it: "C".
QString positionText(Position position);

// The league files' texts are Windows-1252 bytes; a NUL shows as a blank.
QString fromLeagueText(const std::string& bytes);
QStringList fromLeagueTexts(const std::vector<std::string>& rows);

// A path as the windows show and take it, the same on Linux and Windows.
QString fromPath(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& text);

}  // namespace mur::ui
