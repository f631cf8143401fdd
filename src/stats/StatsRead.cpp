#include "stats/StatsRead.h"

#include <algorithm>
#include <optional>
#include <span>

#include "league/Session.h"
#include "league/TextFields.h"
#include "league/UserPrompt.h"
#include "roster/RosterDisplay.h"
#include "stats/StatsFileFormat.h"
#include "stats/StatsValues.h"

namespace mur {
namespace {

using namespace statsfile;
using Record = std::span<const std::uint8_t, kRecordSize>;

// The file is read in pieces of whole records, so that a large file costs no more memory than
// one piece and the reading stops soon after the end record.
constexpr std::uint64_t kRecordsPerPiece = 16384;

constexpr std::size_t kValueWidth = 4;

int word(Record record, std::size_t offset) {
    return record[offset] + 256 * record[offset + 1];
}

std::string valueText(int value) {
    return rightAligned(value, kValueWidth);
}

// The low four bits of the position code; codes beyond G name no position.
char positionLetterOf(std::uint8_t code) {
    static constexpr char kLetters[] = {'C', 'L', 'R', 'D', 'G'};
    const std::size_t position = code & 0x0Fu;
    return position < std::size(kLetters) ? kLetters[position] : ' ';
}

void putCounts(StatsSlot& slot, Record record, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        slot.values[stat::GP + i] = valueText(record[kGamesOffset + i]);
    }
}

void fillSkaterValues(StatsSlot& slot, Record record) {
    putCounts(slot, record, kSkaterCountsSize);
    const int goals = record[kGoalsOffset];
    const int shots = word(record, kShotsOffset);
    slot.values[stat::PlusMinus] =
        valueText(plusMinus(record[kPlusMinusFirstOffset], record[kPlusMinusSecondOffset]));
    slot.values[stat::S] = valueText(shots);
    slot.values[stat::PIM] = valueText(word(record, kPenaltyMinutesOffset));
    slot.values[stat::PTS] = valueText(goals + record[kAssistsOffset]);
    slot.percentage = shootingPercentage(goals, shots);
}

void fillGoalieValues(StatsSlot& slot, Record record) {
    putCounts(slot, record, kGoalieCountsSize);
    // The file counts empty-net goals among the goals against; the goalie is not charged them.
    const int goalsAgainst = word(record, kGoalsAgainstOffset) - record[kEmptyNetOffset];
    const int shotsAgainst = word(record, kShotsAgainstOffset);
    const int minutes = word(record, kMinutesOffset);
    slot.values[stat::SA] = valueText(shotsAgainst);
    slot.values[stat::GA] = valueText(goalsAgainst);
    slot.values[stat::MIN] = valueText(minutes);
    slot.values[stat::GoalieWord] = valueText(word(record, kGoalieWordOffset));
    slot.values[stat::GoalieByte] = valueText(record[kGoalieByteOffset]);
    slot.values[stat::SO] = valueText(record[kShutoutsOffset]);
    slot.values[stat::PTS] = valueText(-1);
    slot.average = goalsAgainstAverage(goalsAgainst, minutes);
    slot.percentage = savePercentage(goalsAgainst, shotsAgainst, minutes);
}

StatsSlot statsSlotFrom(Record record) {
    StatsSlot slot;
    slot.playerName = padPlayerName(
        std::string_view(reinterpret_cast<const char*>(record.data()) + kNameOffset, kNameSize));
    slot.numberText = rightAligned(record[kJerseyOffset], 2);
    slot.positionLetter = positionLetterOf(record[kPositionOffset]);
    if (slot.isGoalie()) {
        fillGoalieValues(slot, record);
    } else {
        fillSkaterValues(slot, record);
    }
    return slot;
}

// Adds the players of `leagueSlot` among the records of `piece`; false once the end record is
// met. Other teams' records cost two byte comparisons.
bool scanPiece(const Bytes& piece, std::uint8_t leagueSlot, std::vector<StatsSlot>& players) {
    for (std::size_t at = 0; at + kRecordSize <= piece.size(); at += kRecordSize) {
        const Record record(piece.data() + at, kRecordSize);
        const std::uint8_t first = record[kNameOffset];
        if (first < kEndMarkBelow) {
            return false;
        }
        if (record[kTeamOffset] == leagueSlot && first > ' ') {
            players.push_back(statsSlotFrom(record));
        }
    }
    return true;
}

std::optional<std::vector<StatsSlot>> playersOf(FileSystem& fs, const std::filesystem::path& path,
                                                std::uint64_t fileSize, std::uint8_t leagueSlot,
                                                std::string& error) {
    const std::uint64_t records = fileSize / kRecordSize;
    std::vector<StatsSlot> players;
    for (std::uint64_t first = 0; first < records; first += kRecordsPerPiece) {
        const std::uint64_t count = std::min(kRecordsPerPiece, records - first);
        const auto piece = readFileRange(fs, path, first * kRecordSize,
                                         static_cast<std::size_t>(count * kRecordSize), error);
        if (!piece) {
            return std::nullopt;
        }
        if (!scanPiece(*piece, leagueSlot, players)) {
            break;
        }
    }
    return players;
}

}  // namespace

void readStatistics(Session& session, UserPrompt& prompt, int team) {
    if (!session.directory.isTeam(team)) {
        return;
    }
    const auto& path = session.leagueFilePaths[Statistics];
    const auto size = session.fs.size(path);
    if (!size) {
        prompt.message("Please put league files in same dir");
        return;
    }
    const std::uint8_t leagueSlot =
        session.directory.entries[static_cast<std::size_t>(team)].leagueSlot;
    std::string error;
    auto players = playersOf(session.fs, path, *size, leagueSlot, error);
    if (!players) {
        prompt.message(error + ". Please put league files in same dir");
        return;
    }
    session.stats.records[team].players = std::move(*players);
}

}  // namespace mur
