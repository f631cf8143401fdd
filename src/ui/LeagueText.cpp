/*
 * Converts league texts, positions and filesystem paths to and from QString, always through UTF-8
 * std::strings.
 */
#include "ui/LeagueText.h"

#include <QStringList>

#include "league/PathText.h"
#include "league/TextFields.h"

namespace mur::ui {

QString positionText(Position position) {
    return QString(QLatin1Char(positionLetter(position)));
}

QString fromLeagueText(const LeagueText& text) {
    return QString::fromStdString(utf8FromLeagueText(text));
}

QStringList fromLeagueTexts(const std::vector<LeagueText>& rows) {
    QStringList list;
    // Reserving the full count first gives one allocation for any number of rows.
    list.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& row : rows) {
        list.append(fromLeagueText(row));
    }
    return list;
}

QString fromPath(const std::filesystem::path& path) {
    return QString::fromStdString(utf8Text(path));
}

std::filesystem::path toPath(const QString& text) {
    return pathFromUtf8(text.toStdString());
}

}  // namespace mur::ui
