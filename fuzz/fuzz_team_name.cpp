// A team name from a league file must never become anything but a plain file name in the
// league folder.
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "league/FileNames.h"
#include "lines/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const auto fileName = mur::lineFileName(mur::LeagueText(name));
    if (!fileName) {
        return 0;
    }
    const std::string& bytes = fileName->bytes();
    const std::filesystem::path folder = "league";
    const std::filesystem::path path = folder / mur::pathFromLeagueName(*fileName);
    mur::fuzz::require(bytes == name + ".lns");
    mur::fuzz::require(path.parent_path() == folder);
    mur::fuzz::require(path.filename() == mur::pathFromLeagueName(*fileName));
    mur::fuzz::require(bytes.find_first_of(std::string("/\\\0", 3)) == std::string::npos);
    // Windows would drop a space or a dot at the end and write another file.
    mur::fuzz::require(bytes.back() != ' ' && bytes.back() != '.');
    return 0;
}
