#include "roster/LeagueFileStore.h"

#include <vector>

#include "league/PathText.h"
#include "roster/MoveJournal.h"
#include "roster/SlotFile.h"

namespace mur {
namespace {

using Outcome = StoreResult::Outcome;

std::string fileLabel(const SlotEdit& edit) {
    return utf8Text(edit.file.filename());
}

// The edits' files, closed on every way out. A close after the data has been flushed and read
// back cannot lose it, so its result is not looked at.
using OpenFiles = std::vector<SlotFile>;

StoreResult failure(Outcome outcome, std::string detail) {
    return {outcome, std::move(detail)};
}

// Opens every edit's file for writing, after checking that it is there and holds the team's
// record, and checks that its slot still holds the expected bytes.
StoreResult openAndCheck(FileSystem& fs, std::span<const SlotEdit> edits, OpenFiles& files) {
    for (const SlotEdit& edit : edits) {
        const auto status = fs.status(edit.file);
        if (status && status->kind == FileStatus::Kind::Missing) {
            return failure(Outcome::MissingFile, fileLabel(edit) + " is missing");
        }
    }
    for (const SlotEdit& edit : edits) {
        auto file = openSlotFile(fs, edit);
        if (!file) {
            return failure(Outcome::Refused, file.error());
        }
        files.push_back(std::move(*file));
        const auto onDisk = readSlot(fs, files.back(), edit);
        if (!onDisk) {
            return failure(Outcome::Refused, onDisk.error());
        }
        if (*onDisk != edit.expected) {
            return failure(Outcome::Stale,
                           slotLabel(edit) + " is no longer what the tool read there");
        }
    }
    return {};
}

// Gives the edit's slot its expected bytes again. A slot that still holds them, because the
// failed write put nothing down (a full disk), needs no write, which could fail the same way.
// A slot that holds bytes the move never wrote was changed by another program and is left.
Result<void> restoreSlot(FileSystem& fs, const SlotFile& file, const SlotEdit& edit) {
    const auto onDisk = readSlot(fs, file, edit);
    if (!onDisk) {
        return onDisk.failure();
    }
    if (*onDisk == edit.expected) {
        return {};
    }
    if (!writtenByTheMove(*onDisk, edit)) {
        return fail(slotLabel(edit) + " was changed by another program during the move");
    }
    if (const Result<void> same = stillAsChecked(fs, file, edit, *onDisk); !same) {
        return same;
    }
    return writeAndVerify(fs, file, edit, edit.expected);
}

// Whether the first `count` slots hold their expected bytes, as the disk says when read.
bool allAsBefore(FileSystem& fs, const OpenFiles& files, std::span<const SlotEdit> edits,
                 std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto onDisk = readSlot(fs, files[i], edits[i]);
        if (!onDisk || *onDisk != edits[i].expected) {
            return false;
        }
    }
    return true;
}

// Puts the expected bytes back into the first `count` slots, the last written first; each one
// is tried even when an earlier one fails, so that as little as possible stays changed. When
// putting back failed, what the disk holds decides: a write that failed may have put nothing
// down, so that the files are as before after all.
StoreResult rollBack(FileSystem& fs, const OpenFiles& files, std::span<const SlotEdit> edits,
                     std::size_t count, const std::string& fault) {
    std::string undoFault;
    for (std::size_t i = count; i-- > 0;) {
        const Result<void> restored = restoreSlot(fs, files[i], edits[i]);
        if (!restored && undoFault.empty()) {
            undoFault = restored.error();
        }
    }
    if (!undoFault.empty() && !allAsBefore(fs, files, edits, count)) {
        return failure(Outcome::Damaged,
                       fault + ", and putting back the old bytes failed too: " + undoFault);
    }
    return failure(Outcome::RolledBack, fault);
}

// After a failed move the journal goes too, unless the league files could not be put back:
// then it stays, so that the move is undone later.
StoreResult forgetJournalUnlessDamaged(FileSystem& fs, const std::filesystem::path& journal,
                                       StoreResult result) {
    if (result.outcome != Outcome::Damaged) {
        (void)fs.remove(journal);
    }
    return result;
}

// Writes every slot, each only while its file and slot are as checked. Returns the first
// fault and how many slots the move may have touched by then.
std::pair<std::size_t, std::string> writeEdits(FileSystem& fs, const OpenFiles& files,
                                               std::span<const SlotEdit> edits) {
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (const Result<void> same = stillAsChecked(fs, files[i], edits[i], edits[i].expected);
            !same) {
            return {i, same.error()};
        }
        if (const Result<void> written =
                writeAndVerify(fs, files[i], edits[i], edits[i].replacement);
            !written) {
            return {i + 1, written.error()};
        }
    }
    return {edits.size(), {}};
}

}  // namespace

StoreResult checkSlotEdits(FileSystem& fs, std::span<const SlotEdit> edits) {
    OpenFiles files;
    return openAndCheck(fs, edits, files);
}

StoreResult applySlotEdits(FileSystem& fs, std::span<const SlotEdit> edits,
                           const std::filesystem::path& journal) {
    OpenFiles files;
    if (StoreResult checked = openAndCheck(fs, edits, files); !checked) {
        return checked;
    }
    if (const auto saved = saveFileAtomically(fs, journal, moveJournalBytes(edits)); !saved) {
        // A journal whose folder could not be flushed stands there all the same; no slot was
        // written, so it must not make the recovery look at them.
        if (saved.kind() == FailureKind::NotLasting) {
            (void)fs.remove(journal);
        }
        return failure(Outcome::Refused,
                       "the journal of the move cannot be saved (" + saved.error() + ")");
    }
    if (const auto [touched, fault] = writeEdits(fs, files, edits); !fault.empty()) {
        return forgetJournalUnlessDamaged(fs, journal, rollBack(fs, files, edits, touched, fault));
    }
    // The move is done once its journal is gone; while it stays, the move is undone.
    if (const Result<void> removed = fs.remove(journal); !removed) {
        return forgetJournalUnlessDamaged(
            fs, journal,
            rollBack(fs, files, edits, edits.size(),
                     "removing the journal of the move failed (" + removed.error() + ")"));
    }
    return {};
}

}  // namespace mur
