#include "league/PathText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace mur {
namespace {

// A folder named in UTF-8 is made, found and named back with the same characters.
TEST(PathText, folderNamesBeyondAsciiMeanTheSameOnBothSystems) {
    const test::TempFolder parent;
    const std::vector<std::pair<std::string, std::u16string>> names = {
        {"Lig\xC3\xA5", u"Lig\u00E5"},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", u"\u0141\u00F3d\u017A"},
        {"league 2026", u"league 2026"},
    };
    for (const auto& [utf8, characters] : names) {
        SCOPED_TRACE(utf8);
        const std::filesystem::path folder = parent.path() / pathFromUtf8(utf8);
        EXPECT_EQ(folder.filename().u16string(), characters);
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        std::ofstream(folder / "mur1.mur") << "x";
        EXPECT_TRUE(std::filesystem::exists(parent.path() / pathFromUtf8(utf8) / "mur1.mur"));
        EXPECT_EQ(utf8Text(folder.filename()), utf8);
    }
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(parent.path())) {
        found.push_back(utf8Text(entry.path().filename()));
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Lig\xC3\xA5", "league 2026",
                                               "\xC5\x81\xC3\xB3\x64\xC5\xBA"}));
}

}  // namespace
}  // namespace mur
