// What only Windows does to MUR-GM's files: another program may open a file without sharing
// it, and a name such as NUL or CON leads to a device in whatever folder it stands.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "WindowsErrors.h"
#include "league/FileSystem.h"
#include "league/LeagueLock.h"
#include "lines/LineFileActions.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "support/GameFixture.h"
#include "support/RecordingPrompt.h"
#include "support/SystemSupport.h"
#include "support/TransferFixture.h"
#include "support/windows/FileHolder.h"

namespace mur {
namespace {

namespace fs = std::filesystem;

const std::string kSharingViolation = windowsErrorText(ERROR_SHARING_VIOLATION);

// What follows Windows' words when another program keeps a file open that MUR-GM needs. It names
// no program, since Wine's Restart Manager tells none (see the last test).
std::string heldBy(const std::string& name) {
    return "another program has " + name +
           " open, such as the simulator, an editor or a backup or sync tool: close the file "
           "there and try again";
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Wine (8.0) renames without POSIX semantics, the way of Windows before 10 and of FAT drives:
// it replaces no file that another program has open, even one that shares deleting.
bool underWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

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
        EXPECT_EQ(opened.error(),
                  "cannot open mur1.mur: " + kSharingViolation + "; " + heldBy("mur1.mur"));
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
                                           ": " + kSharingViolation + "; " + heldBy(held) + ")."});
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
                                   kSharingViolation + "; " + heldBy("Lakeside.lns") +
                                   "). Any earlier line file is as it was."});
    EXPECT_EQ(game.league.folder.contents(), before);
}

// A save waits a while for another program that holds the file, such as a virus scanner that
// lets go soon; one that holds on fails the save, which keeps the old file and removes its copy.
// A program that shares nothing is in the way of the check that the file may be written, one
// that shares reading and writing is in the way of the rename alone.
TEST(WindowsFiles, aSaveWaitsForAnotherProgramThatHoldsTheFileAndSaysSoWhenItKeepsIt) {
    struct Case {
        test::Sharing sharing;
        std::optional<unsigned> letsGoAfter;  // milliseconds; nothing: until the save is over
        bool saved;
    };
    // Where Windows renames with POSIX semantics, the file goes over to the new one while a
    // program that shares deleting still has the old one open.
    const std::vector<Case> cases = {
        {test::Sharing::Nothing, 300, true},    {test::Sharing::Nothing, {}, false},
        {test::Sharing::ReadWrite, 300, true},  {test::Sharing::ReadWrite, {}, false},
        {test::Sharing::Everything, 300, true}, {test::Sharing::Everything, {}, !underWine()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.sharing)) + " letting go after " +
                     std::to_string(c.letsGoAfter.value_or(0)));
        test::TempFolder folder;
        folder.write("Lakeside.lns", std::string("the earlier file"));
        const auto holder =
            test::startFileHolder(folder / "Lakeside.lns", c.sharing, c.letsGoAfter);
        ASSERT_EQ(holder->said(), "held");

        const Result<void> saved =
            saveFileAtomically(realFileSystem(), folder / "Lakeside.lns", bytesOf("the new file"));
        holder->finish();

        EXPECT_EQ(static_cast<bool>(saved), c.saved) << (saved ? "" : saved.error());
        if (!saved) {
            EXPECT_EQ(saved.kind(), FailureKind::NoAccess);
            EXPECT_TRUE(saved.error().starts_with("cannot "));
            EXPECT_TRUE(saved.error().ends_with("; " + heldBy("Lakeside.lns"))) << saved.error();
        }
        EXPECT_EQ(folder.read("Lakeside.lns"),
                  bytesOf(c.saved ? "the new file" : "the earlier file"));
        EXPECT_TRUE(folder.temporaryCopiesOf("Lakeside.lns").empty());
    }
}

// The simulator may open a league file without sharing writing for a moment; the move waits
// for it, and is done once it lets go.
TEST(WindowsFiles, aMoveWaitsForAnotherProgramThatOpenedALeagueFileWithoutSharingWriting) {
    test::NorthfieldTransfer scene;
    scene.open();
    const auto before = scene.league->folder.contents();
    const auto holder =
        test::startFileHolder(scene.league->folder / "mur2.mur", test::Sharing::Read, 300);
    ASSERT_EQ(holder->said(), "held");

    scene.click(TransferKind::SendDown, 2);
    holder->finish();

    EXPECT_TRUE(scene.prompt.messages.empty()) << scene.prompt.messages.front();
    EXPECT_EQ(scene.session->roster.moves.entries.size(), 1u);
    EXPECT_NE(scene.league->folder.read("mur2.mur"), before.at("mur2.mur"));
}

// The lock file: a program that shares it with nobody is waited for, and named as the reason
// when it holds on; one that only keeps it from being deleted lets MUR-GM lock it all the same.
TEST(WindowsFiles, theLockWaitsForAnotherProgramThatHoldsTheLockFile) {
    struct Case {
        test::Sharing sharing;
        std::optional<unsigned> letsGoAfter;
        bool locked;
    };
    const std::vector<Case> cases = {
        {test::Sharing::Nothing, 300, true},
        {test::Sharing::Nothing, {}, false},
        {test::Sharing::ReadWrite, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.sharing)) + " letting go after " +
                     std::to_string(c.letsGoAfter.value_or(0)));
        test::TempFolder folder;
        folder.write(kLeagueLockName, std::string());
        const auto holder =
            test::startFileHolder(folder / kLeagueLockName, c.sharing, c.letsGoAfter);
        ASSERT_EQ(holder->said(), "held");

        const LeagueLock lock = LeagueLock::take(realFileSystem(), folder.path());

        EXPECT_EQ(lock.held(), c.locked) << lock.refusal();
        if (!c.locked) {
            EXPECT_EQ(lock.refusal(), std::string("MUR-GM cannot lock this league (") +
                                          kLeagueLockName + ": " + kSharingViolation + "; " +
                                          heldBy(kLeagueLockName) +
                                          "), so it only reads it: moves and line files are "
                                          "not written.");
        }
    }
}

// Where the Restart Manager tells which programs hold the file, the sentence names them; Wine's
// answers every question with an empty list, and the sentence then names none.
TEST(WindowsFiles, theSentenceNamesTheProgramsThatHoldTheFileWhereWindowsTellsThem) {
    test::TempFolder folder;
    folder.write("mur1.mur", std::string("pro league"));
    const auto holder = test::startFileHolder(folder / "mur1.mur", test::Sharing::Nothing);
    ASSERT_EQ(holder->said(), "held");

    const std::vector<std::string> programs = programsHolding(folder / "mur1.mur");
    holder->finish();

    if (underWine()) {
        EXPECT_TRUE(programs.empty());
    } else {
        ASSERT_EQ(programs.size(), 1u);
        EXPECT_NE(programs.front().find("file_holder"), std::string::npos) << programs.front();
    }
    const fs::path file = folder / "mur1.mur";
    EXPECT_EQ(heldByAnotherProgram(file, {}), heldBy("mur1.mur"));
    EXPECT_EQ(heldByAnotherProgram(file, {"Notepad"}),
              "another program, Notepad, has mur1.mur open: close the file there and try again");
    EXPECT_EQ(heldByAnotherProgram(file, {"Notepad", "OneDrive", "MUR Simulator"}),
              "other programs, Notepad, OneDrive and MUR Simulator, have mur1.mur open: close "
              "the file there and try again");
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
