#include "roster/LeagueFileStore.h"

#include <gtest/gtest.h>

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

    const StoreResult result = applySlotEdits(realFileSystem(), std::span(&edit, 1));

    ASSERT_TRUE(result.done()) << result.detail;
    file.player(47, 24, player);  // its injury byte is the file's last byte
    EXPECT_EQ(folder.read("mur2.mur"), file.bytes());
}

TEST(LeagueFileStore, aFileTooShortForTheRecordIsNeitherWrittenNorLengthened) {
    test::TempFolder folder;
    Bytes shortFile(league::kFileSize - 1, 0);
    folder.write("mur1.mur", shortFile);
    const SlotEdit edit{folder / "mur1.mur", 47, 0, SlotBytes{}, bytesOf(test::skater("Ann", 3))};

    const StoreResult result = applySlotEdits(realFileSystem(), std::span(&edit, 1));

    EXPECT_EQ(result.outcome, StoreResult::Outcome::Refused);
    EXPECT_EQ(result.detail,
              "mur1.mur is too short for the team's record: it has 44831 bytes, 44832 are needed");
    EXPECT_EQ(folder.read("mur1.mur"), shortFile);
}

}  // namespace
}  // namespace mur
