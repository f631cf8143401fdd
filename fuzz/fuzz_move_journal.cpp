// The journal of an unfinished move from any bytes, found at start-up beside a demo league: its
// reader either refuses it or reads edits that it writes back byte for byte, and the recovery
// either leaves both league files as they were or changes only the slots the journal names,
// putting back their old bytes and removing the journal.
#include <algorithm>

#include "FuzzSupport.h"
#include "demo/DemoLeague.h"
#include "league/LeagueFormat.h"
#include "roster/MoveJournal.h"
#include "roster/MoveRecovery.h"

namespace {

using mur::Bytes;

// The file with the old bytes of every slot the journal names in it: what the recovery of the
// whole move leaves.
Bytes withOldSlots(Bytes file, const std::vector<mur::SlotEdit>& edits,
                   const std::filesystem::path& path) {
    namespace league = mur::league;
    for (const mur::SlotEdit& edit : edits) {
        if (edit.file != path) {
            continue;
        }
        const std::size_t record = league::recordOffset(edit.leagueSlot);
        const mur::SlotBytes& old = edit.expected;
        const auto at = [&file, record](std::size_t offset) {
            return file.begin() + static_cast<std::ptrdiff_t>(record + offset);
        };
        *at(league::kJerseyOffset + edit.slot) = old.jersey;
        *at(league::kPositionHandOffset + edit.slot) = old.code;
        std::copy(old.name.begin(), old.name.end(), at(league::playerNameOffset(edit.slot)));
        std::copy(old.ratings.begin(), old.ratings.end(), at(league::ratingOffset(edit.slot, 0)));
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mur::build::LeagueFileSet demo = mur::build::buildDemoLeague(1);
    const Bytes journal(data, data + size);
    const std::filesystem::path folder = "league";
    const auto edits = mur::parseMoveJournal(journal, folder);
    if (edits) {
        mur::fuzz::require(mur::moveJournalBytes(*edits) == journal);
    }

    mur::build::MemoryFileSystem fs;
    const std::filesystem::path pro = folder / "mur1.mur";
    const std::filesystem::path farm = folder / "mur2.mur";
    fs.put(pro, demo[mur::ProLeague]);
    fs.put(farm, demo[mur::FarmLeague]);
    fs.put(folder / mur::kMoveJournalName, journal);

    const mur::Recovery recovery =
        mur::undoUnfinishedMove(fs, folder / std::string(mur::kMoveJournalName));

    const bool journalGone = mur::isMissing(fs.status(folder / mur::kMoveJournalName));
    const bool untouched =
        *fs.find(pro) == demo[mur::ProLeague] && *fs.find(farm) == demo[mur::FarmLeague];
    switch (recovery.outcome) {
        case mur::Recovery::Outcome::Kept:
        case mur::Recovery::Outcome::Retry:
            mur::fuzz::require(untouched && !journalGone && !recovery.message.empty());
            break;
        case mur::Recovery::Outcome::Nothing:
        case mur::Recovery::Outcome::Undone:
            mur::fuzz::require(edits.has_value() && journalGone);
            for (const auto& path : {pro, farm}) {
                const Bytes& before = demo[path == pro ? mur::ProLeague : mur::FarmLeague];
                mur::fuzz::require(*fs.find(path) == withOldSlots(before, *edits, path));
            }
            break;
    }
    return 0;
}
