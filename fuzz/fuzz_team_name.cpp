// A team name from a league file must never become anything but a plain file name in the
// league folder.
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "lines/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const auto fileName = mur::lineFileName(name);
    if (!fileName) {
        return 0;
    }
    const std::filesystem::path folder = "league";
    const std::filesystem::path path = folder / *fileName;
    mur::fuzz::require(*fileName == name + ".lns");
    mur::fuzz::require(path.parent_path() == folder);
    mur::fuzz::require(path.filename() == *fileName);
    mur::fuzz::require(fileName->find_first_of(std::string("/\\\0", 3)) == std::string::npos);
    // Windows would drop a space or a dot at the end and write another file.
    mur::fuzz::require(fileName->back() != ' ' && fileName->back() != '.');
    return 0;
}
