#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "league/TextFields.h"
#include "session/Session.h"
#include "stats/StatsColumns.h"
#include "stats/StatsExport.h"
#include "stats/StatsReport.h"
#include "support/FaultyFileSystem.h"
#include "support/StatsFixture.h"
#include "support/SystemSupport.h"

namespace mur {
namespace {

using build::StatsFileBuilder;
using test::StatsLeague;

constexpr std::uint8_t kSlot = StatsLeague::kLakesideSlot;

// Names with a comma and quotes, with Windows-1252 letters above 127 (o umlaut, S caron, the
// euro sign) and with a line break; a negative plus/minus; a goalie without minutes.
StatsFileBuilder exportedTeam() {
    StatsFileBuilder file;
    file.skater("Smith, \"Ace\"", kSlot, 9, 0, test::kCentreSeason)
        .goalie("Gus Goal", kSlot, 1, 4, test::kGoalieSeason)
        .skater("J\xF6rgen \x8A\x80", kSlot, 10, 17, test::kWingSeason)
        .skater("Two\r\nLines", kSlot, 7, 3, {})
        .goalie("Sam Stop", kSlot, 31, 20, {.games = 1})
        .endRecord();
    return file;
}

// The byte-order mark before the header, which a spreadsheet needs to read the file as UTF-8.
// The header's fields are plain text to a spreadsheet: none begins with "=", "+", "-" or "@",
// and none needs the apostrophe that guards a player's name.
constexpr std::string_view kCsvHeader =
    "\xEF\xBB\xBFSection,Ps,#,Player,GP,G,A,PTS,PlusMinus,PIM,PP,SH,GW,GT,FG,S,MIN,G.A.A,W,L,T,EN,"
    "SO,GA,SA,Pctg\r\n";

TEST(StatisticsCsv, holdsEveryPlayerOfTheShownTeamInItsOrder) {
    StatsLeague f;
    f.showLakeside(exportedTeam());
    EXPECT_TRUE(statisticsExportable(f.session, f.session.stats));
    EXPECT_EQ(
        statisticsCsv(f.session.stats),
        std::string(kCsvHeader) +
            "Skater,L,10,J\xC3\xB6rgen \xC5\xA0\xE2\x82\xAC,28,5,20,25,-5,2,0,0,1,1,0,37,,,,,,,,,,"
            "13.5\r\n"
            "Skater,C,9,\"Smith, \"\"Ace\"\"\",30,12,8,20,10,14,3,1,2,0,4,96,,,,,,,,,,12.5\r\n"
            "Skater,D,7,\"Two\r\nLines\",0,0,0,0,0,0,0,0,0,0,0,0,,,,,,,,,,0.0\r\n"
            "Goalie,G,1,Gus Goal,20,,,,,,,,,,,,1200,2.50,11,6,3,2,2,50,600,0.917\r\n"
            "Goalie,G,31,Sam Stop,1,,,,,,,,,,,,0,0.00,0,0,0,0,0,0,0,0.000\r\n");

    // In the order shown.
    chooseStatisticsSort(f.session, f.session.stats, 6);  // Skaters by PIM
    ASSERT_EQ(statsSortChoices()[6].label, "Skaters by PIM");
    const std::string csv = statisticsCsv(f.session.stats);
    EXPECT_LT(csv.find("Smith"), csv.find("J\xC3\xB6rgen"));
}

TEST(StatisticsCsv, isOnlyTheHeaderWithoutATeam) {
    StatsLeague f;
    EXPECT_EQ(statisticsCsv(f.session.stats), kCsvHeader);
    EXPECT_FALSE(statisticsExportable(f.session, f.session.stats));
}

// Names come from league files the manager does not control: a spreadsheet must show every
// one as the text it is, never run it, while the numbers beside it, negative ones too, stay
// numbers.
TEST(StatisticsCsv, writesNamesThatLookLikeFormulasAsText) {
    StatsLeague f;
    StatsFileBuilder file;
    file.skater("=HYPERLINK(A1)", kSlot, 9, 0, {.games = 4, .plusMinusFirst = 253})
        .skater("@SUM(A1)", kSlot, 8, 0, {.games = 3})
        .skater("+1+2", kSlot, 7, 0, {.games = 2})
        .skater("-3", kSlot, 6, 0, {.games = 1})
        .endRecord();
    f.showLakeside(file);
    EXPECT_EQ(statisticsCsv(f.session.stats),
              std::string(kCsvHeader) +
                  "Skater,C,6,'-3,1,0,0,0,0,0,0,0,0,0,0,0,,,,,,,,,,0.0\r\n"
                  "Skater,C,7,'+1+2,2,0,0,0,0,0,0,0,0,0,0,0,,,,,,,,,,0.0\r\n"
                  "Skater,C,8,'@SUM(A1),3,0,0,0,0,0,0,0,0,0,0,0,,,,,,,,,,0.0\r\n"
                  "Skater,C,9,'=HYPERLINK(A1),4,0,0,0,-3,0,0,0,0,0,0,0,,,,,,,,,,0.0\r\n");
}

TEST(SpreadsheetText, putsAnApostropheBeforeWhatASpreadsheetWouldRun) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"=1+2", "'=1+2"}, {"+1", "'+1"},   {"-1", "'-1"},   {"@A1", "'@A1"},
        {"\tx", "'\tx"},   {"\rx", "'\rx"}, {"+/-", "'+/-"}, {"Ann", "Ann"},
        {"a=b", "a=b"},    {"'=x", "'=x"},  {"", ""},        {" =x", " =x"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(spreadsheetText(text), shown) << text;
    }
}

TEST(Utf8FromLeagueText, writesEveryByteAsItsCharacter) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Abc", "Abc"},
        {"\x80", "\xE2\x82\xAC"},  // euro sign
        {"\x81", "\xC2\x81"},      // unassigned: its C1 control
        {"\x9F", "\xC5\xB8"},      // Y diaeresis
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
    };
    for (const auto& [bytes, utf8] : cases) {
        EXPECT_EQ(utf8FromLeagueText(LeagueText(bytes)), utf8) << bytes;
    }
}

// A name enters a message as the lists show it: a NUL reads as a blank.
TEST(Utf8FromLeagueText, readsANulAsABlank) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Malm\xF6", "Malm\xC3\xB6"},
        {std::string("a\0b\0", 4), "a b "},
    };
    for (const auto& [bytes, utf8] : cases) {
        EXPECT_EQ(utf8FromLeagueText(LeagueText(bytes)), utf8) << bytes;
    }
}

TEST(CopiedStatistics, givesTheChosenRowsAsTabSeparatedText) {
    StatsLeague f;
    f.showLakeside(exportedTeam());
    EXPECT_EQ(copiedStatistics(f.session.stats, {0, 1, 3, 5, 6, 7, 99}),
              "Lakeside player stats\n"
              "Ps\t#\tPlayer\tGP\tG\tA\tPTS\t+/-\tPIM\tPP\tSH\tGW\tGT\tFG\tS\tPctg\n"
              "C\t9\tSmith, \"Ace\"\t30\t12\t8\t20\t10\t14\t3\t1\t2\t0\t4\t96\t12.5\n"
              "\n"
              "Lakeside goalie stats\n"
              "Ps\t#\tPlayer\tGP\tMIN\tG.A.A\tW\tL\tT\tEN\tSO\tGA\tSA\tPctg\n");
    EXPECT_EQ(copiedStatistics(f.session.stats, {8}),
              "G\t1\tGus Goal\t20\t1200\t2.50\t11\t6\t3\t2\t2\t50\t600\t0.917\n");
    EXPECT_EQ(copiedStatistics(f.session.stats, {}), "");
}

// Fails the k-th file operation of the export, once or from then on, for k = 1, 2, ... until
// the file is written: each time the earlier file is whole or the new one complete.
TEST(ExportStatistics, aFailedWriteIsToldAndKeepsTheEarlierFile) {
    using Fault = test::FaultyFileSystem::Fault;
    for (const Fault fault : {Fault::Once, Fault::FromThenOn}) {
        test::FaultyFileSystem faulty;
        StatsLeague f(faulty);
        f.showLakeside(exportedTeam());
        const std::string complete = statisticsCsv(f.session.stats);
        const auto path = f.league.folder / "Lakeside.csv";
        for (int k = 1;; ++k) {
            SCOPED_TRACE("operation " + std::to_string(k) + " fails");
            f.league.folder.write("Lakeside.csv", std::string("the earlier file"));
            faulty.failAt(k, fault);
            test::RecordingPrompt prompt;
            const bool written = exportStatistics(f.session, f.session.stats, prompt, path);
            const Bytes now = f.league.folder.read("Lakeside.csv");
            if (!faulty.faulted()) {
                EXPECT_TRUE(written);
                EXPECT_TRUE(prompt.messages.empty());
                EXPECT_EQ(std::string(now.begin(), now.end()), complete);
                break;
            }
            EXPECT_FALSE(written);
            ASSERT_EQ(prompt.messages.size(), 1u);
            if (faulty.firstFailed == "flush folder of Lakeside.csv") {
                // The new file is in place, but its folder entry may not be on the disk.
                EXPECT_EQ(prompt.messages[0],
                          "The statistics file Lakeside.csv was replaced, but its folder could not "
                          "be flushed to the disk, so the change may not last (injected fault).");
                EXPECT_EQ(std::string(now.begin(), now.end()), complete);
                continue;
            }
            EXPECT_TRUE(prompt.messages[0].starts_with(
                "The statistics could not be written to Lakeside.csv ("))
                << prompt.messages[0];
            EXPECT_EQ(std::string(now.begin(), now.end()), "the earlier file");
            ASSERT_LT(k, 100) << "the export never ends";
        }
    }
}

// A file of the manager's whose name looks like a temporary one stays as it is; a temporary copy
// an interrupted export left goes with the next export.
TEST(ExportStatistics, removesOnlyTheTemporaryCopiesItMade) {
    StatsLeague f(realFileSystem());
    f.showLakeside(exportedTeam());
    const test::TempFolder out;
    out.write("season.csv.tmp", std::string("my notes"));
    out.write(".season.csv.tmp", std::string("my hidden notes"));
    out.write(".season.csv.1234abcd.tmp", std::string("left by a crash"));
    out.write(".season.csv.1234abcg.tmp", std::string("not of this form"));
    test::RecordingPrompt prompt;
    ASSERT_TRUE(exportStatistics(f.session, f.session.stats, prompt, out / "season.csv"));
    EXPECT_EQ(out.names(), (std::vector<std::string>{".season.csv.1234abcg.tmp", ".season.csv.tmp",
                                                     "season.csv", "season.csv.tmp"}));
    const auto text = [&out](const std::string& name) {
        const Bytes bytes = out.read(name);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(text("season.csv.tmp"), "my notes");
    EXPECT_EQ(text(".season.csv.tmp"), "my hidden notes");
}

// The proposed name comes from a league file: whatever the team is called, the file lies in
// the league folder under a name that Windows and Linux both take.
TEST(ProposedExportPath, isTheTeamNameMadeSafeInTheLeagueFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Lakeside", "Lakeside.csv"},     {"../../esc2", "____esc2.csv"},
        {"..\\..\\esc2", "____esc2.csv"}, {"/etc/x", "_etc_x.csv"},
        {"C:x|y?*", "C_x_y__.csv"},       {"a\tb\x7F", "a_b_.csv"},
        {"St. Louis", "St. Louis.csv"},   {".hidden", "hidden.csv"},
        {"Team. ", "Team.csv"},           {"...", "_.csv"},
        {" . ", "statistics.csv"},        {"CON", "_CON.csv"},
        {"nul.x", "_nul.x.csv"},          {"COM\xB9", "_COM\xC2\xB9.csv"},
        {"\xC5rhus", "\xC3\x85rhus.csv"},
    };
    for (const auto& [teamName, fileName] : cases) {
        StatsLeague f;
        f.session.directory.entries[std::size_t{StatsLeague::kLakeside}].teamName =
            LeagueText(teamName);
        f.session.stats.chosenTeam = StatsLeague::kLakeside;
        const auto proposed = proposedExportPath(f.session, f.session.stats);
        EXPECT_EQ(proposed.parent_path(), f.league.folder.path()) << teamName;
        EXPECT_EQ(proposed.filename().string(), fileName) << teamName;
    }
}

// A league folder with every file that the export must not replace.
struct ProtectedLeague : StatsLeague {
    ProtectedLeague() {
        showLakeside(exportedTeam());
        for (const std::string name :
             {"mur4.mur", "mur-gm.journal", "mur-gm.lock", "Lakeside.lns"}) {
            league.folder.write(name, "the league's own " + name);
        }
        std::filesystem::create_directory(league.folder / "sub");
        folderLinked = test::makeSymbolicLink(league.folder.path(), league.folder / "link");
    }

    bool folderLinked = false;  // "link" leads to the league folder, where the system allows it

    // Every file of the league folder with its bytes.
    std::map<std::string, Bytes> files() const {
        std::map<std::string, Bytes> found;
        for (const auto& entry : std::filesystem::directory_iterator(league.folder.path())) {
            if (entry.is_regular_file()) {
                const std::string name = entry.path().filename().string();
                found[name] = league.folder.read(name);
            }
        }
        return found;
    }
};

TEST(ExportStatistics, neverReplacesAFileOfTheLeague) {
    struct Case {
        std::string typed;  // in the league folder
        std::string told;   // the name and what it is
    };
    const std::vector<Case> cases = {
        {"mur1.mur", "mur1.mur in the league folder is the pro league file"},
        {"MUR2.MUR", "MUR2.MUR in the league folder is the farm league file"},
        {"mur3.mur.", "mur3.mur. in the league folder is the statistics file"},
        {"Mur4.mur  ", "Mur4.mur   in the league folder is the simulator lines file"},
        {"mur1.mur:csv", "mur1.mur:csv in the league folder is the pro league file"},
        {"Mur-GM.Journal", "Mur-GM.Journal in the league folder is the move journal"},
        {"mur-gm.lock", "mur-gm.lock in the league folder is the lock file"},
        {"Lakeside.lns", "Lakeside.lns in the league folder is a line file"},
        {"Elsewhere.LNS", "Elsewhere.LNS in the league folder is a line file"},
        {"sub/../mur1.mur", "mur1.mur in the league folder is the pro league file"},
        {"link/mur2.mur", "mur2.mur in the league folder is the farm league file"},
        {"link/sub/../Lakeside.lns", "Lakeside.lns in the league folder is a line file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ProtectedLeague f;
        if (c.typed.starts_with("link/") && !f.folderLinked) {
            continue;
        }
        const auto before = f.files();
        test::RecordingPrompt prompt;
        EXPECT_FALSE(
            exportStatistics(f.session, f.session.stats, prompt, f.league.folder / c.typed));
        EXPECT_EQ(prompt.messages,
                  std::vector<std::string>({"The statistics were not exported: " + c.told +
                                            ". Choose another file name."}));
        EXPECT_EQ(f.files(), before);
        EXPECT_EQ(f.session.status.text, "No statistics exported");
    }
}

// The same names are free in any other folder, and a name that only begins like a league file
// is no league file.
TEST(ExportStatistics, writesFilesOfLeagueNamesOutsideTheLeagueFolder) {
    ProtectedLeague f;
    const test::TempFolder elsewhere;
    for (const auto& path : {elsewhere / "mur1.mur", elsewhere / "Lakeside.lns",
                             f.league.folder / "mur1.mur.csv", f.league.folder / "mur1"}) {
        test::RecordingPrompt prompt;
        EXPECT_TRUE(exportStatistics(f.session, f.session.stats, prompt, path)) << path;
        EXPECT_TRUE(prompt.messages.empty()) << path;
    }
    EXPECT_TRUE(std::filesystem::exists(f.league.folder / "mur1.csv"));
}

TEST(ExportStatistics, addsTheCsvEndingAndSaysWhereTheFileWent) {
    StatsLeague f;
    f.showLakeside(exportedTeam());
    const test::TempFolder target;
    const std::string csv = statisticsCsv(f.session.stats);
    struct Case {
        std::string typed;
        std::string written;
    };
    for (const Case& c : std::vector<Case>{{"season", "season.csv"},
                                           {"season.txt", "season.txt"},
                                           {"Season.CSV", "Season.CSV"},
                                           {".season", ".season.csv"},
                                           {"\xC3\x85rhus", "\xC3\x85rhus.csv"}}) {
        SCOPED_TRACE(c.typed);
        test::RecordingPrompt prompt;
        EXPECT_TRUE(exportStatistics(f.session, f.session.stats, prompt, target / c.typed));
        const Bytes written = target.read(c.written);
        EXPECT_EQ(std::string(written.begin(), written.end()), csv);
        EXPECT_EQ(f.session.status.text, "Wrote " + c.written + " in " + target.path().string());
        EXPECT_EQ(prompt.confirmations, 0);
    }
}

// The file dialog asked about the name as typed; the file with ".csv" is replaced only after a
// question of its own.
TEST(ExportStatistics, asksBeforeTheAddedEndingReplacesAFile) {
    StatsLeague f;
    f.showLakeside(exportedTeam());
    const test::TempFolder target;
    target.write("season.csv", std::string("earlier"));
    for (const bool replace : {false, true}) {
        test::RecordingPrompt prompt;
        prompt.answers = {replace};
        EXPECT_EQ(exportStatistics(f.session, f.session.stats, prompt, target / "season"), replace);
        EXPECT_EQ(prompt.questions,
                  std::vector<std::string>({"season.csv already exists. Replace it with the "
                                            "statistics?"}));
        EXPECT_EQ(prompt.answerWords,
                  std::vector<Answers>{
                      Answers::yesOrNo("Yes, replace season.csv", "No, keep the file as it is")});
        const Bytes now = target.read("season.csv");
        EXPECT_EQ(std::string(now.begin(), now.end()),
                  replace ? statisticsCsv(f.session.stats) : "earlier");
    }
}

}  // namespace
}  // namespace mur
