#include "roster/LeagueFileStore.h"

#include <gtest/gtest.h>

#include "roster/MoveJournal.h"
#include "support/LeagueFixture.h"

namespace mur {
namespace {

SlotBytes bytesOf(const build::PlayerBytes& player) {
    build::LeagueFileBuilder file;
    file.player(0, 0, player);
    const Bytes& raw = file.bytes();
    SlotBytes bytes;
    std::copy_n(raw.begin() + league::playerNameOffset(0), bytes.name.size(), bytes.name.begin());
    bytes.jersey = raw[league::kJerseyOffset];
    bytes.code = raw[league::kPositionHandOffset];
    std::copy_n(raw.begin() + league::ratingOffset(0, 0), bytes.ratings.size(),
                bytes.ratings.begin());
    return bytes;
}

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
    const SlotEdit edit{folder / "mur2.mur", 47, 24, SlotBytes{}, bytesOf(player)};

    const StoreResult result =
        applySlotEdits(realFileSystem(), std::span(&edit, 1), folder / "journal");

    ASSERT_TRUE(result.ok()) << result.detail;
    file.player(47, 24, player);  // its injury byte is the file's last byte
    EXPECT_EQ(folder.read("mur2.mur"), file.bytes());
}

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
    EXPECT_EQ(folder.read("mur1.mur"), shortFile);
}

TEST(MoveJournal, readsBackItsEditsAndRefusesAnythingElse) {
    const SlotEdit pro{"league/mur1.mur", 5, 24, bytesOf(test::skater("Old", 3)),
                       bytesOf(test::goalie("New", 4))};
    const SlotEdit farm{"league/mur2.mur", 5, 0, SlotBytes{}, bytesOf(test::skater("Old", 3))};
    const std::vector<SlotEdit> edits = {pro, farm};
    const Bytes journal = moveJournalBytes(edits);

    const auto parsed = parseMoveJournal(journal, "elsewhere");
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].file, std::filesystem::path("elsewhere/mur1.mur"));
    EXPECT_EQ((*parsed)[1].file, std::filesystem::path("elsewhere/mur2.mur"));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*parsed)[i].leagueSlot, edits[i].leagueSlot);
        EXPECT_EQ((*parsed)[i].slot, edits[i].slot);
        EXPECT_EQ((*parsed)[i].expected, edits[i].expected);
        EXPECT_EQ((*parsed)[i].replacement, edits[i].replacement);
    }

    const auto spoiled = [&journal](std::size_t at, std::uint8_t byte) {
        Bytes copy = journal;
        copy.at(at) = byte;
        return copy;
    };
    const std::size_t firstFile = 23;  // after the 22-byte heading and the count
    for (const Bytes& bad :
         {Bytes(journal.begin(), journal.end() - 1), spoiled(0, 'm'), spoiled(firstFile + 4, '3'),
          spoiled(firstFile + 9, 48), spoiled(firstFile + 10, 25), Bytes()}) {
        EXPECT_EQ(parseMoveJournal(bad, "elsewhere"), std::nullopt);
    }
}

TEST(UndoUnfinishedMove, putsBackWhatTheMoveWroteAndLeavesOtherChangesAlone) {
    test::TempFolder folder;
    build::LeagueFileBuilder file;
    file.team(0, "North")
        .player(0, 0, test::skater("Moved", 9))
        .player(0, 1, test::skater("Other", 8));
    folder.write("mur1.mur", file.bytes());
    const SlotBytes before = bytesOf(test::skater("Before", 1));
    const std::vector<SlotEdit> edits = {
        {folder / "mur1.mur", 0, 0, before, bytesOf(test::skater("Moved", 9))},
        {folder / "mur1.mur", 0, 1, before, bytesOf(test::skater("Mover", 7))},
    };
    folder.write("mur-gm.journal", moveJournalBytes(edits));

    const auto message = undoUnfinishedMove(realFileSystem(), folder / "mur-gm.journal");

    EXPECT_EQ(message,
              "A move that could not be finished has been undone: player slot 1 of the "
              "team in mur1.mur holds what it held before it.");
    file.player(0, 0, test::skater("Before", 1));  // slot 1 holds "Other", not the move's bytes
    EXPECT_EQ(folder.read("mur1.mur"), file.bytes());
    EXPECT_FALSE(std::filesystem::exists(folder / "mur-gm.journal"));
    EXPECT_EQ(undoUnfinishedMove(realFileSystem(), folder / "mur-gm.journal"), std::nullopt);
}

}  // namespace
}  // namespace mur
