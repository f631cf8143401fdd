#include "roster/LeagueFileStore.h"

#include <vector>

namespace mur {
namespace {

using Outcome = StoreResult::Outcome;

std::string fileLabel(const SlotEdit& edit) {
    return edit.file.filename().string();
}

// The handles of the edits' files, closed on every way out. A close after the data has been
// flushed and read back cannot lose it, so its result is not looked at.
class OpenFiles {
public:
    explicit OpenFiles(FileSystem& fs) : fs_(fs) {}
    OpenFiles(const OpenFiles&) = delete;
    OpenFiles& operator=(const OpenFiles&) = delete;
    ~OpenFiles() {
        for (const int handle : handles_) {
            fs_.close(handle);
        }
    }
    void add(int handle) { handles_.push_back(handle); }
    int operator[](std::size_t i) const { return handles_.at(i); }

private:
    FileSystem& fs_;
    std::vector<int> handles_;
};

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
        const int handle = fs.open(edit.file, FileSystem::Mode::ReadWrite);
        if (handle < 0) {
            return failure(Outcome::Refused, fileLabel(edit) + " cannot be opened for writing (" +
                                                 fs.lastError() + ")");
        }
        files.add(handle);
        SlotBytes onDisk;
        if (!readSlot(fs, handle, edit, onDisk)) {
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
        const std::string failed = restoreSlot(fs, files[i], edits[i]);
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

}  // namespace

StoreResult checkSlotEdits(FileSystem& fs, std::span<const SlotEdit> edits) {
    OpenFiles files(fs);
    return openAndCheck(fs, edits, files);
}

StoreResult applySlotEdits(FileSystem& fs, std::span<const SlotEdit> edits) {
    OpenFiles files(fs);
    if (StoreResult checked = openAndCheck(fs, edits, files); !checked.done()) {
        return checked;
    }
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string fault = writeAndVerify(fs, files[i], edits[i], edits[i].replacement);
        if (!fault.empty()) {
            return rollBack(fs, files, edits, i + 1, fault);
        }
    }
    return {};
}

}  // namespace mur
