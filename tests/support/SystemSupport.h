#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace mur::test {

// What the tests make of the operating system beyond the standard library; one file per system
// (support/posix, support/windows). Each tells whether the system has the thing at all, so that
// a test can say why it skips a case.

// Whether the tests run as a user whom permissions do not stop: root on Linux, and Wine started
// by root, where Windows' read-only files are written all the same.
bool runningAsRoot();

// Makes a named pipe at `path`; false where pipes do not live in folders (Windows).
bool makePipe(const std::filesystem::path& path);

// Makes `link` a symbolic link to `target`; false where the system or the user may not make one.
bool makeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link);

// Whether another program may rename a file over one that this program has open; Windows
// refuses that.
bool replacesOpenFiles();

// Gives `path` to a user other than the one the tests run as, where the tests may (root on
// Linux); does nothing elsewhere.
void giveToAnotherUser(const std::filesystem::path& path);

// Sets the last write of the file `path` to `nanoseconds` after the second `second` since
// 1970-01-01 UTC (Windows keeps it in steps of 100 nanoseconds); throws when it cannot.
void setLastWrite(const std::filesystem::path& path, std::int64_t second,
                  std::uint32_t nanoseconds);

// What another program that opens a file lets every other program do with it meanwhile, in
// Windows' terms; Linux lets every program do everything.
enum class Sharing { Nothing, Read, ReadWrite, Everything };

// An existing file that another program, the simulator or an editor, holds open for reading
// and writing; closed when the object goes.
class OtherProgramFile {
public:
    virtual ~OtherProgramFile() = default;
    virtual bool write(std::uint64_t offset, const std::string& text) = 0;
};

// Opens `path` as another program that shares it as `sharing` says; nothing when the system
// refuses.
std::unique_ptr<OtherProgramFile> openAsOtherProgram(const std::filesystem::path& path,
                                                     Sharing sharing);

// The folder of the running program: a test's, with the programs the tests start beside it.
std::filesystem::path testProgramFolder();

// A second MUR-GM on the league in a folder: the program lock_holder beside the tests, which
// takes the league's lock, says what came of it and keeps the lock until it is told to end.
class LockHolder {
public:
    // Ends the program at once when it still runs.
    virtual ~LockHolder() = default;
    // Its first line: "held", or why it does not hold the lock.
    virtual const std::string& said() const = 0;
    // Tells it to let go of the league and waits until it has ended.
    virtual void finish() = 0;
    // Ends it at once, as a crash would: it lets go of nothing itself.
    virtual void kill() = 0;
};

std::unique_ptr<LockHolder> startLockHolder(const std::filesystem::path& folder);

// The folder `relative` below the home folder `home` as a manager of this system reads it:
// "~/leagues" on Linux, the whole path "C:\Users\gm\leagues" on Windows.
std::string shownBelowHome(const std::filesystem::path& home,
                           const std::filesystem::path& relative);

}  // namespace mur::test
