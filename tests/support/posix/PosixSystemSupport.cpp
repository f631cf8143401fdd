#include <sys/stat.h>
#include <unistd.h>

#include "support/SystemSupport.h"

namespace mur::test {

bool runningAsRoot() {
    return ::geteuid() == 0;
}

bool makePipe(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0644) == 0;
}

bool makeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    return !error;
}

bool replacesOpenFiles() {
    return true;
}

void giveToAnotherUser(const std::filesystem::path& path) {
    constexpr uid_t kNobody = 65534;
    if (runningAsRoot()) {
        [[maybe_unused]] const int given = ::chown(path.c_str(), kNobody, kNobody);
    }
}

}  // namespace mur::test
