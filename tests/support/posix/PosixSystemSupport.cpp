/*
 * Gives the test helpers their POSIX answers: file-system probes and changes (FIFOs, symbolic
 * links, ownership, modification times), the folder of the running test binary, and two objects
 * that act as other programs. A file opened as another program is a bare descriptor written with
 * pwrite, and the sharing asked for is ignored. The lock holder spawns lock_holder from the test
 * folder with its stdin and stdout on pipes, sends it a folder as one line and keeps the first
 * line it answers. finish closes the child's input, kill sends SIGKILL first, and both then wait
 * for the child to exit.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "league/PathText.h"
#include "support/SystemSupport.h"

namespace mur::test {

bool runningAsRoot() {
    return ::geteuid() == 0;
}

bool makePipe(const std::filesystem::path& path) {
    // 0644 gives the owner read and write and everyone else read, before the umask; any mkfifo
    // failure, such as a name that already exists, gives false.
    return ::mkfifo(path.c_str(), 0644) == 0;
}

bool makeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code error;
    // The error_code form reports failure through `error` instead of throwing, so a refused link
    // becomes false.
    std::filesystem::create_symlink(target, link, error);
    return !error;
}

bool replacesOpenFiles() {
    return true;
}

void giveToAnotherUser(const std::filesystem::path& path) {
    // Only root may hand a file to another owner; anyone else skips the call and keeps the file,
    // and the chown result is not checked.
    constexpr uid_t kNobody = 65534;
    if (runningAsRoot()) {
        [[maybe_unused]] const int given = ::chown(path.c_str(), kNobody, kNobody);
    }
}

void setLastWrite(const std::filesystem::path& path, std::int64_t second,
                  std::uint32_t nanoseconds) {
    // The last access is left as it is.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {second, nanoseconds}};
    // Flags 0 follow a symbolic link, so the target's time is the one that changes.
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        throw std::runtime_error("cannot set the last write of " + utf8Text(path));
    }
}

std::filesystem::path testProgramFolder() {
    // read_symlink throws std::filesystem::filesystem_error if /proc/self/exe cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

namespace {

// Linux knows no share modes: every program opens every file it may.
class PosixOtherProgramFile final : public OtherProgramFile {
public:
    explicit PosixOtherProgramFile(int handle) : handle_(handle) {}
    ~PosixOtherProgramFile() override { ::close(handle_); }
    PosixOtherProgramFile(const PosixOtherProgramFile&) = delete;
    PosixOtherProgramFile& operator=(const PosixOtherProgramFile&) = delete;

    bool write(std::uint64_t offset, const std::string& text) override {
        // pwrite writes at `offset` without moving the descriptor's position; a short write counts
        // as failure just as an error does.
        return ::pwrite(handle_, text.data(), text.size(), static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(text.size());
    }

private:
    int handle_;
};

class PosixLockHolder final : public LockHolder {
public:
    explicit PosixLockHolder(const std::filesystem::path& folder) {
        int input[2] = {-1, -1};
        int output[2] = {-1, -1};
        // O_CLOEXEC keeps the parent's ends out of the child; the dup2 copies made for its stdin
        // and stdout do not carry the flag, so only those reach it.
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make the pipes of lock_holder");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::string program = (testProgramFolder() / MUR_LOCK_HOLDER).string();
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        const int started =
            ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        // The child's ends were closed just above, so the parent reads end of file once the child
        // exits, and the child reads end of file once toChild_ is closed.
        toChild_ = input[1];
        fromChild_ = output[0];
        if (started != 0) {
            pid_ = -1;
            throw std::runtime_error("cannot start " + program);
        }
        const std::string line = utf8Text(folder) + "\n";
        // The folder goes as one newline-ended line; readLine then blocks until the child answers
        // a line or closes its output.
        [[maybe_unused]] const ssize_t sent = ::write(toChild_, line.data(), line.size());
        said_ = readLine();
    }
    ~PosixLockHolder() override {
        // kill does nothing after finish because endWith clears pid_; fromChild_ is the one
        // descriptor endWith leaves open.
        kill();
        ::close(fromChild_);
    }
    PosixLockHolder(const PosixLockHolder&) = delete;
    PosixLockHolder& operator=(const PosixLockHolder&) = delete;

    const std::string& said() const override { return said_; }

    void finish() override { endWith(0); }
    void kill() override { endWith(SIGKILL); }

private:
    std::string readLine() const {
        std::string line;
        char c = 0;
        // One byte at a time, so nothing past the newline is taken; stops at the newline, at end
        // of file or on an error. Example: the child writes "held\n" and the result is "held".
        while (::read(fromChild_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    // Closing its input ends it as well: that is its signal to let go.
    void endWith(int signal) {
        // pid_ of -1 makes a second finish or kill, and the destructor's kill after either, do
        // nothing.
        if (pid_ < 0) {
            return;
        }
        // Signal 0 means finish: no signal is sent, only the child's input is closed.
        if (signal != 0) {
            ::kill(pid_, signal);
        }
        ::close(toChild_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string said_;
};

}  // namespace

std::unique_ptr<OtherProgramFile> openAsOtherProgram(const std::filesystem::path& path, Sharing) {
    // Sharing is not used; the file is opened read-write and nullptr is returned when open fails.
    const int handle = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (handle < 0) {
        return nullptr;
    }
    return std::make_unique<PosixOtherProgramFile>(handle);
}

std::unique_ptr<LockHolder> startLockHolder(const std::filesystem::path& folder) {
    return std::make_unique<PosixLockHolder>(folder);
}

std::string shownBelowHome(const std::filesystem::path&, const std::filesystem::path& relative) {
    // `home` is not used and the text starts with the tilde. Example: relative "leagues/demo"
    // gives "~/leagues/demo".
    return utf8Text(std::filesystem::path("~") / relative);
}

}  // namespace mur::test
