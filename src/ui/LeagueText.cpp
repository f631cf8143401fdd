#include "ui/LeagueText.h"

#include <QStringList>

#include "league/PathText.h"
#include "league/TextFields.h"

namespace mur::ui {

QString positionText(Position position) {
    return QString(QLatin1Char(positionLetter(position)));
}

QString fromLeagueText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            text.append(QChar(u' '));
        } else {
            text.append(QChar(static_cast<char16_t>(windows1252CodePoint(byte))));
        }
    }
    return text;
}

QStringList fromLeagueTexts(const std::vector<std::string>& rows) {
    QStringList list;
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
