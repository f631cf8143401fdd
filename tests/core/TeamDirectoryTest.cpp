/*
 * Tests the loading of the team directory from the pro league file mur1.mur, the opening of a
 * league into a session, and what the manager is told when that file is missing, short or cannot
 * be looked at. Most tests build league bytes with LeagueFileBuilder in a TempFolder, open a
 * Session on that folder, and call loadTeamDirectory or openLeague with a RecordingPrompt that
 * keeps messages and details for checking. Variants run through Case tables, each on a fresh
 * folder and session. readLeagueFlag is checked on its own against full, short and missing files.
 */
#include <gtest/gtest.h>

#include "league/PathText.h"
#include "league/TeamDirectory.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "support/LeagueFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/RecordingPrompt.h"
#include "support/SystemSupport.h"

namespace mur {
namespace {

using test::RecordingPrompt;
using test::TempFolder;

// Records 0, 2, 5 and 47 are filled, so the empty records between them must be skipped while each
// entry keeps its record number as leagueSlot.
TEST(TeamDirectory, takesTheTeamsOfFilledRecordsInFileOrder) {
    TempFolder folder;
    build::LeagueFileBuilder pro;
    pro.team(0, "Alpha").team(2, "Bravo").team(5, "Charlie").team(47, "Last");
    folder.write("mur1.mur", pro.bytes());
    Session session(folder.path());
    RecordingPrompt prompt;

    ASSERT_TRUE(loadTeamDirectory(session, prompt));

    EXPECT_EQ(teamPickerNames(session.directory),
              (std::vector<LeagueText>{"Alpha"_lt, "Bravo"_lt, "Charlie"_lt, "Last"_lt}));
    const auto& entries = session.directory.entries;
    EXPECT_EQ(entries[0].leagueSlot, 0);
    EXPECT_EQ(entries[1].leagueSlot, 2);
    EXPECT_EQ(entries[2].leagueSlot, 5);
    EXPECT_EQ(entries[3].leagueSlot, 47);
    EXPECT_EQ(session.directory.count(), 4u);
    EXPECT_FALSE(session.directory.isTeam(4));
    // A successful load tells the manager nothing.
    EXPECT_TRUE(prompt.messages.empty());
}

TEST(TeamDirectory, readsNameFieldsByTheirFirstByte) {
    struct Case {
        std::string field;  // the 11 bytes of the name field
        bool isTeam;
        std::string name;
    };
    // Whether a field counts as a team depends on its first byte: a letter or a byte above 127
    // starts a team, and a space, a control byte or NUL does not. The name ends at the first NUL;
    // a field with no NUL keeps all 11 bytes.
    const std::vector<Case> cases = {
        {std::string("TenLetters") + '\0', true, "TenLetters"},
        {"ElevenChars", true, "ElevenChars"},              // no NUL: all 11 characters are kept
        {std::string("\xC5sa\0junk", 8), true, "\xC5sa"},  // first byte above 127
        {" Spaced", false, ""},
        {std::string("\x1F"
                     "Control"),
         false, ""},
        {std::string(11, '\0'), false, ""},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        build::LeagueFileBuilder pro;
        // Writing at offset 0 puts the field at the start of the first record.
        pro.raw(0, c.field);
        folder.write("mur1.mur", pro.bytes());
        Session session(folder.path());
        RecordingPrompt prompt;
        ASSERT_TRUE(loadTeamDirectory(session, prompt));
        // The field is streamed so that a failing case shows which field it was.
        EXPECT_EQ(session.directory.count(), c.isTeam ? 1u : 0u) << c.field;
        if (c.isTeam) {
            EXPECT_EQ(session.directory.entries[0].teamName, LeagueText(c.name));
        }
    }
}

// Records 0 and 1 share a name and must still give two entries; a 49th record named Ghost lies
// past the 48 records that are read.
TEST(TeamDirectory, readsExactly48RecordsOfALongerFile) {
    TempFolder folder;
    build::LeagueFileBuilder pro;
    pro.team(0, "Alpha").team(1, "Alpha");  // two records of one name give two entries
    Bytes bytes = pro.bytes();
    const std::string extra = "Ghost";  // a 49th record is not a team
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    // The padding makes the 49th record full-sized, so only the record limit can keep it out, not
    // the file ending early.
    bytes.resize(bytes.size() + league::kRecordSize, 0);
    folder.write("mur1.mur", bytes);
    Session session(folder.path());
    RecordingPrompt prompt;

    ASSERT_TRUE(loadTeamDirectory(session, prompt));
    EXPECT_EQ(teamPickerNames(session.directory),
              (std::vector<LeagueText>{"Alpha"_lt, "Alpha"_lt}));
}

// After opening, the pro organisation is shown with sending down enabled and bringing up disabled,
// and there are no roster rows yet.
TEST(OpenLeague, selectsProWithTheFarmTransferDisabled) {
    test::SmallLeague league;
    league.writeFiles();
    Session session(league.folder.path());
    RecordingPrompt prompt;
    ASSERT_TRUE(openLeague(session, prompt));
    EXPECT_EQ(session.roster.view.shownOrganisation, Pro);
    EXPECT_TRUE(session.roster.view.toFarmEnabled);
    EXPECT_FALSE(session.roster.view.toProEnabled);
    EXPECT_TRUE(session.roster.view.rows.empty());
}

// Gives the detail text that a start-up load is expected to show for a folder; used as the
// expected detail at 163 and 185.
std::string whereLookedAtStartUp(const std::filesystem::path& folder) {
    return whereLooked(folder / "mur1.mur", folder, LeagueOpening::AtStartUp);
}

// A start without a league ends MUR-GM, so beneath the refusal stand the ways to start it on
// one, in the words of each system; a folder chosen in the running program is chosen again.
TEST(TeamDirectory, tellsWhereItLookedAndTheWaysToTheLeagueThatAreLeft) {
    const std::filesystem::path folder = std::filesystem::current_path().root_path() / "Games";
    // Every case shares this first sentence, so the table holds only the tail that depends on how
    // the league was opened and on the system.
    const std::string looked =
        "MUR-GM looked for the pro league file mur1.mur in " + utf8Text(folder) + ". ";
    struct Case {
        LeagueOpening opening;
        const SystemHabits* habits;
        std::string ways;
    };
    const std::vector<Case> cases = {
        {LeagueOpening::AtStartUp, &kWindowsHabits,
         "To start MUR-GM on a league, start it from its Start-menu entry or with --last-league, "
         "which opens the league used last or welcomes you to another; or put mur-gm.exe in the "
         "league folder and start it there; or start it with the league folder as its argument: "
         "mur-gm.exe <folder>."},
        {LeagueOpening::AtStartUp, &kPosixHabits,
         "To start MUR-GM on a league, start it from its entry in the desktop's application menu "
         "or with --last-league, which opens the league used last or welcomes you to another; or "
         "start it from a shell in the league folder; or start it with the league folder as its "
         "argument: mur-gm <folder>."},
        {LeagueOpening::Chosen, &kWindowsHabits,
         "Choose Open league folder… again, and in it the folder that holds the league files."},
        {LeagueOpening::Chosen, &kPosixHabits,
         "Choose Open league folder… again, and in it the folder that holds the league files."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whereLooked(folder / "mur1.mur", folder, c.opening, *c.habits), looked + c.ways)
            << c.habits->command;
    }
    // Without an opening or habits, the test helper must give the same text as the last case, a
    // chosen folder under POSIX habits.
    EXPECT_EQ(test::whereLooked(folder), looked + cases.back().ways);
}

// 44832 bytes is the full size of a league file. Size 44831 is one byte short and 1 is nearly
// empty; size 0 writes no file at all.
TEST(TeamDirectory, refusesAMissingOrShortProFileWithoutTouchingIt) {
    struct Case {
        std::size_t size;  // 0: no file at all
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, "Path error for MUR-League files. Please put League files in same dir as program"},
        {44831,
         "mur1.mur is too short: 44831 bytes, a league file has 44832. Please put League files "
         "in same dir as program"},
        {1,
         "mur1.mur is too short: 1 bytes, a league file has 44832. Please put League files in "
         "same dir as program"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // Filling the file with 'A' means any write by the loader would show up in the comparison
        // at 166.
        const Bytes original(c.size, 'A');
        if (c.size > 0) {
            folder.write("mur1.mur", original);
        }
        Session session(folder.path());
        RecordingPrompt prompt;
        EXPECT_FALSE(loadTeamDirectory(session, prompt));
        EXPECT_EQ(prompt.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(prompt.details, std::vector<std::string>{whereLookedAtStartUp(folder.path())});
        // A failed load must not create a missing file.
        EXPECT_EQ(std::filesystem::exists(folder / "mur1.mur"), c.size > 0);
        if (c.size > 0) {
            EXPECT_EQ(folder.read("mur1.mur"), original);
        }
    }
}

// A start from a shell looks in "."; the manager reads the folder that means, whole.
TEST(TeamDirectory, namesTheFolderItLookedInAsAWholePath) {
    const TempFolder folder;
    const std::filesystem::path relative =
        folder.path().lexically_relative(std::filesystem::current_path());
    // The same folder is spelled through a sub/.. detour, with a trailing separator, and relative
    // both with and without a trailing "."; each spelling must be reported as the one whole path.
    std::vector<std::filesystem::path> spellings = {folder / "sub" / "..", folder.path() / ""};
    // On Windows a folder on another drive than the current one has no relative spelling.
    if (!relative.empty()) {
        spellings.insert(spellings.end(), {relative, relative / "."});
    }
    for (const std::filesystem::path& spelling : spellings) {
        Session session(spelling);
        RecordingPrompt prompt;
        EXPECT_FALSE(loadTeamDirectory(session, prompt));
        EXPECT_EQ(prompt.details, std::vector<std::string>{whereLookedAtStartUp(folder.path())})
            << spelling;
    }
}

TEST(TeamDirectory, tellsAProFileThatCannotBeLookedAtApartFromAMissingOne) {
    TempFolder folder;
    // A link named mur1.mur that points at itself makes looking at the file fail with a loop error
    // rather than "not found", so the message must carry the system's error text.
    if (!test::makeSymbolicLink("mur1.mur", folder / "mur1.mur")) {  // a loop
        GTEST_SKIP() << "this system does not let the tests make a symbolic link";
    }
    Session session(folder.path());
    RecordingPrompt prompt;

    EXPECT_FALSE(loadTeamDirectory(session, prompt));

    EXPECT_EQ(prompt.messages, std::vector<std::string>{
                                   "cannot look at mur1.mur: Too many levels of symbolic links. "
                                   "Please put League files in same dir as program"});
}

// The flag comes from the last byte of the 44832-byte record area; with no file, or with a file
// too short to hold that byte, it reads 0.
TEST(LeagueFlag, isTheLastByteOfTheRecordAreaOrZero) {
    TempFolder folder;
    Session session(folder.path());
    EXPECT_EQ(readLeagueFlag(session), 0) << "missing file";
    EXPECT_FALSE(std::filesystem::exists(folder / "mur1.mur")) << "reading never creates it";

    build::LeagueFileBuilder pro;
    pro.leagueFlag(7);
    folder.write("mur1.mur", pro.bytes());
    EXPECT_EQ(readLeagueFlag(session), 7);

    Bytes shorter = pro.bytes();
    // Dropping one byte leaves 44831 bytes, so the flag byte is missing and 0 is returned even
    // though the other bytes are present.
    shorter.pop_back();
    folder.write("mur1.mur", shorter);
    EXPECT_EQ(readLeagueFlag(session), 0) << "file shorter than 44832 bytes";
}

}  // namespace
}  // namespace mur
