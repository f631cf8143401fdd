/*
 * Tests the round trip between UTF-8 text and filesystem paths through pathFromUtf8 and utf8Text,
 * and tests how mendedUtf8 replaces byte runs that are not UTF-8. The path test works against a
 * real temporary folder, so the names must survive creation, lookup and directory listing.
 */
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
    // Each pair holds a name as UTF-8 bytes and the same name as UTF-16 units; the ASCII name
    // checks that plain text passes unchanged.
    const std::vector<std::pair<std::string, std::u16string>> names = {
        {"Lig\xC3\xA5", u"Lig\u00E5"},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", u"\u0141\u00F3d\u017A"},
        {"league 2026", u"league 2026"},
    };
    for (const auto& [utf8, characters] : names) {
        SCOPED_TRACE(utf8);
        const std::filesystem::path folder = parent.path() / pathFromUtf8(utf8);
        // Compares the UTF-16 form before anything touches the disk, so a conversion fault is told
        // apart from a filesystem fault.
        EXPECT_EQ(folder.filename().u16string(), characters);
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        std::ofstream(folder / "mur1.mur") << "x";
        // Builds the path afresh from the same UTF-8 text; it reaches the new file only if the
        // conversion gives the same name each time.
        EXPECT_TRUE(std::filesystem::exists(parent.path() / pathFromUtf8(utf8) / "mur1.mur"));
        EXPECT_EQ(utf8Text(folder.filename()), utf8);
    }
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(parent.path())) {
        found.push_back(utf8Text(entry.path().filename()));
    }
    // std::string compares bytes as unsigned, so 'L' (0x4C) sorts before 'l' (0x6C), and a leading
    // byte 0xC5 sorts after both.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Lig\xC3\xA5", "league 2026",
                                               "\xC5\x81\xC3\xB3\x64\xC5\xBA"}));
}

// Whole UTF-8 characters pass untouched; each longest start of a character that is none becomes
// one U+FFFD, and what follows it is read afresh.
TEST(PathText, mendingReplacesOnlyWhatIsNoUtf8) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::string text;
        std::string mended;
    } cases[] = {
        {"ASCII", "Lig 2026", "Lig 2026"},
        {"two bytes", "Lig\xC3\xA5", "Lig\xC3\xA5"},
        {"three bytes", "1 \xE2\x86\x92 2", "1 \xE2\x86\x92 2"},
        {"four bytes", "\xF0\x9F\x8F\x92", "\xF0\x9F\x8F\x92"},
        {"highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"stray continuation",
         "a\x80"
         "b",
         "a" + fffd + "b"},
        {"Windows-1252 letter", "Malm\xF6", "Malm" + fffd},
        {"truncated three bytes",
         "\xE2\x86"
         "x",
         fffd + "x"},
        {"truncated at the end", "x\xF0\x9F\x8F", "x" + fffd},
        {"lead before a lead", "\xC3\xC3\xA5", fffd + "\xC3\xA5"},
        {"overlong two bytes", "\xC0\xAF", fffd + fffd},
        {"overlong three bytes", "\xE0\x80\xAF", fffd + fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"no lead at all", "\xFF", fffd},
    };
    // For example, in "lead before a lead" the first 0xC3 cannot start a character that uses the
    // next 0xC3. It becomes one U+FFFD, and the remaining 0xC3 0xA5 are read afresh as a whole
    // character.
    for (const auto& c : cases) {
        EXPECT_EQ(mendedUtf8(c.text), c.mended) << c.what;
    }
}

}  // namespace
}  // namespace mur
