// The operating system's own files, as MUR-GM meets them beside the simulator: which names and
// handles lead to one file, what another program may do with a league file MUR-GM has open,
// which files a save leaves as they were, and what kind of failure each obstacle is.
#include "league/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/FaultyFileSystem.h"
#include "support/ReadOnly.h"
#include "support/SystemSupport.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

namespace fs = std::filesystem;

FileStatus statusOf(const fs::path& path) {
    const auto found = realFileSystem().status(path);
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

// Runs `check` on each case in a trace of its own, but for the cases that mean nothing on this
// system, which the test then names as it skips.
template <class Case>
void checkEachCase(const std::vector<Case>& cases, const std::function<void(const Case&)>& check) {
    std::string leftOut;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.leftOutBecause != nullptr) {
            leftOut += std::string(c.what) + ": " + c.leftOutBecause + "; ";
            continue;
        }
        check(c);
    }
    if (!leftOut.empty()) {
        GTEST_SKIP() << "left out: " << leftOut;
    }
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
    checkEachCase<Case>(cases, [](const Case& c) {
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
        EXPECT_TRUE(folder.temporaryCopiesOf("Lakeside.lns").empty());
    });
}

// A rename that replaced the file but could not push it to the disk (Windows flushes the
// renamed file) leaves no copy behind: the save says the change may not last, and nothing else.
TEST(RealFileSystem, aSaveWhoseRenameWasNotFlushedSaysOnlyThatTheChangeMayNotLast) {
    struct UnflushedRename final : test::FaultyFileSystem {
        Result<void> rename(const fs::path& from, const fs::path& to) override {
            if (Result<void> renamed = FaultyFileSystem::rename(from, to); !renamed) {
                return renamed;
            }
            return fail(FailureKind::NotLasting, "Lakeside.lns was replaced, but may not last");
        }
    };
    test::TempFolder folder;
    folder.write("Lakeside.lns", std::string("the earlier file"));
    UnflushedRename fs;

    const Result<void> saved =
        saveFileAtomically(fs, folder / "Lakeside.lns", bytesOf("the new file"));

    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.kind(), FailureKind::NotLasting);
    EXPECT_EQ(saved.error(), "Lakeside.lns was replaced, but may not last");
    EXPECT_EQ(folder.read("Lakeside.lns"), bytesOf("the new file"));
    EXPECT_TRUE(folder.temporaryCopiesOf("Lakeside.lns").empty());
}

// Callers act on the kind of a failure, never on its words; the words of the system differ
// between Linux and Windows, so only the start of such a sentence is checked.
TEST(RealFileSystem, aFailureCarriesItsKindBesideItsSentence) {
    test::TempFolder folder;
    folder.write("small.mur", std::string("12345"));
    fs::create_directory(folder / "saves");
    test::FaultyFileSystem faulty;
    struct Case {
        const char* what;
        std::function<Result<void>()> act;
        FailureKind kind;
        std::string sentence;  // the whole sentence, or its start when it ends in the system's
        bool systemWords = false;
        const char* leftOutBecause = nullptr;
    };
    const auto read = [&folder](const char* name, std::uint64_t largest) {
        return [&folder, name, largest]() -> Result<void> {
            if (auto bytes = readWholeFile(realFileSystem(), folder / name, largest); !bytes) {
                return bytes.failure();
            }
            return {};
        };
    };
    const auto faultAt = [&faulty](int k, std::function<Result<void>()> act) {
        return [&faulty, k, act] {
            faulty.failAt(k, test::FaultyFileSystem::Fault::Once);
            return act();
        };
    };
    const auto save = [&folder, &faulty] {
        return saveFileAtomically(faulty, folder / "season.csv", Bytes{'n', 'e', 'w'});
    };
    const std::vector<Case> cases = {
        {"a missing file", read("gone.lns", 100), FailureKind::Missing, "gone.lns is missing"},
        {"a missing file, opened",
         [&folder]() -> Result<void> {
             return openFile(realFileSystem(), folder / "gone.lns", FileSystem::Mode::Read)
                 .failure();
         },
         FailureKind::Missing, "cannot open gone.lns: ", true},
        {"a folder", read("saves", 100), FailureKind::NotRegular, "saves is a folder, not a file"},
        {"a file larger than is read whole", read("small.mur", 4), FailureKind::TooLarge,
         "small.mur is too large: 5 bytes, at most 4 are read"},
        {"a range beyond the end",
         [&folder]() -> Result<void> {
             return readFileRange(realFileSystem(), folder / "small.mur", 2, 4).failure();
         },
         FailureKind::TooShort, "small.mur is too short: 5 bytes, 6 are needed"},
        {"a new file whose name is taken",
         [&folder] { return writeNewFile(realFileSystem(), folder / "small.mur", Bytes{1}); },
         FailureKind::Exists, "cannot open small.mur: ", true},
        {"a read-only file opened for writing",
         [&folder]() -> Result<void> {
             const test::ReadOnly readOnly(folder / "small.mur");
             return openRegularFile(realFileSystem(), folder / "small.mur",
                                    FileSystem::Mode::ReadWrite)
                 .failure();
         },
         FailureKind::NoAccess, "cannot open small.mur: ", true,
         test::runningAsRoot() ? "permissions do not stop this user" : nullptr},
        {"a read that fails",
         faultAt(2,
                 [&folder, &faulty]() -> Result<void> {
                     return readWholeFile(faulty, folder / "small.mur", 100).failure();
                 }),
         FailureKind::Io, "small.mur: injected fault"},
        {"a save whose rename fails", faultAt(4, save), FailureKind::Io, "injected fault"},
        {"a save whose folder flush fails", faultAt(5, save), FailureKind::NotLasting,
         "season.csv was replaced, but its folder could not be flushed to the disk, so the "
         "change may not last (injected fault)"},
    };
    checkEachCase<Case>(cases, [](const Case& c) {
        const Result<void> result = c.act();
        ASSERT_FALSE(result);
        EXPECT_EQ(result.kind(), c.kind);
        EXPECT_EQ(c.systemWords ? result.error().substr(0, c.sentence.size()) : result.error(),
                  c.sentence);
    });
    // The one failed save that replaced the file is the one whose folder flush failed.
    EXPECT_EQ(folder.read("season.csv"), (Bytes{'n', 'e', 'w'}));
}

}  // namespace
}  // namespace mur
