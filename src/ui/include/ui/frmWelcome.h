#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <utility>

#include "session/LeagueFolders.h"

namespace mur {
class FileSystem;
class UserPrompt;
}  // namespace mur

namespace mur::ui {

// The welcome window of a start from the desktop that knows no league to open: what a league
// folder is, and the ways on: open one, try the demo league, or quit. It is accepted with the
// folder of a league that opens.
class frmWelcome : public QDialog {
    Q_OBJECT
public:
    // The demo league lies in `demoFolder`.
    frmWelcome(FileSystem& fs, UserPrompt& prompt, std::filesystem::path demoFolder);

    // The league to open, once the window was accepted.
    const std::optional<std::filesystem::path>& league() const { return league_; }
    // How "Open league folder…" asks for the folder: a folder chooser window unless a test
    // answers instead.
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

private:
    void welcomeOpen_click();
    void welcomeDemo_click();
    void openLeague(const std::optional<std::filesystem::path>& folder);

    FileSystem& fs_;
    UserPrompt& prompt_;
    FolderChooser chooseFolder_;
    std::filesystem::path demoFolder_;
    std::optional<std::filesystem::path> league_;
};

}  // namespace mur::ui
