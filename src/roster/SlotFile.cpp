#include "roster/SlotFile.h"

#include "league/PathText.h"

namespace mur {
namespace {

std::string fileLabel(const SlotEdit& edit) {
    return utf8Text(edit.file.filename());
}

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

bool writeSlot(FileSystem& fs, int handle, const SlotEdit& edit, const SlotBytes& bytes) {
    const SlotOffsets at = slotOffsets(edit);
    return fs.write(handle, at.jersey, std::span(&bytes.jersey, 1)) &&
           fs.write(handle, at.code, std::span(&bytes.code, 1)) &&
           fs.write(handle, at.name, bytes.name) && fs.write(handle, at.ratings, bytes.ratings);
}

// Whether the name still leads to the checked file and the file has its checked length.
Result<void> stillTheCheckedFile(FileSystem& fs, const SlotFile& file, const SlotEdit& edit) {
    const auto named = fs.status(edit.file);
    const auto opened = fs.status(file.handle.get());
    if (!named || !opened) {
        return fail(fileLabel(edit) + " cannot be looked at (" + fs.lastError() + ")");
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
        return fail(fs.lastError());
    }
    if (const Result<void> regular = mustBeRegular(*named, edit.file); !regular) {
        return fail(regular.error());
    }
    const std::uint64_t needed = league::recordOffset(edit.leagueSlot) + league::kRecordSize;
    if (named->size < needed) {
        return fail(fileLabel(edit) + " is too short for the team's record: it has " +
                    std::to_string(named->size) + " bytes, " + std::to_string(needed) +
                    " are needed");
    }
    auto file = openFile(fs, edit.file, FileSystem::Mode::ReadWrite);
    if (!file) {
        return fail(fileLabel(edit) + " cannot be opened for writing (" + file.error() + ")");
    }
    const auto opened = fs.status(file->get());
    if (!opened) {
        return fail(fileLabel(edit) + ": " + fs.lastError());
    }
    // From here on the handle is the file: what the name leads to must stay the same.
    if (!sameFile(*named, *opened) || opened->size != named->size) {
        return fail(fileLabel(edit) + " was replaced while it was being opened");
    }
    return SlotFile{std::move(*file), *opened};
}

Result<SlotBytes> readSlot(FileSystem& fs, const SlotFile& file, const SlotEdit& edit) {
    const SlotOffsets at = slotOffsets(edit);
    const int handle = file.handle.get();
    SlotBytes bytes;
    if (!fs.read(handle, at.jersey, std::span(&bytes.jersey, 1)) ||
        !fs.read(handle, at.code, std::span(&bytes.code, 1)) ||
        !fs.read(handle, at.name, bytes.name) || !fs.read(handle, at.ratings, bytes.ratings)) {
        return fail(fileLabel(edit) + " cannot be read (" + fs.lastError() + ")");
    }
    return bytes;
}

Result<void> stillAsChecked(FileSystem& fs, const SlotFile& file, const SlotEdit& edit,
                            const SlotBytes& lastRead) {
    // The slot is read before the file is looked at, so that a file renamed over it or cut
    // while the slot is read is still noticed.
    const auto onDisk = readSlot(fs, file, edit);
    if (!onDisk) {
        return fail(onDisk.error());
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
    if (!writeSlot(fs, handle, edit, bytes)) {
        return fail("writing " + fileLabel(edit) + " failed (" + fs.lastError() + ")");
    }
    if (!fs.flush(handle)) {
        return fail("flushing " + fileLabel(edit) + " to the disk failed (" + fs.lastError() + ")");
    }
    const auto written = readSlot(fs, file, edit);
    if (!written) {
        return fail("reading back " + fileLabel(edit) + " failed (" + fs.lastError() + ")");
    }
    if (*written != bytes) {
        return fail("reading back " + fileLabel(edit) + " gave other bytes than were written");
    }
    // Bytes written into a file that was renamed away meanwhile are not in the league.
    return stillTheCheckedFile(fs, file, edit);
}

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

}  // namespace mur
