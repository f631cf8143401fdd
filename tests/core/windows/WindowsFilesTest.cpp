// What only Windows does to MUR-GM's files: another program may open a file without sharing
// it, and a name such as NUL or CON leads to a device in whatever folder it stands.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/FileSystem.h"
#include "league/windows/WindowsErrors.h"
#include "lines/LineFileActions.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "support/GameFixture.h"
#include "support/RecordingPrompt.h"
#include "support/SystemSupport.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

namespace fs = std::filesystem;

const std::string kSharingViolation = windowsErrorText(ERROR_SHARING_VIOLATION);

// Holds `path` open as another program that shares it with nobody, until the object goes.
std::unique_ptr<test::OtherProgramFile> heldWithoutSharing(const fs::path& path) {
    auto other = test::openAsOtherProgram(path, test::Sharing::Nothing);
    EXPECT_NE(other, nullptr);
    return other;
}

TEST(WindowsFiles, aFileAnotherProgramSharesWithNobodyIsNotOpenedAndTheMessageSaysWhy) {
    // Windows' words, not a bare number, so that the manager understands them.
    ASSERT_EQ(kSharingViolation.find("Windows error"), std::string::npos) << kSharingViolation;
    test::TempFolder folder;
    folder.write("mur1.mur", std::string("pro league"));
    const auto other = heldWithoutSharing(folder / "mur1.mur");

    for (const auto mode : {FileSystem::Mode::Read, FileSystem::Mode::ReadWrite}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto opened = openRegularFile(realFileSystem(), folder / "mur1.mur", mode);

        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.kind(), FailureKind::NoAccess);
        EXPECT_EQ(opened.error(), "cannot open mur1.mur: " + kSharingViolation);
    }
}

TEST(WindowsFiles, aMoveOnALeagueFileAnotherProgramSharesWithNobodyIsRefusedAndChangesNothing) {
    for (const char* held : {"mur1.mur", "mur2.mur"}) {
        SCOPED_TRACE(held);
        test::NorthfieldTransfer scene;
        scene.open();
        const auto before = scene.league->folder.contents();
        {
            const auto other = heldWithoutSharing(scene.league->folder / held);
            scene.click(TransferKind::SendDown, 2);
        }
        EXPECT_EQ(scene.prompt.messages,
                  std::vector<std::string>{"Nothing was moved: " + std::string(held) +
                                           " cannot be opened for writing (cannot open " + held +
                                           ": " + kSharingViolation + ")."});
        EXPECT_EQ(scene.league->folder.contents(), before);
        EXPECT_TRUE(scene.session->roster.moves.entries.empty());
    }
}

TEST(WindowsFiles, aLineFileAnotherProgramSharesWithNobodyIsNotReplaced) {
    test::CompleteLakesideGame game;
    game.league.folder.write("Lakeside.lns", std::string("the earlier file"));
    Session session = game.sessionOn(realFileSystem());
    test::RecordingPrompt prompt;
    const auto before = game.league.folder.contents();
    {
        const auto other = heldWithoutSharing(game.lineFile());
        writeTeamLineFile(session, prompt);
    }
    EXPECT_EQ(prompt.messages, std::vector<std::string>{
                                   "The line file Lakeside.lns could not be written (cannot open "
                                   "Lakeside.lns: " +
                                   kSharingViolation + "). Any earlier line file is as it was."});
    EXPECT_EQ(game.league.folder.contents(), before);
}

// A line file or export named after a device is renamed before it is made; what is read is
// checked for being a file, so that even a name that slipped through never reads or writes a
// device.
TEST(WindowsFiles, aDeviceNameInTheLeagueFolderIsNeitherReadNorWritten) {
    test::TempFolder folder;
    for (const char* name : {"NUL", "nul.txt", "AUX.mur", "CON", "CONOUT$", "con.lns"}) {
        SCOPED_TRACE(name);
        for (const auto mode : {FileSystem::Mode::Read, FileSystem::Mode::ReadWrite}) {
            const auto opened = openRegularFile(realFileSystem(), folder / name, mode);
            ASSERT_FALSE(opened);
            EXPECT_EQ(opened.kind(), FailureKind::NotRegular);
            EXPECT_EQ(opened.error(), std::string(name) + " is a device, not a file");
        }
        const auto saved = saveFileAtomically(realFileSystem(), folder / name, Bytes{'x'});
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.error(), std::string(name) + " is a device, not a file");
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace mur
