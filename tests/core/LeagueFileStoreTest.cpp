/*
 * Tests the slot-edit store, the move journal and the recovery of an unfinished move against real
 * temporary folders and a file system that logs, loses or disturbs operations. Slot bytes come
 * from writing a player into a whole league file with LeagueFileBuilder and copying each field out
 * at the offsets slotFieldOffsets gives. The same offsets put slots back into file images, so
 * expected files can be compared byte for byte. Edits go through applySlotEdits with a journal
 * path, and recovery tests write a journal with moveJournalBytes before calling
 * undoUnfinishedMove.
 */
#include "roster/LeagueFileStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "roster/MoveJournal.h"
#include "roster/MoveRecovery.h"
#include "roster/SlotFields.h"
#include "support/FaultyFileSystem.h"
#include "support/LeagueFixture.h"
#include "support/SystemSupport.h"

namespace mur {
namespace {

// Builds a whole file with the player in slot 0 of record 0, then copies each field out of it, so
// the result holds exactly the bytes the builder writes for that player.
SlotBytes bytesOf(const build::PlayerBytes& player) {
    build::LeagueFileBuilder file;
    file.player(0, 0, player);
    const Bytes& raw = file.bytes();
    SlotBytes bytes;
    const auto offsets = slotFieldOffsets(0);
    const auto fields = slotFieldBytes(bytes);
    for (std::size_t f = 0; f < kSlotFieldCount; ++f) {
        // Each copy is as long as the field itself, so offsets[f] plus that length stays inside
        // raw, because the builder always yields a whole file.
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(offsets[f]), fields[f].size(),
                    fields[f].begin());
    }
    return bytes;
}

// A slot whose every byte differs from those of any other seed a few dozen apart.
SlotBytes patterned(std::uint8_t seed) {
    // The seed is a copy, so the increments stay local. The bytes run on across fields and wrap at
    // 256: from seed 250 they go 250 … 255, 0, 1, and so on.
    SlotBytes bytes;
    for (const std::span<std::uint8_t> field : slotFieldBytes(bytes)) {
        for (std::uint8_t& byte : field) {
            byte = seed++;
        }
    }
    return bytes;
}

// A player is written into slot 24 of record 47, the file's last record. The expected file is the
// builder's own bytes with that player in that slot, so any write outside the slot, or past its
// end, fails the whole-file comparison.
TEST(LeagueFileStore, writesTheSlotsOwnBytesUpToTheLastByteOfTheFile) {
    test::TempFolder folder;
    build::LeagueFileBuilder file;
    file.team(47, "Last").player(47, 23, test::skater("Neighbour", 4));
    // Every byte that must stay is set, so that a stray write shows.
    for (std::size_t slot = 0; slot < league::kRosterSlots; ++slot) {
        file.raw(league::recordOffset(47) + league::playerNameOffset(slot) + 21, "#");
    }
    folder.write("mur2.mur", file.bytes());
    const build::PlayerBytes player = test::goalie("Sam Stop", 31);
    // The edit expects SlotBytes{} in the slot, which is what the untouched slot of the built file
    // must hold for the edit to be accepted.
    const SlotEdit edit{folder / "mur2.mur", 47, 24, SlotBytes{}, bytesOf(player)};

    // A one-element span over the single edit. The journal lies in the same folder.
    const StoreResult result =
        applySlotEdits(realFileSystem(), std::span(&edit, 1), folder / "journal");

    ASSERT_TRUE(result.ok()) << result.detail;
    file.player(47, 24, player);  // its injury byte is the file's last byte
    // The last byte must be written exactly, with no byte added after it.
    EXPECT_EQ(folder.read("mur2.mur"), file.bytes());
}

// The file is one byte shorter than a league file, so record 47 cannot fit. The store must refuse
// before writing and must not grow the file to make room.
TEST(LeagueFileStore, aFileTooShortForTheRecordIsNeitherWrittenNorLengthened) {
    test::TempFolder folder;
    Bytes shortFile(league::kFileSize - 1, 0);
    folder.write("mur1.mur", shortFile);
    const SlotEdit edit{folder / "mur1.mur", 47, 0, SlotBytes{}, bytesOf(test::skater("Ann", 3))};

    const StoreResult result =
        applySlotEdits(realFileSystem(), std::span(&edit, 1), folder / "journal");

    EXPECT_EQ(result.outcome, StoreResult::Outcome::Refused);
    EXPECT_EQ(result.detail,
              "mur1.mur is too short for the team's record: it has 44831 bytes, 44832 are needed");
    // The file keeps both its bytes and its length.
    EXPECT_EQ(folder.read("mur1.mur"), shortFile);
}

// Every field of both edits differs from its default and from the other edit's, so that a
// field the journal left out or put in another's place would show in the whole-edit comparison.
TEST(MoveJournal, readsBackEveryFieldOfItsEditsAndRefusesAnythingElse) {
    // Record 5 slot 24 and record 7 slot 3, with seeds 1, 50, 100 and 150, so every slot's bytes
    // differ from the others'.
    const SlotEdit pro{"league/mur1.mur", 5, 24, patterned(1), patterned(50)};
    const SlotEdit farm{"league/mur2.mur", 7, 3, patterned(100), patterned(150)};
    const std::vector<SlotEdit> edits = {pro, farm};
    const Bytes journal = moveJournalBytes(edits);

    // The journal's file names are taken into the folder given, so "league/mur1.mur" reads back as
    // "elsewhere/mur1.mur".
    const auto parsed = parseMoveJournal(journal, "elsewhere");
    std::vector<SlotEdit> inTheFolderRead = edits;
    inTheFolderRead[0].file = "elsewhere/mur1.mur";
    inTheFolderRead[1].file = "elsewhere/mur2.mur";
    EXPECT_EQ(parsed, inTheFolderRead);

    // Copies the journal with one byte replaced. at() throws if the position lies past the end.
    const auto spoiled = [&journal](std::size_t at, std::uint8_t byte) {
        Bytes copy = journal;
        copy.at(at) = byte;
        return copy;
    };
    const std::size_t firstFile = 23;  // after the 22-byte heading and the count
    // A journal cut short by a byte, one with a changed first byte, three with a byte changed at a
    // fixed distance into the first file entry, and an empty one are each refused as a whole.
    for (const Bytes& bad :
         {Bytes(journal.begin(), journal.end() - 1), spoiled(0, 'm'), spoiled(firstFile + 4, '3'),
          spoiled(firstFile + 9, 48), spoiled(firstFile + 10, 25), Bytes()}) {
        EXPECT_EQ(parseMoveJournal(bad, "elsewhere"), std::nullopt);
    }
}

// A league copied from Windows may name its files in capitals; the journal keeps the names the
// move found them by.
TEST(MoveJournal, takesTheLeagueFilesInAnyCaseUnderTheNamesWritten) {
    const SlotBytes player = bytesOf(test::skater("Ann", 3));
    // Both edits are on record 5: the first fills slot 24 with the player, the second empties
    // secondSlot, which is slot 2 unless given.
    const auto journal = [&player](std::string_view first, std::string_view second,
                                   std::size_t secondSlot = 2) {
        const std::vector<SlotEdit> edits = {
            {std::filesystem::path(first), 5, 24, {}, player},
            {std::filesystem::path(second), 5, secondSlot, player, {}}};
        return moveJournalBytes(edits);
    };
    // Names in mixed case are accepted and kept as written, only moved into the folder.
    const auto parsed = parseMoveJournal(journal("MUR2.MUR", "Mur1.mur"), "elsewhere");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)[0].file, std::filesystem::path("elsewhere/MUR2.MUR"));
    EXPECT_EQ((*parsed)[1].file, std::filesystem::path("elsewhere/Mur1.mur"));
    // A name that is not one of the two league files is refused, capitals or not.
    EXPECT_EQ(parseMoveJournal(journal("MUR3.MUR", "mur1.mur"), "elsewhere"), std::nullopt);
    EXPECT_EQ(parseMoveJournal(journal("MUR1.MUR", "mur1.mur", 24), "elsewhere"), std::nullopt)
        << "one slot twice, as Windows takes the names";
}

// Writes the slot of record 0 into the file's bytes.
void putSlot(Bytes& file, std::size_t slot, const SlotBytes& bytes) {
    // Record 0's slot fields are overwritten at the slot's offsets. The file must hold a whole
    // league file, or the copy runs past its end.
    const auto offsets = slotFieldOffsets(slot);
    const auto fields = slotFieldBytes(bytes);
    for (std::size_t f = 0; f < kSlotFieldCount; ++f) {
        std::copy(fields[f].begin(), fields[f].end(),
                  file.begin() + static_cast<std::ptrdiff_t>(offsets[f]));
    }
}

// What a slot of an unfinished move holds when the recovery looks at it.
enum class Found { Old, New, Part, Foreign };

// Each case sets what the farm and the pro slot hold when recovery runs, and writes a journal of
// the move beside them. If either slot holds a foreign player, nothing is written and the journal
// stays. Otherwise both slots end as before the move, and the journal is removed.
TEST(UndoUnfinishedMove, undoesTheWholeMoveOrNothing) {
    const SlotBytes player = bytesOf(test::skater("Moved Man", 9));
    const SlotBytes free = bytesOf({});
    const SlotBytes foreign = bytesOf(test::skater("Someone Else", 5));
    // A send-down: the player arrives in farm slot 25, then leaves pro slot 3.
    const auto edits = [](const test::TempFolder& folder, const SlotBytes& p, const SlotBytes& f) {
        // The farm edit comes first and fills slot index 24 from empty. The pro edit empties slot
        // index 2. The messages count slots from 1, so these appear as slots 25 and 3.
        return std::vector<SlotEdit>{{folder / "mur2.mur", 0, 24, f, p},
                                     {folder / "mur1.mur", 0, 2, p, f}};
    };
    // Part gives a slot whose other fields are new but whose ratings are still old, as if a write
    // stopped between fields. Foreign gives another player altogether.
    const auto holding = [&](Found found, const SlotEdit& edit) {
        switch (found) {
            case Found::Old:
                return edit.expected;
            case Found::New:
                return edit.replacement;
            case Found::Part: {
                SlotBytes part = edit.replacement;
                part.ratings = edit.expected.ratings;
                return part;
            }
            case Found::Foreign:
                break;
        }
        return foreign;
    };
    struct Case {
        Found farm;
        Found pro;
        std::string message;  // empty: nothing to tell
    };
    const std::string farmUndone = "player slot 25 of the team in mur2.mur";
    const std::string proUndone = "player slot 3 of the team in mur1.mur";
    const auto kept = [](const std::string& slot) {
        return "A move that could not be finished was not undone: " + slot +
               " has been changed by another program since. The move concerned Moved Man. "
               "Neither league file was changed; please check them in the simulator. Moves are "
               "refused until the journal of the unfinished move is discarded.";
    };
    // A message names only the slots recovery had to write: in {Part, Old} the pro slot already
    // holds its old bytes, so only the farm slot is named.
    const std::vector<Case> cases = {
        {Found::Old, Found::Old, ""},
        {Found::New, Found::Old,
         "A move that could not be finished has been undone: " + farmUndone +
             " holds what it held before it."},
        {Found::Part, Found::Old,
         "A move that could not be finished has been undone: " + farmUndone +
             " holds what it held before it."},
        {Found::New, Found::Part,
         "A move that could not be finished has been undone: " + farmUndone + " and " + proUndone +
             " hold what they held before it."},
        {Found::New, Found::New,
         "A move that could not be finished has been undone: " + farmUndone + " and " + proUndone +
             " hold what they held before it."},
        {Found::Foreign, Found::Old, kept(farmUndone)},
        {Found::New, Found::Foreign, kept(proUndone)},
        {Found::Foreign, Found::New, kept(farmUndone)},
        {Found::Old, Found::Foreign, kept(proUndone)},
    };
    for (const Case& c : cases) {
        // Tags the case by its two states, farm in tens: Foreign (3) on the farm and Old (0) in
        // pro shows as 30.
        SCOPED_TRACE(static_cast<int>(c.farm) * 10 + static_cast<int>(c.pro));
        test::TempFolder folder;
        const std::vector<SlotEdit> move = edits(folder, player, free);
        // Both files start from the same bytes, a team "North" in record 0, and differ only in the
        // slot each case sets.
        Bytes farmBefore = build::LeagueFileBuilder().team(0, "North").bytes();
        Bytes proBefore = farmBefore;
        putSlot(farmBefore, 24, holding(c.farm, move[0]));
        putSlot(proBefore, 2, holding(c.pro, move[1]));
        folder.write("mur2.mur", farmBefore);
        folder.write("mur1.mur", proBefore);
        folder.write("mur-gm.journal", moveJournalBytes(move));

        const Recovery recovery = undoUnfinishedMove(realFileSystem(), folder / "mur-gm.journal");

        EXPECT_EQ(recovery.message, c.message);
        // A foreign slot keeps both files exactly as found, and the journal stays so that moves go
        // on being refused.
        if (c.farm == Found::Foreign || c.pro == Found::Foreign) {
            EXPECT_EQ(recovery.outcome, Recovery::Outcome::Kept);
            EXPECT_EQ(folder.read("mur1.mur"), proBefore);
            EXPECT_EQ(folder.read("mur2.mur"), farmBefore);
            EXPECT_TRUE(std::filesystem::exists(folder / "mur-gm.journal"));
            continue;
        }
        // Nothing is reported only for {Old, Old}, the one case whose message is empty.
        EXPECT_EQ(recovery.outcome,
                  c.message.empty() ? Recovery::Outcome::Nothing : Recovery::Outcome::Undone);
        // Undone or not, each slot must now hold what it held before the move: the farm slot
        // empty, the pro slot the player.
        putSlot(farmBefore, 24, free);
        putSlot(proBefore, 2, player);
        EXPECT_EQ(folder.read("mur2.mur"), farmBefore);
        EXPECT_EQ(folder.read("mur1.mur"), proBefore);
        EXPECT_FALSE(std::filesystem::exists(folder / "mur-gm.journal"));
    }
}

// The league files exist only in capitals, and the journal names them so. Recovery must write
// those files rather than create lowercase ones.
TEST(UndoUnfinishedMove, undoesAMoveInTheFilesAsTheJournalNamesThem) {
    const SlotBytes player = bytesOf(test::skater("Moved Man", 9));
    const SlotBytes free = bytesOf({});
    test::TempFolder folder;
    const std::vector<SlotEdit> move = {{folder / "MUR2.MUR", 0, 24, free, player},
                                        {folder / "MUR1.MUR", 0, 2, player, free}};
    Bytes farm = build::LeagueFileBuilder().team(0, "North").bytes();
    Bytes pro = farm;
    putSlot(farm, 24, player);
    putSlot(pro, 2, free);
    folder.write("MUR2.MUR", farm);
    folder.write("MUR1.MUR", pro);
    folder.write("mur-gm.journal", moveJournalBytes(move));

    const Recovery recovery = undoUnfinishedMove(realFileSystem(), folder / "mur-gm.journal");

    EXPECT_EQ(recovery.outcome, Recovery::Outcome::Undone) << recovery.message;
    putSlot(farm, 24, free);
    putSlot(pro, 2, player);
    EXPECT_EQ(folder.read("MUR2.MUR"), farm);
    EXPECT_EQ(folder.read("MUR1.MUR"), pro);
    // Only the two league files are left: the journal is gone, and no other file was made.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"MUR1.MUR", "MUR2.MUR"}));
}

// A league file with Northfield in record 47, the last one, so that its slot 25 ends the file.
struct LastRecordScene {
    // The team is in record 47, so slot 24 ends the file. original is the file before the edit,
    // and moved is the builder's bytes after the same player is added.
    LastRecordScene() {
        build::LeagueFileBuilder file;
        file.team(47, "North");
        original = file.bytes();
        folder.write("mur2.mur", original);
        edit = {folder / "mur2.mur", 47, 24, SlotBytes{}, bytesOf(test::goalie("Sam Stop", 31))};
        file.player(47, 24, test::goalie("Sam Stop", 31));
        moved = file.bytes();
    }

    StoreResult apply(FileSystem& fs) const {
        // The journal goes into the scene's own folder as mur-gm.journal.
        return applySlotEdits(fs, std::span(&edit, 1), folder / "mur-gm.journal");
    }

    test::TempFolder folder;
    Bytes original;
    Bytes moved;
    SlotEdit edit;
};

TEST(LeagueFileStore, makesEachStepOnlyOnceTheOneBeforeIsOnTheDisk) {
    // Reading or writing the slot takes four logged operations.
    const std::vector<std::string> slotRead(4, "read mur2.mur");
    const std::vector<std::string> slotWrite(4, "write mur2.mur");
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // The journal is written to a temporary file, flushed, closed and renamed over its name. Then
    // the folder is flushed, so the rename itself reaches the disk.
    const std::vector<std::string> atomicSave = {"open .mur-gm.journal.*.tmp",
                                                 "write .mur-gm.journal.*.tmp",
                                                 "flush .mur-gm.journal.*.tmp",
                                                 "close .mur-gm.journal.*.tmp",
                                                 "rename .mur-gm.journal.*.tmp mur-gm.journal",
                                                 "flush folder of mur-gm.journal"};
    struct Case {
        const char* what;
        std::function<void(FileSystem&, const LastRecordScene&)> run;
        std::vector<std::string> order;
    };
    // The slot is checked before the journal is saved and checked again after it. The journal is
    // removed only once the read-back has run, before the league file is closed.
    const std::vector<Case> cases = {
        {"a move: check, journal, then write, flush, read back, and only then the journal goes",
         [](FileSystem& fs, const LastRecordScene& scene) { ASSERT_TRUE(scene.apply(fs).ok()); },
         join({{"open mur2.mur"},
               slotRead,
               atomicSave,
               slotRead,  // the slot still holds what was checked
               slotWrite,
               {"flush mur2.mur"},
               slotRead,
               {"remove mur-gm.journal", "close mur2.mur"}})},
        {"an atomic save: write, flush, close, rename, flush the folder",
         [](FileSystem& fs, const LastRecordScene& scene) {
             ASSERT_TRUE(saveFileAtomically(fs, scene.folder / "mur-gm.journal", Bytes{1}).ok());
         },
         atomicSave},
    };
    // Each case gets a fresh scene and a fresh logging file system, so the logs hold one run each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LastRecordScene scene;
        test::FaultyFileSystem faulty;
        c.run(faulty, scene);
        EXPECT_EQ(faulty.log, c.order);
    }
}

TEST(LeagueFileStore, aDiskThatLosesWritesIsCaughtByTheReadBack) {
    LastRecordScene scene;
    test::FaultyFileSystem faulty;
    // Writes are reported as done but never reach the file.
    faulty.loseWrites();

    const StoreResult result = scene.apply(faulty);

    EXPECT_EQ(result.outcome, StoreResult::Outcome::RolledBack);
    EXPECT_EQ(result.detail, "reading back mur2.mur gave other bytes than were written");
    // The rollback leaves the file as it was before the move.
    EXPECT_EQ(scene.folder.read("mur2.mur"), scene.original);
}

// Another program changes mur2.mur before the k-th operation of a move, for every k outside the
// window from the last check of the slot to its write: every change is noticed and nothing is
// written over it, nor is the file lengthened; only a change after the read-back lets the move
// be done.
TEST(LeagueFileStore, aChangeByAnotherProgramDuringTheMoveIsNeverWrittenOver) {
    // The undisturbed move's operations, closes left out, number the points k before which another
    // program's change is made.
    std::vector<std::string> counted;
    {
        LastRecordScene scene;
        test::FaultyFileSystem faulty;
        ASSERT_TRUE(scene.apply(faulty).ok());
        std::copy_if(faulty.log.begin(), faulty.log.end(), std::back_inserter(counted),
                     [](const std::string& op) { return !op.starts_with("close"); });
    }
    // Operations are counted from 1. The slot is read four times before its four writes and
    // the flush, and four times after.
    const auto firstWrite = static_cast<int>(
        std::find(counted.begin(), counted.end(), "write mur2.mur") - counted.begin() + 1);
    // With the first write at operation 20: re-checks are 16–19, writes 20–23, the flush 24,
    // read-backs 25–28, so lastCheck is 16 and lastReadBack 28.
    const int lastCheck = firstWrite - 4;
    const int lastReadBack = firstWrite + 8;
    // File offset of the name of slot 24 in record 47.
    const std::uint64_t nameAt = league::recordOffset(47) + league::playerNameOffset(24);
    build::LeagueFileBuilder copy;
    // The same team with another player in slot 24, to be renamed over the file.
    copy.team(47, "North").player(47, 24, test::skater("Someone Else", 77));

    struct Case {
        const char* what;
        std::function<void(const test::TempFolder&)> change;
        std::function<bool(const Bytes&)> changeStands;
        int lastNoticed;  // a change before a later operation lets the move be done
        bool replacesTheOpenFile = false;
    };
    const std::vector<Case> cases = {
        {"a copy renamed over it",
         [&copy](const test::TempFolder& folder) {
             folder.write("mur2.new", copy.bytes());
             std::filesystem::rename(folder / "mur2.new", folder / "mur2.mur");
         },
         [&copy](const Bytes& after) { return after == copy.bytes(); }, lastReadBack, true},
        {"the slot's name written in place",
         [nameAt](const test::TempFolder& folder) {
             std::fstream file(folder / "mur2.mur",
                               std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(static_cast<std::streamoff>(nameAt));
             file.write("Someone Else", 12);
         },
         [nameAt](const Bytes& after) {
             return std::string(after.begin() + static_cast<std::ptrdiff_t>(nameAt),
                                after.begin() + static_cast<std::ptrdiff_t>(nameAt) + 12) ==
                    "Someone Else";
         },
         firstWrite + 7},  // the name is read back before the ratings
        {"its last byte cut off",
         [](const test::TempFolder& folder) {
             // Cuts the file by a byte, which removes the last byte of slot 24.
             std::filesystem::resize_file(folder / "mur2.mur", league::kFileSize - 1);
         },
         [](const Bytes& after) { return after.size() == league::kFileSize - 1; }, lastReadBack},
    };
    for (const Case& c : cases) {
        if (c.replacesTheOpenFile && !test::replacesOpenFiles()) {
            continue;  // no other program can do it
        }
        for (int k = 1; k <= static_cast<int>(counted.size()); ++k) {
            // From the last re-check to the flush, operations firstWrite-4 to firstWrite+4, a
            // change would be written over; those points are skipped.
            if (k >= lastCheck && k < firstWrite + 5) {
                continue;
            }
            SCOPED_TRACE(std::string(c.what) + " before operation " + std::to_string(k));
            LastRecordScene scene;
            test::FaultyFileSystem faulty;
            // The hook runs before each logged operation n. The change is made only before the
            // k-th.
            faulty.beforeOperation([&](int n) {
                if (n == k) {
                    c.change(scene.folder);
                }
            });

            const StoreResult result = scene.apply(faulty);

            // The move may succeed only if the change came after the case's last noticing
            // operation. With the first write at 20, a name change before 27 fails the move, and
            // one before 28 lets it through.
            EXPECT_EQ(result.ok(), k > c.lastNoticed) << result.detail;
            // Whether the move succeeds or not, the other program's change is still in the file.
            EXPECT_TRUE(c.changeStands(scene.folder.read("mur2.mur")));
            // A journal is left behind exactly when the store reports the file Damaged.
            EXPECT_EQ(std::filesystem::exists(scene.folder / "mur-gm.journal"),
                      result.outcome == StoreResult::Outcome::Damaged);
        }
    }
}

}  // namespace
}  // namespace mur
