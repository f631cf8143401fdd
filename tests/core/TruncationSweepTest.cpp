// Every length of each demo league file, from empty to one byte short and from one to a whole
// record (934 bytes) too long, through the reader of that file: each gives its own message or
// exactly what the whole file gives, never a crash and never a read past the data.
//
// A session is kept across lengths, as the tool keeps one across clicks. At every length the
// teams whose records the cut falls in or just after are loaded: the one that no longer fits
// and the last one that still does. A length beyond the data, where every team is read alike,
// loads the teams in turn.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "demo/DemoLeague.h"
#include "doubles/MemoryFileSystem.h"
#include "league/LeagueFormat.h"
#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "lines/LineFileActions.h"
#include "lines/SimulatorLinesFormat.h"
#include "roster/RosterLoad.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "stats/StatsFileFormat.h"
#include "stats/StatsReport.h"
#include "support/RecordingPrompt.h"

namespace mur {
namespace {

// Sweeps run through CutFiles, which pads each stored file and shows it at a length that the tests
// move with DemoSession::resize. Its status reports that length as the size, and its read rejects
// and counts any range ending beyond it. DemoSession fills that file system from the demo league,
// loads the team directory once at full length, and when destroyed expects that no read went past
// the end. Each test first records what the uncut files give for every team, then compares each
// load at a moved length against that record or against the exact short-file message. kMostExtra
// equals one league record.
constexpr std::size_t kMostExtra = league::kRecordSize;

// Files in memory, each lengthened by kMostExtra bytes that no reader may look at, and shown
// cut to any length without copying them. A read past the length shown fails and is counted.
class CutFiles final : public FileSystem {
public:
    // The shown length is taken before padding, so a file starts uncut; the padding lies past it
    // and is only reachable once cut raises the shown length.
    void put(const std::filesystem::path& path, Bytes data) {
        shown_[path] = data.size();
        data.resize(data.size() + kMostExtra, 0xA5);
        inner_.put(path, std::move(data));
    }
    // Changes no bytes, only the length that status and read honour; at() requires the path to
    // have been put first.
    void cut(const std::filesystem::path& path, std::size_t length) { shown_.at(path) = length; }
    int readsPastTheEnd() const { return readsPastTheEnd_; }

    // Only regular files get the shown length; folders and failed lookups pass through unchanged,
    // and a regular file that was never put makes at() throw.
    Result<FileStatus> status(const std::filesystem::path& path) override {
        auto status = inner_.status(path);
        if (status && status->kind == FileStatus::Kind::Regular) {
            status->size = shown_.at(path);
        }
        return status;
    }
    // Goes through the path recorded by open, so the handle must come from this object's open.
    Result<FileStatus> status(int handle) override { return status(opened_.at(handle)); }
    // Each successful open records its path so that read and status by handle can find the shown
    // length; a failed open records nothing.
    Result<int> open(const std::filesystem::path& path, Mode mode) override {
        const auto handle = inner_.open(path, mode);
        if (handle) {
            opened_[*handle] = path;
        }
        return handle;
    }
    Result<void> read(int handle, std::uint64_t offset, std::span<std::uint8_t> data) override {
        // A range whose end passes the shown length fails without reaching inner_, even though the
        // padding could serve it. With a shown length of 100, offset 96 and 8 bytes end at 104, so
        // the read fails and is counted. A range ending exactly at 100 is allowed.
        if (offset + data.size() > shown_.at(opened_.at(handle))) {
            ++readsPastTheEnd_;
            return fail(FailureKind::TooShort, "the file ended early");
        }
        return inner_.read(handle, offset, data);
    }
    // Writes pass straight through and leave the shown length as it was.
    Result<void> write(int handle, std::uint64_t offset,
                       std::span<const std::uint8_t> data) override {
        return inner_.write(handle, offset, data);
    }
    Result<void> flush(int handle) override { return inner_.flush(handle); }
    Result<void> close(int handle) override { return inner_.close(handle); }
    Result<void> rename(const std::filesystem::path& from,
                        const std::filesystem::path& to) override {
        return inner_.rename(from, to);
    }
    Result<void> remove(const std::filesystem::path& path) override { return inner_.remove(path); }
    Result<void> makeFolder(const std::filesystem::path& folder) override {
        return inner_.makeFolder(folder);
    }
    Result<void> mayChangeFolder(const std::filesystem::path& folder) override {
        return inner_.mayChangeFolder(folder);
    }
    Result<void> renameFolder(const std::filesystem::path& from,
                              const std::filesystem::path& to) override {
        return inner_.renameFolder(from, to);
    }
    Result<void> removeFolder(const std::filesystem::path& folder) override {
        return inner_.removeFolder(folder);
    }
    Result<bool> isLink(const std::filesystem::path& path) override { return inner_.isLink(path); }
    Result<std::vector<std::filesystem::path>> namesInFolder(
        const std::filesystem::path& folder) override {
        return inner_.namesInFolder(folder);
    }
    Result<void> flushFolder(const std::filesystem::path& file) override {
        return inner_.flushFolder(file);
    }

private:
    build::MemoryFileSystem inner_;
    // Length each path appears to have, set by put and changed by cut.
    std::map<std::filesystem::path, std::size_t> shown_;
    // Path behind each handle; close does not remove the entry.
    std::map<int, std::filesystem::path> opened_;
    int readsPastTheEnd_ = 0;
};

struct DemoSession {
    // Members are built in declaration order, so files and fs exist before session is given fs.
    // The constructor then fills fs and loads the directory while every file is whole. Messages
    // from that load are cleared so that each test starts with none.
    DemoSession() : session("league", fs) {
        for (std::size_t f = 0; f < files.size(); ++f) {
            fs.put(session.leagueFilePaths[f], files[f]);
        }
        EXPECT_TRUE(loadTeamDirectory(session, prompt));
        prompt.messages.clear();
    }
    // Checked once, at the end of the test, so a read past the shown length at any point in a
    // sweep fails the whole test.
    ~DemoSession() { EXPECT_EQ(fs.readsPastTheEnd(), 0); }
    DemoSession(const DemoSession&) = delete;
    DemoSession& operator=(const DemoSession&) = delete;

    // The file cut to `length` bytes, or lengthened by up to kMostExtra bytes.
    void resize(LeagueFile file, std::size_t length) {
        fs.cut(session.leagueFilePaths[file], length);
    }

    // Directory row of the team in `leagueSlot`, if there is one.
    std::optional<int> teamIn(std::size_t leagueSlot) const {
        // Walks rows until isTeam says no and matches on leagueSlot; a slot that no team uses
        // gives nullopt.
        for (int row = 0; session.directory.isTeam(row); ++row) {
            if (session.directory.entries[static_cast<std::size_t>(row)].leagueSlot == leagueSlot) {
                return row;
            }
        }
        return std::nullopt;
    }

    int teamCount() const { return static_cast<int>(session.directory.count()); }
    std::string teamName(int row) const {
        return utf8FromLeagueText(
            session.directory.entries[static_cast<std::size_t>(row)].teamName);
    }

    // The uncut bytes of each league file; they give the full sizes the sweeps run up to.
    const build::LeagueFileSet files = build::buildDemoLeague(1);
    CutFiles fs;
    Session session;
    test::RecordingPrompt prompt;
};

// The teams whose records the end of a file of `length` bytes with `recordSize`-byte records
// cuts into or follows: the record the cut falls in and the one before it.
std::vector<int> teamsAtCut(const DemoSession& demo, std::size_t length, std::size_t recordSize) {
    std::vector<int> rows;
    // cut is the index of the record the end falls in. With 934-byte records, length 2812 gives
    // cut 3, so slots 3 and 2 are checked. At length 0, cut - 1 wraps to the largest size_t.
    const std::size_t cut = length / recordSize;
    for (const std::size_t slot : {cut, cut - 1}) {
        // Slots at or past kRecordCount have no record, and this bound also drops the wrapped cut
        // - 1.
        if (slot < league::kRecordCount) {
            if (const auto row = demo.teamIn(slot)) {
                rows.push_back(*row);
            }
        }
    }
    return rows;
}

int teamInTurn(const DemoSession& demo, std::size_t length) {
    // Cycles through the directory rows as the length rises, so a run over many lengths loads each
    // team many times; there must be at least one team.
    return static_cast<int>(length % static_cast<std::size_t>(demo.teamCount()));
}

// Copies the on-disk bytes of every roster slot, so rosters are compared byte for byte.
std::vector<SlotBytes> rosterBytes(const RosterRecord& record) {
    std::vector<SlotBytes> bytes;
    for (std::size_t j = 0; j < league::kRosterSlots; ++j) {
        bytes.push_back(record.slots[j].onDisk);
    }
    return bytes;
}

class LeagueFileSweep : public ::testing::TestWithParam<Organisation> {};

TEST_P(LeagueFileSweep, everyLengthGivesItsMessageOrTheWholeFilesRosters) {
    const Organisation organisation = GetParam();
    // The league file is taken from the organisation's index, so Pro and Farm each select the file
    // that holds their rosters.
    const auto file = static_cast<LeagueFile>(index(organisation));
    const std::string name = organisation == Pro ? "mur1.mur" : "mur2.mur";
    const std::string org = organisation == Pro ? "pro" : "farm";
    DemoSession demo;
    std::vector<std::vector<SlotBytes>> whole;
    // Reference rosters are loaded while every file is still whole.
    for (int row = 0; row < demo.teamCount(); ++row) {
        loadRoster(demo.session, demo.prompt, row, organisation);
        whole.push_back(rosterBytes(demo.session.roster.record(row, organisation)));
    }
    const std::size_t size = demo.files[file].size();
    ASSERT_EQ(size, league::kFileSize);

    const auto expectRoster = [&](int row, std::size_t length) {
        SCOPED_TRACE(demo.teamName(row));
        demo.prompt.messages.clear();
        loadRoster(demo.session, demo.prompt, row, organisation);
        const RosterRecord& record = demo.session.roster.record(row, organisation);
        // needed is the end of this team's record, its offset plus one record, so a length one
        // byte short of it must already fail.
        const std::size_t needed =
            league::recordOffset(
                demo.session.directory.entries[static_cast<std::size_t>(row)].leagueSlot) +
            league::kRecordSize;
        // A team whose whole record fits must load, give no message and match the whole file's
        // bytes; otherwise it stays unloaded and gives a single message naming both lengths.
        if (length >= needed) {
            EXPECT_TRUE(record.loaded);
            EXPECT_TRUE(demo.prompt.messages.empty());
            EXPECT_EQ(rosterBytes(record), whole[static_cast<std::size_t>(row)]);
        } else {
            EXPECT_FALSE(record.loaded);
            EXPECT_EQ(demo.prompt.messages,
                      std::vector<std::string>{name + " is too short: " + std::to_string(length) +
                                               " bytes, " + std::to_string(needed) +
                                               " are needed. The " + org + " roster of " +
                                               demo.teamName(row) + " cannot be shown."});
        }
    };

    // fresh never gets a directory. At each cut length of mur1.mur, loading one into it must fail
    // and leave it empty, while demo.session keeps the directory it loaded at full length.
    Session fresh("league", demo.fs);
    for (std::size_t length = 0; length < size; ++length) {
        SCOPED_TRACE(name + " cut to " + std::to_string(length) + " bytes");
        demo.resize(file, length);
        for (const int row : teamsAtCut(demo, length, league::kRecordSize)) {
            expectRoster(row, length);
        }
        if (organisation == Pro) {
            demo.prompt.messages.clear();
            EXPECT_FALSE(loadTeamDirectory(fresh, demo.prompt));
            EXPECT_EQ(demo.prompt.messages,
                      std::vector<std::string>{"mur1.mur is too short: " + std::to_string(length) +
                                               " bytes, a league file has 44832. Please put "
                                               "League files in same dir as program"});
            EXPECT_EQ(fresh.directory.count(), 0u);
        }
    }
    // Past the data, Pro reloads the directory at each length and must find the same team count,
    // then one team in turn is loaded.
    for (std::size_t length = size + 1; length <= size + kMostExtra; ++length) {
        SCOPED_TRACE(name + " lengthened to " + std::to_string(length) + " bytes");
        demo.resize(file, length);
        if (organisation == Pro) {
            ASSERT_TRUE(loadTeamDirectory(demo.session, demo.prompt));
            EXPECT_EQ(demo.teamCount(), static_cast<int>(whole.size()));
        }
        expectRoster(teamInTurn(demo, length), length);
    }
}

// Names the instances after the file each organisation's rosters come from.
INSTANTIATE_TEST_SUITE_P(ProAndFarm, LeagueFileSweep, ::testing::Values(Pro, Farm),
                         [](const auto& param) { return param.param == Pro ? "mur1" : "mur2"; });

// What Load VKS2 puts into the game: every entry's number and game position and the sheet.
std::vector<int> gameOf(const GameState& game) {
    // Flattens number and position pairs and then the sheet, so any change in order or value fails
    // the comparison.
    std::vector<int> values;
    for (const GameEntry& entry : game.roster.entries) {
        values.push_back(entry.number);
        values.push_back(static_cast<int>(index(entry.gamePosition)));
    }
    values.insert(values.end(), game.sheet.entries.begin(), game.sheet.entries.end());
    return values;
}

TEST(SimulatorLinesSweep, everyLengthGivesItsMessageOrTheWholeFilesLines) {
    DemoSession demo;
    // What a failed load must leave behind: the values of a default GameState.
    const std::vector<int> empty = gameOf(GameState{});
    std::vector<std::vector<int>> whole;
    for (int row = 0; row < demo.teamCount(); ++row) {
        chooseTeam(demo.session, demo.prompt, row);
        takeOverSimulatorLines(demo.session, demo.prompt);
        whole.push_back(gameOf(demo.session.game));
        // Each team's lines must differ from the empty game, or the check after a failed load
        // could not tell the two apart.
        EXPECT_NE(whole.back(), empty);
    }
    ASSERT_TRUE(demo.prompt.messages.empty()) << demo.prompt.messages.front();

    const auto expectLines = [&](int row, std::size_t length) {
        SCOPED_TRACE(demo.teamName(row));
        // chooseTeam runs only when the team changes, so the session carries its state from one
        // length to the next.
        if (demo.session.chosenTeam != row) {
            chooseTeam(demo.session, demo.prompt, row);
        }
        demo.prompt.messages.clear();
        takeOverSimulatorLines(demo.session, demo.prompt);
        // needed ends one byte past the starting goalie offset in this team's record: the slot
        // times the record size, plus that offset, plus one. Bytes after it in the record are not
        // required.
        const std::size_t needed =
            demo.session.directory.entries[static_cast<std::size_t>(row)].leagueSlot *
                simlines::kRecordSize +
            simlines::kStartingGoalieOffset + 1;
        if (length >= needed) {
            EXPECT_TRUE(demo.prompt.messages.empty());
            EXPECT_EQ(gameOf(demo.session.game), whole[static_cast<std::size_t>(row)]);
        } else {
            EXPECT_EQ(demo.prompt.messages,
                      std::vector<std::string>{
                          "mur4.mur is too short: " + std::to_string(length) + " bytes, " +
                          std::to_string(needed) +
                          " are needed. The simulator's lines of this team could not be "
                          "loaded."});
            // A failed load must leave the game as a default GameState, not partly filled.
            EXPECT_EQ(gameOf(demo.session.game), empty);
        }
    };

    const std::size_t size = demo.files[SimulatorLines].size();
    for (std::size_t length = 0; length < size; ++length) {
        SCOPED_TRACE("mur4.mur cut to " + std::to_string(length) + " bytes");
        demo.resize(SimulatorLines, length);
        for (const int row : teamsAtCut(demo, length, simlines::kRecordSize)) {
            expectLines(row, length);
        }
    }
    for (std::size_t length = size + 1; length <= size + kMostExtra; ++length) {
        SCOPED_TRACE("mur4.mur lengthened to " + std::to_string(length) + " bytes");
        demo.resize(SimulatorLines, length);
        expectLines(teamInTurn(demo, length), length);
    }
}

// A statistics file is read record by record up to its end record or its end: a cut file gives
// the report of the whole records before the cut, and bytes after the end record change nothing.
TEST(StatisticsSweep, everyLengthGivesTheReportOfItsWholeRecords) {
    DemoSession demo;
    const std::size_t size = demo.files[Statistics].size();
    // The file must hold a whole number of records, so rounding a length down always lands on a
    // record boundary inside it.
    ASSERT_EQ(size % statsfile::kRecordSize, 0u);
    // Every length must give a report with no message; a cut inside a record is not treated as an
    // error.
    const auto reportAt = [&demo](int row, std::size_t length) {
        demo.resize(Statistics, length);
        showTeamStatistics(demo.session, demo.session.stats, demo.prompt, row);
        EXPECT_TRUE(demo.prompt.messages.empty()) << demo.prompt.messages.front();
        return demo.session.stats.report;
    };
    // Reports keyed by team and by length rounded down to whole records, each read once at that
    // rounded length.
    std::map<std::pair<int, std::size_t>, std::vector<LeagueText>> wholeRecordReports;
    const auto expected = [&](int row, std::size_t length) {
        // With records of R bytes, length 2R+5 rounds to 2R. Lengths past size are clamped to
        // size, so any extra bytes must give the whole file's report.
        const std::size_t whole =
            std::min(length, size) / statsfile::kRecordSize * statsfile::kRecordSize;
        auto [it, added] = wholeRecordReports.try_emplace({row, whole});
        if (added) {
            it->second = reportAt(row, whole);
        }
        return it->second;
    };
    for (std::size_t length = 0; length <= size + kMostExtra; ++length) {
        SCOPED_TRACE("mur3.mur of " + std::to_string(length) + " bytes");
        const int row = teamInTurn(demo, length);
        const std::vector<LeagueText> report = expected(row, length);
        // expected may have just resized to the rounded length, so reportAt resizes again to the
        // actual length before the comparison.
        EXPECT_EQ(reportAt(row, length), report);
    }
    // Requires more than two report entries for the first team at full size, so the sweep cannot
    // pass only because every report is near empty.
    EXPECT_GT(expected(0, size).size(), 2u) << "the demo team has players";
}

}  // namespace
}  // namespace mur
