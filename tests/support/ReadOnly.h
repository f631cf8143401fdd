#pragma once

#include <filesystem>
#include <utility>

namespace mur::test {

// Makes a file or folder read-only on the disk (on Windows: its read-only attribute), and gives
// it back its rights when it goes so that the temporary folder can be removed.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path path) : path_(std::move(path)) {
        using std::filesystem::perms;
        std::filesystem::permissions(path_,
                                     perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
    ~ReadOnly() {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace mur::test
