#include "roster/SlotFile.h"

#include <array>

#include "league/PathText.h"
#include "roster/SlotFields.h"

namespace mur {
namespace {

std::string fileLabel(const SlotEdit& edit) {
    return utf8Text(edit.file.filename());
}

// Where each field of the edit's slot lies in the file. The slot's fields lie in four places of
// the team record: the 21 name bytes (the 22nd byte of the name slot is never touched), the
// jersey byte, the position and hand byte and the twelve bytes of the rating block.
std::array<std::uint64_t, kSlotFieldCount> fileOffsets(const SlotEdit& edit) {
    const std::uint64_t record = league::recordOffset(edit.leagueSlot);
    std::array<std::uint64_t, kSlotFieldCount> offsets{};
    const auto inRecord = slotFieldOffsets(edit.slot);
    for (std::size_t f = 0; f < kSlotFieldCount; ++f) {
        offsets[f] = record + inRecord[f];
    }
    return offsets;
}

// Whether `order` names every field of a slot once.
constexpr bool namesEveryFieldOnce(const std::array<std::size_t, kSlotFieldCount>& order) {
    std::array<bool, kSlotFieldCount> named{};
    for (const std::size_t f : order) {
        if (f >= kSlotFieldCount || named[f]) {
            return false;
        }
        named[f] = true;
    }
    return true;
}

// The order in which a slot's fields are written and read back, as indexes of slotFields: the
// jersey and the position and hand byte before the name and the ratings. A change that another
// program makes between those steps is noticed according to it.
constexpr std::array<std::size_t, kSlotFieldCount> kFileOrder = {1, 2, 0, 3};
static_assert(namesEveryFieldOnce(kFileOrder), "a slot field is left out of kFileOrder");

// Writes the slot field by field and stops at the first failure, the file system's own.
Result<void> writeSlot(FileSystem& fs, int handle, const SlotEdit& edit, const SlotBytes& bytes) {
    const auto offsets = fileOffsets(edit);
    const auto fields = slotFieldBytes(bytes);
    for (const std::size_t f : kFileOrder) {
        if (Result<void> written = fs.write(handle, offsets[f], fields[f]); !written) {
            return written;
        }
    }
    return {};
}

// Reads the slot field by field and stops at the first failure, the file system's own.
Result<SlotBytes> readSlotFields(FileSystem& fs, int handle, const SlotEdit& edit) {
    SlotBytes bytes;
    const auto offsets = fileOffsets(edit);
    const auto fields = slotFieldBytes(bytes);
    for (const std::size_t f : kFileOrder) {
        if (const Result<void> read = fs.read(handle, offsets[f], fields[f]); !read) {
            return read.failure();
        }
    }
    return bytes;
}

// Whether the name still leads to the checked file and the file has its checked length.
Result<void> stillTheCheckedFile(FileSystem& fs, const SlotFile& file, const SlotEdit& edit) {
    const auto named = fs.status(edit.file);
    const auto opened = fs.status(file.handle.get());
    if (!named || !opened) {
        const Failure& failure = !named ? named.failure() : opened.failure();
        return fail(failure.kind,
                    fileLabel(edit) + " cannot be looked at (" + failure.sentence + ")");
    }
    if (!sameFile(*named, file.checked) || !sameFile(*opened, file.checked)) {
        return fail(fileLabel(edit) + " was replaced by another file during the move");
    }
    if (opened->size != file.checked.size) {
        return fail(fileLabel(edit) + " changed its length during the move: it has " +
                    std::to_string(opened->size) + " bytes, " + std::to_string(file.checked.size) +
                    " when it was checked");
    }
    return {};
}

}  // namespace

std::string slotLabel(const SlotEdit& edit) {
    return "player slot " + std::to_string(edit.slot + 1) + " of the team in " + fileLabel(edit);
}

Result<SlotFile> openSlotFile(FileSystem& fs, const SlotEdit& edit) {
    const auto named = fs.status(edit.file);
    if (!named) {
        return named.failure();
    }
    if (const Result<void> regular = mustBeRegular(*named, edit.file); !regular) {
        return regular.failure();
    }
    const std::uint64_t needed = league::recordOffset(edit.leagueSlot) + league::kRecordSize;
    if (named->size < needed) {
        return fail(FailureKind::TooShort, fileLabel(edit) +
                                               " is too short for the team's record: it has " +
                                               std::to_string(named->size) + " bytes, " +
                                               std::to_string(needed) + " are needed");
    }
    auto file = openFile(fs, edit.file, FileSystem::Mode::ReadWrite);
    if (!file) {
        return fail(file.kind(),
                    fileLabel(edit) + " cannot be opened for writing (" + file.error() + ")");
    }
    const auto opened = fs.status(file->get());
    if (!opened) {
        return fail(opened.kind(), fileLabel(edit) + ": " + opened.error());
    }
    // From here on the handle is the file: what the name leads to must stay the same.
    if (!sameFile(*named, *opened) || opened->size != named->size) {
        return fail(fileLabel(edit) + " was replaced while it was being opened");
    }
    return SlotFile{std::move(*file), *opened};
}

Result<SlotBytes> readSlot(FileSystem& fs, const SlotFile& file, const SlotEdit& edit) {
    auto bytes = readSlotFields(fs, file.handle.get(), edit);
    if (!bytes) {
        return fail(bytes.kind(), fileLabel(edit) + " cannot be read (" + bytes.error() + ")");
    }
    return bytes;
}

Result<void> stillAsChecked(FileSystem& fs, const SlotFile& file, const SlotEdit& edit,
                            const SlotBytes& lastRead) {
    // The slot is read before the file is looked at, so that a file renamed over it or cut
    // while the slot is read is still noticed.
    const auto onDisk = readSlot(fs, file, edit);
    if (!onDisk) {
        return onDisk.failure();
    }
    if (const Result<void> same = stillTheCheckedFile(fs, file, edit); !same) {
        return same;
    }
    if (*onDisk != lastRead) {
        return fail(slotLabel(edit) + " was changed by another program during the move");
    }
    return {};
}

Result<void> writeAndVerify(FileSystem& fs, const SlotFile& file, const SlotEdit& edit,
                            const SlotBytes& bytes) {
    const int handle = file.handle.get();
    if (const Result<void> written = writeSlot(fs, handle, edit, bytes); !written) {
        return fail(written.kind(),
                    "writing " + fileLabel(edit) + " failed (" + written.error() + ")");
    }
    if (const Result<void> flushed = fs.flush(handle); !flushed) {
        return fail(flushed.kind(), "flushing " + fileLabel(edit) + " to the disk failed (" +
                                        flushed.error() + ")");
    }
    const auto written = readSlotFields(fs, handle, edit);
    if (!written) {
        return fail(written.kind(),
                    "reading back " + fileLabel(edit) + " failed (" + written.error() + ")");
    }
    if (*written != bytes) {
        return fail("reading back " + fileLabel(edit) + " gave other bytes than were written");
    }
    // Bytes written into a file that was renamed away meanwhile are not in the league.
    return stillTheCheckedFile(fs, file, edit);
}

bool writtenByTheMove(const SlotBytes& onDisk, const SlotEdit& edit) {
    const auto now = slotFieldBytes(onDisk);
    const auto old = slotFieldBytes(edit.expected);
    const auto moved = slotFieldBytes(edit.replacement);
    for (std::size_t f = 0; f < kSlotFieldCount; ++f) {
        for (std::size_t i = 0; i < now[f].size(); ++i) {
            if (now[f][i] != old[f][i] && now[f][i] != moved[f][i]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace mur
