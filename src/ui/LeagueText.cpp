#include "ui/LeagueText.h"

#include <QStringList>

#include "league/TextFields.h"

namespace mur::ui {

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

}  // namespace mur::ui
