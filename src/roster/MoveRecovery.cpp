#include "roster/MoveRecovery.h"

#include <optional>
#include <vector>

#include "league/LeagueFiles.h"
#include "league/PathText.h"
#include "league/TextFields.h"
#include "roster/MoveJournal.h"
#include "roster/SlotFile.h"

namespace mur {
namespace {

using Outcome = Recovery::Outcome;

// An edit of the journal with its file opened and its slot as it is now.
struct FoundSlot {
    SlotFile file;
    SlotBytes onDisk;
};

Recovery retryLater(const std::string& fault) {
    return {Outcome::Retry,
            "A move that could not be finished is still in the league files: " + fault +
                ". MUR-GM will try again to undo it when a team is chosen."};
}

// The player a move is about, as a sentence names him: the one it puts into its first slot.
std::string movedPlayer(const std::vector<SlotEdit>& edits) {
    const auto& name = edits.front().replacement.name;
    return utf8FromLeagueText(
        textBeforeNul(std::string_view(reinterpret_cast<const char*>(name.data()), name.size())));
}

Recovery changedByAnother(const SlotEdit& edit, const std::vector<SlotEdit>& edits) {
    return {Outcome::Kept,
            "A move that could not be finished was not undone: " + slotLabel(edit) +
                " has been changed by another program since. The move concerned " +
                movedPlayer(edits) +
                ". Neither league file was changed; please check them in the simulator. Moves "
                "are refused until the journal of the unfinished move is discarded."};
}

// Opens every edit's file and reads its slot; fails with what stopped it.
Result<std::vector<FoundSlot>> findSlots(FileSystem& fs, const std::vector<SlotEdit>& edits) {
    std::vector<FoundSlot> found;
    for (const SlotEdit& edit : edits) {
        auto file = openSlotFile(fs, edit);
        if (!file) {
            return file.failure();
        }
        const auto onDisk = readSlot(fs, *file, edit);
        if (!onDisk) {
            return onDisk.failure();
        }
        found.push_back({std::move(*file), *onDisk});
    }
    return found;
}

// The journal names each file as the move found it; a copy tool may have changed the case of the
// names since, and Windows would still take the journal's names to the same files.
std::vector<SlotEdit> inFilesAsNamedNow(FileSystem& fs, std::vector<SlotEdit> edits) {
    for (SlotEdit& edit : edits) {
        edit.file = pathInAnyCase(fs, edit.file.parent_path(), edit.file.filename());
    }
    return edits;
}

std::string undoneMessage(const std::vector<std::string>& undone) {
    std::string slots;
    for (const std::string& slot : undone) {
        slots += (slots.empty() ? "" : " and ") + slot;
    }
    return "A move that could not be finished has been undone: " + slots +
           (undone.size() == 1 ? " holds what it" : " hold what they") + " held before it.";
}

}  // namespace

Recovery undoUnfinishedMove(FileSystem& fs, const std::filesystem::path& journal) {
    const auto bytes = readWholeFile(fs, journal, kLargestMoveJournal);
    if (!bytes && bytes.kind() == FailureKind::Missing) {
        return {};
    }
    const std::string name = utf8Text(journal.filename());
    const auto parsed = bytes ? parseMoveJournal(*bytes, journal.parent_path()) : std::nullopt;
    if (!parsed) {
        return {Outcome::Kept,
                name + " cannot be read" + (bytes ? std::string() : " (" + bytes.error() + ")") +
                    ", so an unfinished move may still be in the league files. Nothing was "
                    "changed."};
    }
    const std::vector<SlotEdit> edits = inFilesAsNamedNow(fs, *parsed);
    auto found = findSlots(fs, edits);
    if (!found) {
        return retryLater(found.error());
    }
    // The whole move is looked at before anything is written.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (!writtenByTheMove((*found)[i].onDisk, edits[i])) {
            return changedByAnother(edits[i], edits);
        }
    }
    // The move wrote the player into his new slot before it cleared the old one, so that he
    // always stood in at least one file; the undo goes the other way round for the same reason:
    // he is back in his old slot before his new one is cleared.
    std::vector<std::string> undone;
    for (std::size_t i = edits.size(); i-- > 0;) {
        const SlotEdit& edit = edits[i];
        const FoundSlot& slot = (*found)[i];
        if (slot.onDisk == edit.expected) {
            continue;
        }
        if (const Result<void> same = stillAsChecked(fs, slot.file, edit, slot.onDisk); !same) {
            return retryLater(same.error());
        }
        if (const Result<void> written = writeAndVerify(fs, slot.file, edit, edit.expected);
            !written) {
            return retryLater(written.error());
        }
        undone.insert(undone.begin(), slotLabel(edit));
    }
    if (const Result<void> removed = fs.remove(journal); !removed) {
        return {Outcome::Undone, "A move that could not be finished was undone, but " + name +
                                     " could not be removed (" + removed.error() + ")."};
    }
    if (undone.empty()) {
        return {};
    }
    return {Outcome::Undone, undoneMessage(undone)};
}

Result<void> discardUnfinishedMove(FileSystem& fs, const std::filesystem::path& journal) {
    return fs.remove(journal);
}

}  // namespace mur
