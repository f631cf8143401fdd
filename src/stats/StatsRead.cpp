#include "stats/StatsRead.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "league/LeagueSession.h"
#include "league/PathText.h"
#include "league/Positions.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "stats/StatsFileFormat.h"
#include "stats/StatsState.h"
#include "stats/StatsValues.h"

namespace mur {
namespace {

using namespace statsfile;
using Record = std::span<const std::uint8_t, kRecordSize>;

// 256,000 bytes: a piece stays in the processor's cache between its read and its scan.
constexpr std::size_t kRecordsPerPiece = 6400;

int word(Record record, std::size_t offset) {
    return record[offset] + 256 * record[offset + 1];
}

// The low four bits of the position code; codes beyond G name no position.
char positionLetterOf(std::uint8_t code) {
    return positionLetter(positionOfCode(code & 0x0Fu));
}

void putCounts(StatsSlot& slot, Record record, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        slot.values[stat::GP + i] = record[kGamesOffset + i];
    }
}

void fillSkaterValues(StatsSlot& slot, Record record) {
    putCounts(slot, record, kSkaterCountsSize);
    const int goals = record[kGoalsOffset];
    const int shots = word(record, kShotsOffset);
    slot.values[stat::PlusMinus] =
        plusMinus(record[kPlusMinusFirstOffset], record[kPlusMinusSecondOffset]);
    slot.values[stat::S] = shots;
    slot.values[stat::PIM] = word(record, kPenaltyMinutesOffset);
    slot.values[stat::PTS] = goals + record[kAssistsOffset];
    slot.percentagePerMille = shootingPerMille(goals, shots);
}

void fillGoalieValues(StatsSlot& slot, Record record) {
    putCounts(slot, record, kGoalieCountsSize);
    // The file counts empty-net goals among the goals against; the goalie is not charged them.
    const int goalsAgainst = word(record, kGoalsAgainstOffset) - record[kEmptyNetOffset];
    const int shotsAgainst = word(record, kShotsAgainstOffset);
    const int minutes = word(record, kMinutesOffset);
    slot.values[stat::SA] = shotsAgainst;
    slot.values[stat::GA] = goalsAgainst;
    slot.values[stat::MIN] = minutes;
    slot.values[stat::GoalieWord] = word(record, kGoalieWordOffset);
    slot.values[stat::GoalieByte] = record[kGoalieByteOffset];
    slot.values[stat::SO] = record[kShutoutsOffset];
    slot.values[stat::PTS] = -1;
    slot.averageHundredths = goalsAgainstAverage(goalsAgainst, minutes);
    slot.percentagePerMille = savesPerMille(goalsAgainst, shotsAgainst, minutes);
}

void fillSlot(StatsSlot& slot, Record record) {
    slot.playerName = padPlayerName(LeagueText(
        std::string_view(reinterpret_cast<const char*>(record.data()) + kNameOffset, kNameSize)));
    slot.number = record[kJerseyOffset];
    slot.positionLetter = positionLetterOf(record[kPositionOffset]);
    if (slot.isGoalie()) {
        fillGoalieValues(slot, record);
    } else {
        fillSkaterValues(slot, record);
    }
}

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// Collects the records of `leagueSlot` among the whole records of `piece`; false once the end
// record is met. Other teams' records cost two byte comparisons.
bool collectRecords(std::span<const std::uint8_t> piece, std::uint8_t leagueSlot,
                    std::vector<RecordBytes>& found) {
    for (std::size_t at = 0; at + kRecordSize <= piece.size(); at += kRecordSize) {
        const std::uint8_t* record = piece.data() + at;
        const std::uint8_t first = record[kNameOffset];
        if (first < kEndMarkBelow) {
            return false;
        }
        if (record[kTeamOffset] == leagueSlot && first > ' ') {
            std::copy_n(record, kRecordSize, found.emplace_back().begin());
        }
    }
    return true;
}

// The records of `leagueSlot` up to the end record or the last whole record of the file. The
// file is read in pieces, so that a large file costs little memory and the reading stops soon
// after the end record.
Result<std::vector<RecordBytes>> recordsOf(FileSystem& fs, const std::filesystem::path& path,
                                           std::uint64_t fileSize, std::uint8_t leagueSlot) {
    std::vector<RecordBytes> found;
    const auto take = [&found, leagueSlot](std::span<const std::uint8_t> piece) {
        return collectRecords(piece, leagueSlot, found);
    };
    const std::uint64_t wholeRecords = fileSize / kRecordSize;
    if (auto read = readFileInPieces(fs, path, wholeRecords * kRecordSize,
                                     kRecordsPerPiece * kRecordSize, take);
        !read) {
        return read.failure();
    }
    return found;
}

std::vector<StatsSlot> playersOf(const std::vector<RecordBytes>& records) {
    std::vector<StatsSlot> players;
    players.reserve(records.size());
    for (const RecordBytes& record : records) {
        fillSlot(players.emplace_back(), record);
    }
    return players;
}

void tellUnreadable(UserPrompt& prompt, const std::string& reason) {
    prompt.message(reason + ". Please put league files in same dir");
}

}  // namespace

void readStatistics(const LeagueSession& league, StatsState& stats, UserPrompt& prompt, int team) {
    if (!league.directory.isTeam(team)) {
        return;
    }
    const auto& path = league.leagueFilePaths[Statistics];
    const auto found = league.fs.status(path);
    if (isMissing(found)) {
        prompt.detailedMessage("Please put league files in same dir",
                               "The statistics file " + utf8Text(path.filename()) + " is not in " +
                                   utf8Text(leagueFolderPath(league.leagueFolder)) +
                                   ". Put it there beside the other league files.");
        return;
    }
    const std::uint8_t leagueSlot =
        league.directory.entries[static_cast<std::size_t>(team)].leagueSlot;
    if (!found) {
        tellUnreadable(prompt, found.error());
        return;
    }
    const auto records = recordsOf(league.fs, path, found->size, leagueSlot);
    if (!records) {
        tellUnreadable(prompt, records.error());
        return;
    }
    stats.records[team].players = playersOf(*records);
}

}  // namespace mur
