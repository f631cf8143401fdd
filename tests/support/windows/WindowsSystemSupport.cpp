/*
 * Gives the test helpers their Windows answers, where file sharing is enforced. A file opened as
 * another program gets one of the share modes in kShareModes, and HolderProgram runs lock_holder
 * or file_holder from the test folder with inherited pipes as its standard handles, writes all its
 * input lines at once and keeps its first answer line. finish closes the child's input and waits;
 * kill terminates the child first. Symbolic links must say at creation whether they point to a
 * folder, FIFOs cannot be made in a folder, and ownership is not given away here.
 */
#include <windows.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "league/PathText.h"
#include "support/SystemSupport.h"
#include "support/windows/FileHolder.h"

namespace mur::test {

// Asked of the file system itself: a read-only file that opens for writing all the same.
bool runningAsRoot() {
    // Computed once per process and cached; the probe name carries the process id so that test
    // processes running at once never touch each other's probe.
    static const bool root = [] {
        const auto probe = std::filesystem::temp_directory_path() /
                           ("mur-test-probe-" + std::to_string(GetCurrentProcessId()));
        std::ofstream(probe) << "probe";
        // With owner_read alone Windows sets the read-only attribute; if the append open below
        // still succeeds, the account writes past it.
        std::filesystem::permissions(probe, std::filesystem::perms::owner_read);
        const bool written = static_cast<bool>(std::ofstream(probe, std::ios::app));
        // The attribute is lifted again so that remove can delete the probe.
        std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
        std::filesystem::remove(probe);
        return written;
    }();
    return root;
}

// Windows keeps its named pipes in a namespace of their own, never in a folder.
bool makePipe(const std::filesystem::path&) {
    return false;
}

// Making one needs a privilege or the developer mode, which a test cannot count on.
bool makeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code error;
    // The target is resolved from the link's folder, as the link itself will resolve it; an
    // absolute target replaces the left side of operator/. Windows fixes at creation whether a
    // link is a directory link, hence the two calls.
    if (std::filesystem::is_directory(link.parent_path() / target)) {
        std::filesystem::create_directory_symlink(target, link, error);
    } else {
        std::filesystem::create_symlink(target, link, error);
    }
    return !error;
}

bool replacesOpenFiles() {
    return false;
}

void giveToAnotherUser(const std::filesystem::path&) {}

void setLastWrite(const std::filesystem::path& path, std::int64_t second,
                  std::uint32_t nanoseconds) {
    // A FILETIME counts 100-nanosecond steps from 1601-01-01 UTC, 11644473600 seconds before
    // 1970.
    const auto steps =
        static_cast<std::uint64_t>(second + 11'644'473'600) * 10'000'000 + nanoseconds / 100;
    // Example: second 0 and nanoseconds 250 give 116444736000000002 steps, whose low and high 32
    // bits fill the two halves of the FILETIME.
    const FILETIME written{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
    // FILE_WRITE_ATTRIBUTES is the access SetFileTime needs; FILE_SHARE_READ lets readers keep the
    // file open meanwhile.
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    // The two nullptr arguments leave the creation and access times as they are.
    const bool set = file != INVALID_HANDLE_VALUE && SetFileTime(file, nullptr, nullptr, &written);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    // The handle is already closed when this throws.
    if (!set) {
        throw std::runtime_error("cannot set the last write of " + utf8Text(path));
    }
}

std::filesystem::path testProgramFolder() {
    std::wstring name(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the count of characters it wrote, so the resize trims the unused
    // tail.
    name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return std::filesystem::path(name).parent_path();
}

namespace {

// Both tables are indexed by the Sharing value cast to int, so their order must follow the
// enumerators; each step shares one more kind of access.
constexpr DWORD kShareModes[] = {0, FILE_SHARE_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE};
// The same, in the words of file_holder's input.
constexpr const char* kShareWords[] = {"nothing", "read", "readwrite", "everything"};

class WindowsOtherProgramFile final : public OtherProgramFile {
public:
    explicit WindowsOtherProgramFile(HANDLE file) : file_(file) {}
    ~WindowsOtherProgramFile() override { CloseHandle(file_); }
    WindowsOtherProgramFile(const WindowsOtherProgramFile&) = delete;
    WindowsOtherProgramFile& operator=(const WindowsOtherProgramFile&) = delete;

    bool write(std::uint64_t offset, const std::string& text) override {
        OVERLAPPED at{};
        // The 64-bit offset is split into its low and high halves; on a handle opened without
        // FILE_FLAG_OVERLAPPED, WriteFile still writes at that offset and returns when done.
        at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD put = 0;
        // A short write is reported as failure.
        return WriteFile(file_, text.data(), static_cast<DWORD>(text.size()), &put, &at) &&
               put == text.size();
    }

private:
    HANDLE file_;
};

// A pipe whose one end the child inherits.
struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

Pipe inheritedPipe(bool childReads) {
    // Both ends start inheritable, then the parent's end is barred so the child inherits only its
    // own; a child holding the parent's write end would keep the pipe open and the parent would
    // never read end of file.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Pipe pipe;
    if (!CreatePipe(&pipe.read, &pipe.write, &inherited, 0)) {
        throw std::runtime_error("cannot make a pipe for a test program");
    }
    // With childReads true the child gets the read end and the write end stays with the parent;
    // with false, the reverse.
    SetHandleInformation(childReads ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

// A test program beside the tests (lock_holder, file_holder) that takes `lines` as its input, says
// a line and holds what it took until it is told to end.
class HolderProgram final : public LockHolder {
public:
    HolderProgram(const char* program, const std::string& lines) {
        const Pipe input = inheritedPipe(true);
        const Pipe output = inheritedPipe(false);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input.read;
        startup.hStdOutput = output.write;
        // Standard error shares the output pipe, so an error text the child prints before its
        // first line becomes said().
        startup.hStdError = output.write;
        // Quoted so a folder with spaces stays one program name; CreateProcessW may write into its
        // command line, hence a mutable string.
        std::wstring commandLine = L"\"" + (testProgramFolder() / program).wstring() + L"\"";
        // bInheritHandles TRUE is what passes the pipe ends named in startup to the child.
        const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                            nullptr, nullptr, &startup, &process_);
        // The parent drops the child's ends so that each side reads end of file when the other
        // closes.
        CloseHandle(input.read);
        CloseHandle(output.write);
        toChild_ = input.write;
        fromChild_ = output.read;
        if (!started) {
            throw std::runtime_error(std::string("cannot start ") + program);
        }
        // The thread handle is not used, so it is closed at once.
        CloseHandle(process_.hThread);
        DWORD sent = 0;
        // All input lines are written in one call; readLine then blocks until the first answer
        // line.
        WriteFile(toChild_, lines.data(), static_cast<DWORD>(lines.size()), &sent, nullptr);
        said_ = readLine();
    }
    ~HolderProgram() override {
        kill();
        CloseHandle(fromChild_);
    }
    HolderProgram(const HolderProgram&) = delete;
    HolderProgram& operator=(const HolderProgram&) = delete;

    const std::string& said() const override { return said_; }

    void finish() override { end(false); }
    void kill() override { end(true); }

private:
    // Its C runtime ends the line with a carriage return, which is no part of it.
    std::string readLine() const {
        std::string line;
        char c = 0;
        DWORD got = 0;
        // Stops at the newline, at end of file or on a failed read. Example: "held\r\n" gives
        // "held".
        while (ReadFile(fromChild_, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
            if (c != '\r') {
                line += c;
            }
        }
        return line;
    }

    // Closing its input ends it as well: that is its signal to let go.
    void end(bool atOnce) {
        // A cleared hProcess makes a second finish or kill, and the destructor's kill after
        // either, do nothing.
        if (process_.hProcess == nullptr) {
            return;
        }
        if (atOnce) {
            // Ends the child at once, with exit code 1, before its input is closed.
            TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(toChild_);
        // finish waits here, with no time limit, until the child lets go on its own.
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hProcess);
        process_.hProcess = nullptr;
    }

    PROCESS_INFORMATION process_{};
    HANDLE toChild_ = nullptr;
    HANDLE fromChild_ = nullptr;
    std::string said_;
};

}  // namespace

std::unique_ptr<OtherProgramFile> openAsOtherProgram(const std::filesystem::path& path,
                                                     Sharing sharing) {
    // nullptr when the open is refused, as when another holder's share mode forbids this access.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    kShareModes[static_cast<int>(sharing)], nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    return std::make_unique<WindowsOtherProgramFile>(file);
}

std::unique_ptr<LockHolder> startLockHolder(const std::filesystem::path& folder) {
    return std::make_unique<HolderProgram>(MUR_LOCK_HOLDER, utf8Text(folder) + "\n");
}

std::unique_ptr<LockHolder> startFileHolder(const std::filesystem::path& path, Sharing sharing,
                                            std::optional<unsigned> milliseconds) {
    // Three input lines: the path, the sharing word, and the milliseconds or an empty line.
    // Example: Sharing value 1 and 200 ms send "<path>\nread\n200\n"; without a time the third
    // line is empty.
    return std::make_unique<HolderProgram>(
        MUR_FILE_HOLDER, utf8Text(path) + "\n" + kShareWords[static_cast<int>(sharing)] + "\n" +
                             (milliseconds ? std::to_string(*milliseconds) : "") + "\n");
}

std::string shownBelowHome(const std::filesystem::path& home,
                           const std::filesystem::path& relative) {
    // make_preferred turns forward slashes into backslashes. Example: home C:\home and relative
    // "leagues/demo" give "C:\home\leagues\demo".
    return utf8Text((home / relative).make_preferred());
}

}  // namespace mur::test
