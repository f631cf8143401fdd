#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "league/FileSystem.h"
#include "roster/RosterState.h"

namespace mur {

// One player slot of a team record in the pro or farm league file: the bytes the tool last read
// or wrote there, and the bytes that should stand there.
struct SlotEdit {
    std::filesystem::path file;
    std::uint8_t leagueSlot = 0;  // the team's record number
    std::size_t slot = 0;         // 0..24
    SlotBytes expected;
    SlotBytes replacement;

    bool operator==(const SlotEdit&) const = default;
};

struct StoreResult {
    enum class Outcome {
        Done,         // every slot holds its replacement, flushed to the disk and read back
        MissingFile,  // a file is not there; nothing was written
        Refused,      // a file is too short, cannot be opened for writing or read; nothing written
        Stale,        // a slot no longer holds the expected bytes; nothing was written
        RolledBack,   // a write failed; every byte already written was put back
        Damaged,      // a write failed and putting the old bytes back failed as well
    };
    Outcome outcome = Outcome::Done;
    std::string detail;  // for everything but Done: which file and what went wrong

    bool ok() const { return outcome == Outcome::Done; }
    explicit operator bool() const { return ok(); }
    // Only when not ok().
    const std::string& error() const { return detail; }
};

// Checks, without writing, that every edit could be made now: its file exists, holds the
// team's whole record, opens for writing, and its slot still holds the expected bytes. The
// replacement bytes are not looked at.
StoreResult checkSlotEdits(FileSystem& fs, std::span<const SlotEdit> edits);

// Makes the edits in place as one change: checks them as above, saves them in the `journal`
// file, then writes each slot, flushes its file and reads it back, and is done when the journal
// is removed again. When anything fails, the slots already written get their expected bytes
// back, so that the files are as before; only when that fails as well is the outcome Damaged,
// and the journal stays for undoUnfinishedMove. Nothing but the slots' own bytes is ever
// written to the league files; no league file is created or truncated.
StoreResult applySlotEdits(FileSystem& fs, std::span<const SlotEdit> edits,
                           const std::filesystem::path& journal);

}  // namespace mur
