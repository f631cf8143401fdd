#include "ui/LeagueSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStringList>

#include "league/FileSystem.h"

namespace mur::ui {
namespace {

const QString kRecentLeaguesKey = QStringLiteral("RecentLeagues");

QSettings settings() {
    return QSettings(QStringLiteral("MUR-GM"), QStringLiteral("MUR-GM"));
}

}  // namespace

std::vector<std::filesystem::path> recentLeagues() {
    std::vector<std::filesystem::path> folders;
    for (const QString& folder : settings().value(kRecentLeaguesKey).toStringList()) {
        folders.emplace_back(folder.toStdString());
    }
    return folders;
}

void storeRecentLeagues(const std::vector<std::filesystem::path>& folders) {
    QStringList texts;
    for (const std::filesystem::path& folder : folders) {
        texts.append(QString::fromStdString(folder.string()));
    }
    settings().setValue(kRecentLeaguesKey, texts);
}

FolderChooser dialogFolderChooser(QWidget* owner) {
    return [owner](const std::filesystem::path& start) -> std::optional<std::filesystem::path> {
        const QString chosen = QFileDialog::getExistingDirectory(
            owner, QObject::tr("Open league folder"), QString::fromStdString(start.string()));
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        return std::filesystem::path(chosen.toStdString());
    };
}

std::optional<std::filesystem::path> lastLeagueOrChosen(UserPrompt& prompt,
                                                        const FolderChooser& chooseFolder) {
    return leagueToStartWith(recentLeagues(), realFileSystem(), prompt, chooseFolder, homeFolder());
}

std::filesystem::path homeFolder() {
    return QDir::homePath().toStdString();
}

}  // namespace mur::ui
