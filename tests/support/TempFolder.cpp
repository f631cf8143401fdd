/*
 * Gives each test its own folder under the system temporary folder, with helpers that read and
 * write files in it by UTF-8 name and list what it holds. The destructor gives the owner back full
 * rights on everything inside before removing the tree, so read-only files left by a test do not
 * block the removal. names and temporaryCopiesOf build on contents.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "doubles/DiskBytes.h"
#include "league/PathText.h"

namespace mur::test {

TempFolder::TempFolder() {
    // A name nobody else has, made by this program alone: create_directory fails on one that
    // is there already.
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // Up to 100 random names are tried; create_directory returns false on a name that already
    // exists and on any other failure, and either way the next name is tried. After 100 failures
    // the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder = base / ("mur-test-" + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) {
            path_ = folder;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // Errors from listing, changing rights and removing are put into `ignored` and are not
    // reported.
    std::error_code ignored;
    // Tests make files read-only; give the owner write access back so that all can go.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // The removal comes after the rights are added back, because entries cannot be removed from a
    // folder that lacks write permission.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::operator/(const std::string& name) const {
    return path_ / pathFromUtf8(name);
}

void TempFolder::write(const std::string& name, const Bytes& data) const {
    build::writeBytes(*this / name, data);
}

void TempFolder::write(const std::string& name, const std::string& text) const {
    write(name, Bytes(text.begin(), text.end()));
}

Bytes TempFolder::read(const std::string& name) const {
    // A missing file gives empty Bytes rather than an error, because the stream simply reads
    // nothing.
    std::ifstream in(*this / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TempFolder::temporaryCopiesOf(const std::string& name) const {
    std::vector<std::string> copies;
    for (const std::string& found : names()) {
        // Every entry, folders included, is checked against `name` with isTemporaryNameOf.
        if (isTemporaryNameOf(pathFromUtf8(found), pathFromUtf8(name))) {
            copies.push_back(found);
        }
    }
    return copies;
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> names;
    // std::map keeps its keys sorted, so the names come out in byte order.
    for (const auto& [name, bytes] : contents()) {
        names.push_back(name);
    }
    return names;
}

bool TempFolder::tellsCaseApart() const {
    // Writes "case probe" and then looks for "CASE PROBE": if that name also exists, the folder
    // ignores case. The probe is removed in either case.
    write("case probe", std::string());
    const bool apart = !std::filesystem::exists(*this / "CASE PROBE");
    std::filesystem::remove(*this / "case probe");
    return apart;
}

std::map<std::string, Bytes> TempFolder::contents() const {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        const std::string name = utf8Text(entry.path().filename());
        // Entries that are not regular files get empty Bytes, so their bytes alone cannot tell
        // them from empty files.
        files[name] = entry.is_regular_file() ? read(name) : Bytes{};
    }
    return files;
}

}  // namespace mur::test
