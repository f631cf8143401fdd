#pragma once

#include <QString>
#include <string>
#include <vector>

namespace mur::ui {

// The league files' texts are Windows-1252 bytes; a NUL shows as a blank.
QString fromLeagueText(const std::string& bytes);
QStringList fromLeagueTexts(const std::vector<std::string>& rows);

}  // namespace mur::ui
