#include "roster/LeagueFileStore.h"

#include <vector>

#include "roster/MoveJournal.h"

namespace mur {
namespace {

using Outcome = StoreResult::Outcome;

std::string fileLabel(const SlotEdit& edit) {
    return edit.file.filename().string();
}

// The handles of the edits' files, closed on every way out. A close after the data has been
// flushed and read back cannot lose it, so its result is not looked at.
using OpenFiles = std::vector<FileHandle>;

// A slot's fields lie in four places of the team record: the jersey byte, the position and
// hand byte, the 21 name bytes (the 22nd byte of the name slot is never touched) and the
// twelve bytes of the rating block.
struct SlotOffsets {
    std::uint64_t jersey;
    std::uint64_t code;
    std::uint64_t name;
    std::uint64_t ratings;
};

SlotOffsets slotOffsets(const SlotEdit& edit) {
    const std::uint64_t record = league::recordOffset(edit.leagueSlot);
    return {record + league::kJerseyOffset + edit.slot,
            record + league::kPositionHandOffset + edit.slot,
            record + league::playerNameOffset(edit.slot),
            record + league::ratingOffset(edit.slot, 0)};
}

bool readSlot(FileSystem& fs, int handle, const SlotEdit& edit, SlotBytes& bytes) {
    const SlotOffsets at = slotOffsets(edit);
    return fs.read(handle, at.jersey, std::span(&bytes.jersey, 1)) &&
           fs.read(handle, at.code, std::span(&bytes.code, 1)) &&
           fs.read(handle, at.name, bytes.name) && fs.read(handle, at.ratings, bytes.ratings);
}

bool writeSlot(FileSystem& fs, int handle, const SlotEdit& edit, const SlotBytes& bytes) {
    const SlotOffsets at = slotOffsets(edit);
    return fs.write(handle, at.jersey, std::span(&bytes.jersey, 1)) &&
           fs.write(handle, at.code, std::span(&bytes.code, 1)) &&
           fs.write(handle, at.name, bytes.name) && fs.write(handle, at.ratings, bytes.ratings);
}

StoreResult failure(Outcome outcome, std::string detail) {
    return {outcome, std::move(detail)};
}

// Opens every edit's file for writing, after checking that it is there and holds the team's
// record, and checks that its slot still holds the expected bytes.
StoreResult openAndCheck(FileSystem& fs, std::span<const SlotEdit> edits, OpenFiles& files) {
    for (const SlotEdit& edit : edits) {
        if (!fs.exists(edit.file)) {
            return failure(Outcome::MissingFile, fileLabel(edit) + " is missing");
        }
    }
    for (const SlotEdit& edit : edits) {
        const std::uint64_t needed = league::recordOffset(edit.leagueSlot) + league::kRecordSize;
        const auto size = fs.size(edit.file);
        if (!size) {
            return failure(Outcome::Refused, fileLabel(edit) + " is not a regular file");
        }
        if (*size < needed) {
            return failure(Outcome::Refused, fileLabel(edit) +
                                                 " is too short for the team's record: it has " +
                                                 std::to_string(*size) + " bytes, " +
                                                 std::to_string(needed) + " are needed");
        }
        auto file = openFile(fs, edit.file, FileSystem::Mode::ReadWrite);
        if (!file) {
            return failure(Outcome::Refused, fileLabel(edit) + " cannot be opened for writing (" +
                                                 file.error() + ")");
        }
        files.push_back(std::move(*file));
        SlotBytes onDisk;
        if (!readSlot(fs, files.back().get(), edit, onDisk)) {
            return failure(Outcome::Refused,
                           fileLabel(edit) + " cannot be read (" + fs.lastError() + ")");
        }
        if (onDisk != edit.expected) {
            return failure(Outcome::Stale, "player slot " + std::to_string(edit.slot + 1) +
                                               " of the team in " + fileLabel(edit) +
                                               " is no longer what the tool read there");
        }
    }
    return {};
}

// Writes `bytes` into the edit's slot, flushes the file and reads the slot back. Returns what
// went wrong, or nothing.
std::string writeAndVerify(FileSystem& fs, int handle, const SlotEdit& edit,
                           const SlotBytes& bytes) {
    if (!writeSlot(fs, handle, edit, bytes)) {
        return "writing " + fileLabel(edit) + " failed (" + fs.lastError() + ")";
    }
    if (!fs.flush(handle)) {
        return "flushing " + fileLabel(edit) + " to the disk failed (" + fs.lastError() + ")";
    }
    SlotBytes written;
    if (!readSlot(fs, handle, edit, written)) {
        return "reading back " + fileLabel(edit) + " failed (" + fs.lastError() + ")";
    }
    if (written != bytes) {
        return "reading back " + fileLabel(edit) + " gave other bytes than were written";
    }
    return {};
}

// Gives the edit's slot its expected bytes again. A slot that still holds them, because the
// failed write put nothing down (a full disk), needs no write, which could fail the same way.
std::string restoreSlot(FileSystem& fs, int handle, const SlotEdit& edit) {
    SlotBytes onDisk;
    if (readSlot(fs, handle, edit, onDisk) && onDisk == edit.expected) {
        return {};
    }
    return writeAndVerify(fs, handle, edit, edit.expected);
}

// Puts the expected bytes back into the first `count` slots, the last written first; each one
// is tried even when an earlier one fails, so that as little as possible stays changed.
StoreResult rollBack(FileSystem& fs, const OpenFiles& files, std::span<const SlotEdit> edits,
                     std::size_t count, const std::string& fault) {
    std::string undoFault;
    for (std::size_t i = count; i-- > 0;) {
        const std::string failed = restoreSlot(fs, files[i].get(), edits[i]);
        if (undoFault.empty()) {
            undoFault = failed;
        }
    }
    if (!undoFault.empty()) {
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
        fs.remove(journal);
    }
    return result;
}

// Whether every byte of the slot is either its old or its new byte: the move wrote all of the
// slot or, stopped part-way, some of it. A slot changed by anyone else has other bytes.
bool writtenByTheMove(const SlotBytes& onDisk, const SlotEdit& edit) {
    const auto fromMove = [](std::span<const std::uint8_t> now, std::span<const std::uint8_t> old,
                             std::span<const std::uint8_t> moved) {
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] != old[i] && now[i] != moved[i]) {
                return false;
            }
        }
        return true;
    };
    const SlotBytes& old = edit.expected;
    const SlotBytes& moved = edit.replacement;
    return fromMove(std::span(&onDisk.jersey, 1), std::span(&old.jersey, 1),
                    std::span(&moved.jersey, 1)) &&
           fromMove(std::span(&onDisk.code, 1), std::span(&old.code, 1),
                    std::span(&moved.code, 1)) &&
           fromMove(onDisk.name, old.name, moved.name) &&
           fromMove(onDisk.ratings, old.ratings, moved.ratings);
}

// Gives one slot of an unfinished move its old bytes back when the move wrote any of them,
// noting it in `undone`. Returns what went wrong, or nothing.
std::string undoSlot(FileSystem& fs, const SlotEdit& edit, std::vector<std::string>& undone) {
    if (!fs.exists(edit.file)) {
        return fileLabel(edit) + " is missing";
    }
    const auto file = openFile(fs, edit.file, FileSystem::Mode::ReadWrite);
    if (!file) {
        return fileLabel(edit) + " cannot be opened for writing (" + file.error() + ")";
    }
    const int handle = file->get();
    SlotBytes onDisk;
    if (!readSlot(fs, handle, edit, onDisk)) {
        return fileLabel(edit) + " cannot be read (" + fs.lastError() + ")";
    }
    if (onDisk == edit.expected || !writtenByTheMove(onDisk, edit)) {
        return {};
    }
    if (std::string fault = writeAndVerify(fs, handle, edit, edit.expected); !fault.empty()) {
        return fault;
    }
    undone.push_back("player slot " + std::to_string(edit.slot + 1) + " of the team in " +
                     fileLabel(edit));
    return {};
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
        return failure(Outcome::Refused,
                       "the journal of the move cannot be saved (" + saved.error() + ")");
    }
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string fault =
            writeAndVerify(fs, files[i].get(), edits[i], edits[i].replacement);
        if (!fault.empty()) {
            return forgetJournalUnlessDamaged(fs, journal,
                                              rollBack(fs, files, edits, i + 1, fault));
        }
    }
    // The move is done only once its journal is gone; while it stays, the move is undone.
    if (!fs.remove(journal)) {
        return forgetJournalUnlessDamaged(
            fs, journal,
            rollBack(fs, files, edits, edits.size(),
                     "removing the journal of the move failed (" + fs.lastError() + ")"));
    }
    return {};
}

std::optional<std::string> undoUnfinishedMove(FileSystem& fs,
                                              const std::filesystem::path& journal) {
    if (!fs.exists(journal)) {
        return std::nullopt;
    }
    const std::string name = journal.filename().string();
    const auto bytes = readWholeFile(fs, journal);
    const auto edits = bytes ? parseMoveJournal(*bytes, journal.parent_path()) : std::nullopt;
    if (!edits) {
        return name + " cannot be read" + (bytes ? std::string() : " (" + bytes.error() + ")") +
               ", so an unfinished move may still be in the league files. Nothing was changed.";
    }
    std::vector<std::string> undone;
    for (const SlotEdit& edit : *edits) {
        const std::string fault = undoSlot(fs, edit, undone);
        if (!fault.empty()) {
            return "A move that could not be finished is still in the league files: " + fault +
                   ". MUR-GM will try again to undo it when a team is chosen.";
        }
    }
    if (!fs.remove(journal)) {
        return "A move that could not be finished was undone, but " + name +
               " could not be removed (" + fs.lastError() + ").";
    }
    if (undone.empty()) {
        return std::nullopt;
    }
    std::string slots;
    for (const std::string& slot : undone) {
        slots += (slots.empty() ? "" : " and ") + slot;
    }
    return "A move that could not be finished has been undone: " + slots +
           (undone.size() == 1 ? " holds what it" : " hold what they") + " held before it.";
}

}  // namespace mur
