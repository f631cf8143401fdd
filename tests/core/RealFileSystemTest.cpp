// The operating system's own files, as MUR-GM meets them beside the simulator: which names and
// handles lead to one file, what another program may do with a league file MUR-GM has open, and
// which files a save leaves as they were.
#include "league/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ReadOnly.h"
#include "support/SystemSupport.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

namespace fs = std::filesystem;

FileStatus statusOf(const fs::path& path) {
    const auto found = lookAt(realFileSystem(), path);
    EXPECT_TRUE(found) << found.error();
    return found ? *found : FileStatus{};
}

// Asked through an open handle, as the league file store asks before it writes.
FileStatus openStatusOf(const fs::path& path) {
    const auto opened = openRegularFile(realFileSystem(), path, FileSystem::Mode::Read);
    EXPECT_TRUE(opened) << opened.error();
    return opened ? opened->status : FileStatus{};
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Two files of one folder lie on one drive, so only their index there tells them apart.
TEST(RealFileSystem, namesAndHandlesLeadToTheSameFileOnlyWhenItIsOne) {
    test::TempFolder folder;
    folder.write("mur1.mur", std::string("pro"));
    folder.write("mur2.mur", std::string("farm"));
    fs::create_hard_link(folder / "mur1.mur", folder / "pro.link");
    fs::create_directory(folder / "saves");
    folder.write("new.mur", std::string("pro"));
    struct Case {
        const char* what;
        std::function<FileStatus()> first;
        std::function<FileStatus()> second;
        bool same;
    };
    const auto named = [&folder](const char* name) {
        return [&folder, name] { return statusOf(folder / name); };
    };
    const auto opened = [&folder](const char* name) {
        return [&folder, name] { return openStatusOf(folder / name); };
    };
    const std::vector<Case> cases = {
        {"two files of one folder", named("mur1.mur"), named("mur2.mur"), false},
        {"two files, each through an open handle", opened("mur1.mur"), opened("mur2.mur"), false},
        {"one file by its name and through a handle", named("mur1.mur"), opened("mur1.mur"), true},
        {"one file by two names", named("mur1.mur"), named("pro.link"), true},
        {"a file and a copy renamed over it", named("mur1.mur"),
         [&folder] {
             fs::rename(folder / "new.mur", folder / "mur1.mur");
             return statusOf(folder / "mur1.mur");
         },
         false},
        {"a folder and itself", named("saves"), named("saves"), false},
        {"a missing name and itself", named("gone.mur"), named("gone.mur"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileStatus first = c.first();
        const FileStatus second = c.second();
        EXPECT_EQ(sameFile(first, second), c.same);
        EXPECT_EQ(sameFile(second, first), c.same);
    }
}

// The simulator may rewrite a file at the same size within one second of MUR-GM's last read;
// only the part of the second tells the two writes apart.
TEST(RealFileSystem, aStatusGivesTheLastWriteToTheSubSecond) {
    test::TempFolder folder;
    folder.write("mur3.mur", std::string("statistics"));
    // 12 Dec 2026, 20:14:05 UTC, a quarter and then three quarters of a second into it: both
    // whole multiples of Windows' 100-nanosecond steps.
    constexpr std::int64_t kSecond = 1'797'106'445;
    for (const std::uint32_t part : {250'000'000u, 750'000'000u}) {
        SCOPED_TRACE(part);
        test::setLastWrite(folder / "mur3.mur", kSecond, part);
        for (const FileStatus& status :
             {statusOf(folder / "mur3.mur"), openStatusOf(folder / "mur3.mur")}) {
            EXPECT_EQ(status.modified, kSecond);
            EXPECT_EQ(status.modifiedNanoseconds, part);
        }
    }
}

// The simulator opens the league files while MUR-GM has them open, and what it writes is what
// MUR-GM reads next.
TEST(RealFileSystem, anotherProgramOpensAndWritesALeagueFileMurGmHasOpen) {
    test::TempFolder folder;
    folder.write("mur1.mur", std::string("pro league"));
    for (const auto sharing : {test::Sharing::ReadWrite, test::Sharing::Everything}) {
        SCOPED_TRACE(static_cast<int>(sharing));
        auto mine =
            openRegularFile(realFileSystem(), folder / "mur1.mur", FileSystem::Mode::ReadWrite);
        ASSERT_TRUE(mine) << mine.error();

        const auto other = test::openAsOtherProgram(folder / "mur1.mur", sharing);

        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->write(0, "sim"));
        Bytes read(3);
        ASSERT_TRUE(realFileSystem().read(mine->handle.get(), 0, read));
        EXPECT_EQ(read, bytesOf("sim"));
        ASSERT_TRUE(realFileSystem().write(mine->handle.get(), 4, bytesOf("GM")));
    }
    EXPECT_EQ(folder.read("mur1.mur"), bytesOf("sim GMague"));
}

// A save replaces the old file whole or leaves it as it was, and leaves no temporary file.
TEST(RealFileSystem, aSaveKeepsAReadOnlyFileAndOneItCannotReplaceWhileAnotherProgramHasItOpen) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>(const fs::path&)> obstruct;  // until the save ends
        bool replaced;
        const char* leftOutBecause = nullptr;  // the case means nothing on this system
    };
    const std::vector<Case> cases = {
        {"a plain file", [](const fs::path&) { return nullptr; }, true},
        {"a read-only file",
         [](const fs::path& path) { return std::make_shared<test::ReadOnly>(path); }, false,
         test::runningAsRoot() ? "permissions do not stop this user" : nullptr},
        {"a file another program has open, sharing everything",
         [](const fs::path& path) {
             auto other = test::openAsOtherProgram(path, test::Sharing::Everything);
             EXPECT_NE(other, nullptr);
             return std::shared_ptr<void>(std::move(other));
         },
         test::replacesOpenFiles()},
    };
    std::string leftOut;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.leftOutBecause != nullptr) {
            leftOut += std::string(c.what) + ": " + c.leftOutBecause + "; ";
            continue;
        }
        test::TempFolder folder;
        folder.write("Lakeside.lns", std::string("the earlier file"));
        Result<void> saved;
        {
            const std::shared_ptr<void> obstacle = c.obstruct(folder / "Lakeside.lns");
            saved = saveFileAtomically(realFileSystem(), folder / "Lakeside.lns",
                                       bytesOf("the new file"));
        }

        EXPECT_EQ(static_cast<bool>(saved), c.replaced);
        if (!saved) {
            EXPECT_NE(saved.error().find("Lakeside.lns"), std::string::npos) << saved.error();
        }
        EXPECT_EQ(folder.read("Lakeside.lns"),
                  bytesOf(c.replaced ? "the new file" : "the earlier file"));
        EXPECT_FALSE(fs::exists(folder / "Lakeside.lns.tmp"));
    }
    if (!leftOut.empty()) {
        GTEST_SKIP() << "left out: " << leftOut;
    }
}

}  // namespace
}  // namespace mur
