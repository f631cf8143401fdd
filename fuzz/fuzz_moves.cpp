// A sequence of moves on any roster bytes: the input's first 934 bytes are Northfield's pro
// record, the next 934 its farm record (its name is always kept), and each byte after them a
// click: its lowest bit chooses a send-down or a bring-up, the rest the row. After every click
// both league files differ from before at most in the four places of the move's two slots;
// a move that was made carried the player's name from the one slot to the other and the other
// slot's name back, and one that was not made changed no byte. No journal stays.
#include <algorithm>

#include "FuzzSupport.h"
#include "league/LeagueFormat.h"
#include "league/TeamDirectory.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "session/SessionActions.h"

namespace {

namespace league = mur::league;
using mur::Bytes;

// Says Yes to "Are you sure?", No to every other question, and picks the first free number.
class MovingPrompt : public mur::fuzz::QuietPrompt {
public:
    mur::Answer ask(const std::string&, const mur::Answers&) override { return true; }
};

Bytes leagueFile(const std::uint8_t* data, std::size_t size, std::size_t from) {
    Bytes file(league::kFileSize, 0);
    if (size > from) {
        std::copy_n(data + from, std::min(league::kRecordSize, size - from), file.begin());
    }
    constexpr std::string_view kName = "Northfield";
    std::fill_n(file.begin(), league::kTeamNameSize, 0);
    std::copy(kName.begin(), kName.end(), file.begin());
    return file;
}

std::string nameIn(const Bytes& file, std::size_t slot) {
    const auto at = file.begin() + static_cast<std::ptrdiff_t>(league::playerNameOffset(slot));
    return std::string(at, at + league::kPlayerNameSize);
}

// The file with the four places of the slot set to zero.
Bytes withoutSlot(Bytes file, std::size_t slot) {
    const auto blank = [&file](std::size_t at, std::size_t length) {
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at), length, 0);
    };
    blank(league::kJerseyOffset + slot, 1);
    blank(league::kPositionHandOffset + slot, 1);
    blank(league::playerNameOffset(slot), league::kPlayerNameSize);
    blank(league::ratingOffset(slot, 0), league::kRatingBlockSize);
    return file;
}

// The slot of `file` whose four places changed, or nothing; several: the first.
std::optional<std::size_t> changedSlot(const Bytes& before, const Bytes& after) {
    for (std::size_t slot = 0; slot < league::kRosterSlots; ++slot) {
        if (withoutSlot(before, slot) == withoutSlot(after, slot) && before != after) {
            return slot;
        }
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mur::fuzz::ReusedSession reused;
    mur::Session& session = reused.fresh();
    mur::build::MemoryFileSystem& fs = reused.fs();
    const auto& pro = session.leagueFilePaths[mur::ProLeague];
    const auto& farm = session.leagueFilePaths[mur::FarmLeague];
    fs.put(pro, leagueFile(data, size, 0));
    fs.put(farm, leagueFile(data, size, league::kRecordSize));
    MovingPrompt prompt;
    mur::fuzz::require(mur::loadTeamDirectory(session, prompt));
    mur::chooseTeam(session, prompt, 0);

    for (std::size_t i = 2 * league::kRecordSize; i < size; ++i) {
        const bool down = (data[i] & 1) == 0;
        const int row = (data[i] >> 1) % static_cast<int>(league::kRosterSlots);
        const Bytes proBefore = *fs.find(pro);
        const Bytes farmBefore = *fs.find(farm);
        const std::size_t moves = session.roster.moves.entries.size();

        if (down) {
            mur::moveToFarm(session, prompt, row);
        } else {
            mur::moveToPro(session, prompt, row);
        }

        const Bytes& proAfter = *fs.find(pro);
        const Bytes& farmAfter = *fs.find(farm);
        mur::fuzz::require(mur::isMissing(fs.status(session.leagueFolder / "mur-gm.journal")));
        if (session.roster.moves.entries.size() == moves) {
            mur::fuzz::require(proAfter == proBefore && farmAfter == farmBefore);
            continue;
        }
        const Bytes& sourceBefore = down ? proBefore : farmBefore;
        const Bytes& sourceAfter = down ? proAfter : farmAfter;
        const Bytes& targetBefore = down ? farmBefore : proBefore;
        const Bytes& targetAfter = down ? farmAfter : proAfter;
        const auto source = changedSlot(sourceBefore, sourceAfter);
        const auto target = changedSlot(targetBefore, targetAfter);
        mur::fuzz::require(source == static_cast<std::size_t>(row) && target.has_value());
        mur::fuzz::require(nameIn(targetAfter, *target) == nameIn(sourceBefore, *source));
        mur::fuzz::require(nameIn(sourceAfter, *source) == nameIn(targetBefore, *target));
    }
    return 0;
}
