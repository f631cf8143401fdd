#include <windows.h>

#include <fstream>
#include <string>

#include "support/SystemSupport.h"

namespace mur::test {

// Asked of the file system itself: a read-only file that opens for writing all the same.
bool runningAsRoot() {
    static const bool root = [] {
        const auto probe = std::filesystem::temp_directory_path() /
                           ("mur-test-probe-" + std::to_string(GetCurrentProcessId()));
        std::ofstream(probe) << "probe";
        std::filesystem::permissions(probe, std::filesystem::perms::owner_read);
        const bool written = static_cast<bool>(std::ofstream(probe, std::ios::app));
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

}  // namespace mur::test
