#pragma once

#include <string>

#include "league/FileSystem.h"
#include "roster/LeagueFileStore.h"

namespace mur {

// A league file opened for an edit, with what its handle said when it was checked: every
// later write goes through this handle and first makes sure that the name still leads to this
// file and that the file still has this length.
struct SlotFile {
    FileHandle handle;
    FileStatus checked;
};

// Opens the edit's file for writing after checking that it is a regular file that holds the
// team's whole record; fails with a sentence that names the file.
Result<SlotFile> openSlotFile(FileSystem& fs, const SlotEdit& edit);

// Reads the edit's slot through the handle.
Result<SlotBytes> readSlot(FileSystem& fs, const SlotFile& file, const SlotEdit& edit);

// Whether a write may go ahead: the name still leads to the file that was checked, the file
// still has its checked length, and the slot still holds `lastRead`. Another program may have
// renamed a file over it, cut it or written the slot in the meantime.
Result<void> stillAsChecked(FileSystem& fs, const SlotFile& file, const SlotEdit& edit,
                            const SlotBytes& lastRead);

// Writes `bytes` into the edit's slot, flushes the file and reads the slot back, then makes
// sure that the name still leads to the file; fails with what went wrong.
Result<void> writeAndVerify(FileSystem& fs, const SlotFile& file, const SlotEdit& edit,
                            const SlotBytes& bytes);

// Whether every byte of the slot is either its old or its new byte: the move wrote all of the
// slot or, stopped part-way, some of it. A slot changed by anyone else has other bytes.
bool writtenByTheMove(const SlotBytes& onDisk, const SlotEdit& edit);

// "player slot 3 of the team in mur1.mur"
std::string slotLabel(const SlotEdit& edit);

}  // namespace mur
