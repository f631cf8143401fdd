#include "ui/LeagueSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "league/FileSystem.h"
#include "session/Welcome.h"
#include "ui/LeagueText.h"

namespace mur::ui {
namespace {

const QString kRecentLeaguesKey = QStringLiteral("RecentLeagues");

}  // namespace

QSettings settings() {
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("MUR-GM"),
                     QStringLiteral("MUR-GM"));
}

// The settings file may hold a list of any length, written by hand or by another program;
// every folder taken from it is checked and becomes a menu entry, so only the newest few are
// taken.
std::vector<std::filesystem::path> recentLeagues() {
    const QStringList stored = settings().value(kRecentLeaguesKey).toStringList();
    const auto shown = std::min(stored.size(), static_cast<qsizetype>(kRecentLeagueCount));
    std::vector<std::filesystem::path> folders;
    for (const QString& folder : stored.first(shown)) {
        folders.push_back(toPath(folder));
    }
    return folders;
}

void storeRecentLeagues(const std::vector<std::filesystem::path>& folders) {
    QStringList texts;
    for (const std::filesystem::path& folder : folders) {
        texts.append(fromPath(folder));
    }
    settings().setValue(kRecentLeaguesKey, texts);
}

FolderChooser dialogFolderChooser(QWidget* owner) {
    return [owner](const std::filesystem::path& start) -> std::optional<std::filesystem::path> {
        const QString chosen = QFileDialog::getExistingDirectory(
            owner, QObject::tr("Open league folder"), fromPath(start));
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return toPath(chosen);
    };
}

std::optional<std::filesystem::path> lastLeague() {
    return lastLeagueStillThere(recentLeagues(), realFileSystem());
}

std::filesystem::path demoLeagueFolder() {
    return toPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) /
           "demo-league";
}

std::filesystem::path homeFolder() {
    return toPath(QDir::homePath());
}

}  // namespace mur::ui
