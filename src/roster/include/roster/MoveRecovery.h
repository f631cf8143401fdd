#pragma once

#include <filesystem>
#include <string>

#include "league/FileSystem.h"

namespace mur {

// What the recovery of an unfinished move found and did.
struct Recovery {
    enum class Outcome {
        Nothing,  // no journal, or one whose move had not written anything: it is gone
        Undone,   // both files hold their old bytes again and the journal is gone
        Kept,     // a slot was changed by someone else (or the journal is unreadable): nothing
                  // was written and the journal stays until the manager discards it
        Retry,    // the files could not be read or written now; the journal stays
    };
    Outcome outcome = Outcome::Nothing;
    std::string message;  // what to tell the manager; empty for Nothing
};

// Undoes a move whose journal was left behind, as a whole or not at all: when each of its
// slots holds its old bytes, its new ones or a mix of both, every slot gets its old bytes back
// (the last slot the move wrote first, so that its player never stands in neither file) and
// the journal is removed. When any slot holds other bytes, another program wrote it after
// the move stopped: then no slot is written, the journal stays, and the message names the
// slot and the player the move concerned.
Recovery undoUnfinishedMove(FileSystem& fs, const std::filesystem::path& journal);

// Removes the journal of an unfinished move that the manager chose to leave as it is.
Result<void> discardUnfinishedMove(FileSystem& fs, const std::filesystem::path& journal);

}  // namespace mur
