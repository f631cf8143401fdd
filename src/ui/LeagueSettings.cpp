/*
 * Keeps the program's user settings, chiefly the recently opened league folders, and supplies the
 * demo, home and chosen folders. Each settings() call first measures the settings file through a
 * format that never reads or writes it. When the file is larger than kMostSettingsBytes, it falls
 * back to settings held in memory only, so an oversized file is neither parsed nor overwritten.
 * Folders are stored as strings through the path conversions of LeagueText.
 */
#include "ui/LeagueSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "league/FileSystem.h"
#include "session/Welcome.h"
#include "ui/FocusReturn.h"
#include "ui/LeagueText.h"

namespace mur::ui {
namespace {

const QString kRecentLeaguesKey = QStringLiteral("RecentLeagues");

bool readNothing(QIODevice&, QSettings::SettingsMap&) {
    return true;
}

bool writeNothing(QIODevice&, const QSettings::SettingsMap&) {
    return false;
}

// Settings kept in the file of the default format under the same name, but never read from it
// nor written to it: a QSettings reads its whole file as it is made, so only one of these can
// tell the file's name without reading it, and it keeps the values given in memory only.
QSettings::Format unreadFormat() {
    // The function-local statics register each format once, on the first call, and every later
    // call reuses them.
    static const QSettings::Format conf =
        QSettings::registerFormat(QStringLiteral("conf"), readNothing, writeNothing);
    static const QSettings::Format ini =
        QSettings::registerFormat(QStringLiteral("ini"), readNothing, writeNothing);
    // The extension follows the default format, so fileName gives the same file that the real
    // settings use.
    return QSettings::defaultFormat() == QSettings::IniFormat ? ini : conf;
}

QSettings settingsOf(QSettings::Format format) {
    return QSettings(format, QSettings::UserScope, QStringLiteral("MUR-GM"),
                     QStringLiteral("MUR-GM"));
}

}  // namespace

std::optional<std::pair<std::filesystem::path, std::uint64_t>> settingsFileTooLarge() {
    const QFileInfo file(settingsOf(unreadFormat()).fileName());
    // A missing file, or one within the limit, gives nullopt, and settings() then uses the default
    // format.
    if (!file.isFile() || static_cast<std::uint64_t>(file.size()) <= kMostSettingsBytes) {
        return std::nullopt;
    }
    return std::pair{toPath(file.filePath()), static_cast<std::uint64_t>(file.size())};
}

QSettings settings() {
    return settingsOf(settingsFileTooLarge() ? unreadFormat() : QSettings::defaultFormat());
}

std::vector<std::filesystem::path> recentLeagues() {
    std::vector<std::filesystem::path> folders;
    for (const QString& folder : settings().value(kRecentLeaguesKey).toStringList()) {
        folders.push_back(toPath(folder));
    }
    return newestRecentLeagues(std::move(folders));
}

void storeRecentLeagues(const std::vector<std::filesystem::path>& folders) {
    QStringList texts;
    for (const std::filesystem::path& folder : folders) {
        texts.append(fromPath(folder));
    }
    settings().setValue(kRecentLeaguesKey, texts);
}

FolderChooser dialogFolderChooser(QWidget* owner) {
    // The chooser captures the owner pointer, so the owner must outlive every call of it.
    return [owner](const std::filesystem::path& start) -> std::optional<std::filesystem::path> {
        // When the chooser returns, after the dialog has closed, focus goes back to the owner's
        // window.
        const FocusReturn focus(owner);
        const QString chosen = QFileDialog::getExistingDirectory(
            owner, QObject::tr("Open league folder"), fromPath(start));
        // A cancelled dialog gives an empty string, which becomes nullopt.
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
    // The demo league lives under the application's writable data location.
    return toPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) /
           "demo-league";
}

std::filesystem::path homeFolder() {
    return toPath(QDir::homePath());
}

}  // namespace mur::ui
