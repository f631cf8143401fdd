/*
 * Tests changesSinceLineFile, which compares the session's game with the team's line file without
 * changing the game, and changesStatus and changesView, which turn the result into a status line
 * or a heading with rows. WrittenGame writes the complete Lakeside game to Lakeside.lns first, so
 * every case starts from no changes and each change yields a known list of GameDifference entries
 * of subject, before and after. Other tests cover the NoFile and Unreadable states, a reason that
 * must match the message Load Disk gives, and how often a Redraw read opens the file compared with
 * an Action read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "lines/Dressing.h"
#include "lines/GameChanges.h"
#include "lines/LineEditor.h"
#include "lines/LineFile.h"
#include "lines/LineFileActions.h"
#include "lines/LineFill.h"
#include "lines/LockerRoom.h"
#include "lines/SituationCopy.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"
#include "support/SystemSupport.h"

namespace mur {

// Lets gtest print a GameDifference as "subject: before -> after" in failure output; it sits in
// namespace mur so argument-dependent lookup finds it.
void PrintTo(const GameDifference& difference, std::ostream* out) {
    *out << difference.subject << ": " << difference.before << " -> " << difference.after;
}

namespace {

using test::CompleteLakesideGame;
using Differences = std::vector<GameDifference>;

// The complete game (slot i holds 11, 12 or 13 by i mod 3, Gary First #1 starts) written to
// Lakeside.lns.
struct WrittenGame : CompleteLakesideGame {
    // A failed write marks the test as failed but still leaves the fixture built, so the case goes
    // on to report its own differences.
    WrittenGame() { EXPECT_TRUE(writeLineFile(session, prompt, kTeam)); }
};

TEST(ChangesSinceLineFile, namesWhatEachKindOfChangeDid) {
    struct Case {
        const char* what;
        std::function<void(WrittenGame&)> change;
        Differences expected;
    };
    // Subjects name a player, or a situation, line and place; positions are shown as letters and
    // empty places as "empty". A drag gives two differences because both boxes changed, while a
    // fill gives one for the only box it filled.
    const std::vector<Case> cases = {
        {"nothing", [](WrittenGame&) {}, {}},
        {"a scratch and a dress",
         [](WrittenGame& g) {
             scratchPlayer(g.session, 19);
             dressPlayer(g.session, g.prompt, 20);
         },
         {{"#24 Leif Four", "dressed", "not dressed"},
          {"#35 Gary Third", "not dressed", "dressed"}}},
        {"a game position",
         [](WrittenGame& g) {
             markLockerRoomRow(g.session, LockerRoomWindow::Main, 0);
             chooseGamePosition(g.session, g.prompt, LockerRoomWindow::Main, 3);
         },
         {{"Game position of #11 Carl One", "C", "D"}}},
        {"a placement",
         [](WrittenGame& g) {
             chooseSituation(g.session, 2);
             placeInLine(g.session, 2, 0);
         },
         {{"5 on 4, Line 1, C", "#11 Carl One", "#13 Carl Three"}}},
        {"an emptied box",
         [](WrittenGame& g) {
             chooseSituation(g.session, 2);
             emptyLineBox(g.session, 4);
         },
         {{"5 on 4, Line 1, lower D", "#12 Carl Two", "empty"}}},
        {"the starting goalie",
         [](WrittenGame& g) { placeNumberInLine(g.session, g.prompt, 30, kGoalieBox); },
         {{"Starting goalie", "#1 Gary First", "#30 Gary Second"}}},
        {"a drag",
         [](WrittenGame& g) {
             chooseSituation(g.session, 0);
             dropOnLineBox(g.session, {DragSource::Kind::Box, 0}, 1);
         },
         {{"5 on 5, Line 1, C", "#11 Carl One", "#12 Carl Two"},
          {"5 on 5, Line 1, L", "#12 Carl Two", "#11 Carl One"}}},
        {"a fill",
         [](WrittenGame& g) {
             chooseSituation(g.session, 0);
             emptyLineBox(g.session, 0);
             fillLines(g.session, LineScope::ShownSituation);
         },
         {{"5 on 5, Line 1, C", "#11 Carl One", "#14 Carl Four"}}},
        {"a copy of 3 on 5 onto 4 on 5",
         [](WrittenGame& g) {
             // Yes to the confirmation that copySituation asks before it overwrites 4 on 5.
             g.prompt.answers = {true};
             copySituation(g.session, g.prompt, 5, 4);
         },
         // The lines of "3 on 5" are 11 12 13 | 13 11 12 | 12 13 11 (C, D, D), those of
         // "4 on 5" 11 12 13 11 | 13 11 12 13 | 12 13 11 12 (C, L, D, D); L has no source.
         {{"4 on 5, Line 1, upper D", "#13 Carl Three", "#12 Carl Two"},
          {"4 on 5, Line 1, lower D", "#11 Carl One", "#13 Carl Three"},
          {"4 on 5, Line 2, upper D", "#12 Carl Two", "#11 Carl One"},
          {"4 on 5, Line 2, lower D", "#13 Carl Three", "#12 Carl Two"},
          {"4 on 5, Line 3, upper D", "#11 Carl One", "#13 Carl Three"},
          {"4 on 5, Line 3, lower D", "#12 Carl Two", "#11 Carl One"}}},
        {"changes and then Load Disk",
         [](WrittenGame& g) {
             scratchPlayer(g.session, 4);
             emptyLineBox(g.session, kGoalieBox);
             // Load Disk after the changes puts back the file's game, so nothing differs from the
             // file.
             loadTeamLineFile(g.session, g.prompt);
         },
         {}},
    };
    for (const Case& c : cases) {
        WrittenGame game;
        c.change(game);
        // Taken after the change but before the comparison, to show that comparing leaves the game
        // as it was.
        const GameContent gameBefore = gameContent(game.session.game);

        const LineFileChanges changes = changesSinceLineFile(game.session, ReadFor::Action);

        EXPECT_EQ(changes.state, LineFileChanges::State::Compared) << c.what;
        EXPECT_EQ(changes.list, c.expected) << c.what;
        EXPECT_EQ(gameContent(game.session.game), gameBefore) << c.what << " changed the game";
        // Zero differences give "No changes", one gives the singular, and any other count is
        // written as a number, for example "2 changes".
        EXPECT_EQ(changesStatus(changes),
                  c.expected.empty() ? "No changes since Lakeside.lns"
                  : c.expected.size() == 1
                      ? "1 change since Lakeside.lns"
                      : std::to_string(c.expected.size()) + " changes since Lakeside.lns")
            << c.what;
    }
}

TEST(ChangesSinceLineFile, namesEveryPlaceThatLoadVks2Changed) {
    WrittenGame game;
    // Writes the simulator lines file that takeOverSimulatorLines then reads.
    game.writeSimulatorLines();

    takeOverSimulatorLines(game.session, game.prompt);
    const LineFileChanges changes = changesSinceLineFile(game.session, ReadFor::Action);

    ASSERT_EQ(changes.state, LineFileChanges::State::Compared);
    // The same players in the same positions; every one of the 78 places of the six situations
    // now holds Dave One, and Gary Second starts.
    ASSERT_EQ(changes.list.size(), 79u);
    EXPECT_EQ(changes.list.front(),
              (GameDifference{"5 on 5, Line 1, C", "#11 Carl One", "#41 Dave One"}));
    EXPECT_EQ(changes.list[77],
              (GameDifference{"3 on 5, Line 3, lower D", "#11 Carl One", "#41 Dave One"}));
    EXPECT_EQ(changes.list.back(),
              (GameDifference{"Starting goalie", "#1 Gary First", "#30 Gary Second"}));
}

TEST(ChangesSinceLineFile, saysWhyNothingCanBeCompared) {
    struct Case {
        const char* what;
        // A null fileText leaves the folder without Lakeside.lns, giving NoFile; any text is
        // written as the file.
        const char* fileText;  // nullptr: no file
        LineFileChanges::State state;
        std::string reason;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"no file", nullptr, LineFileChanges::State::NoFile,
         "There is no line file Lakeside.lns yet: nothing to compare the game with.",
         "No line file Lakeside.lns yet"},
        {"no line file", "Lakeside\r\nnothing here\r\n", LineFileChanges::State::Unreadable,
         "The line file cannot be read: it has no line \"begin lines\". Nothing was loaded.",
         "The line file cannot be compared"},
    };
    for (const Case& c : cases) {
        CompleteLakesideGame game;
        if (c.fileText != nullptr) {
            game.league.folder.write("Lakeside.lns", std::string(c.fileText));
        }

        const LineFileChanges changes = changesSinceLineFile(game.session, ReadFor::Action);

        EXPECT_EQ(changes.state, c.state) << c.what;
        EXPECT_EQ(changes.reason, c.reason) << c.what;
        EXPECT_EQ(changesStatus(changes), c.status) << c.what;
        // When nothing is compared the list is always empty.
        EXPECT_TRUE(changes.list.empty()) << c.what;
    }
}

TEST(ChangesSinceLineFile, tellsTheSameAsLoadDiskAboutAFileItCannotRead) {
    CompleteLakesideGame game;
    // A file with "begin lines" but a line that cannot be read, unlike the Unreadable case above,
    // which lacks that line.
    game.league.folder.write("Lakeside.lns", std::string("Lakeside\r\nbegin lines\r\n1  2\r\n"));
    const LineFileChanges changes = changesSinceLineFile(game.session, ReadFor::Action);
    // Answers Load Disk's discard question with yes, so it goes on to read the file and report why
    // it cannot.
    game.prompt.discardAnswers = {true};

    loadTeamLineFile(game.session, game.prompt);

    ASSERT_EQ(game.prompt.messages.size(), 1u);
    // The comparison made before the load must give exactly the sentence Load Disk shows in its
    // single message.
    EXPECT_EQ(changes.reason, game.prompt.messages[0]);
}

// The Lines window shows the changes at every redraw: for those the line file is read once until
// it is rewritten, here in place at the same size within the same second, as the simulator may.
// A rewrite that keeps even the part of a second (a copy that keeps its time, a restored backup)
// looks the same to a redraw; the "Changes" button reads the file, and the redraws after it show
// what it read.
TEST(ChangesSinceLineFile, aRedrawReadsTheFileOnlyOnceItHasChangedAndTheButtonAlways) {
    WrittenGame written;
    // The FaultyFileSystem logs each open, and reads() counts the opens of Lakeside.lns.
    test::FaultyFileSystem counting;
    Session session = written.sessionOn(counting);
    const auto shown = [&session] {
        return changesStatus(changesSinceLineFile(session, ReadFor::Redraw));
    };
    const auto reads = [&counting] {
        return std::count(counting.log.begin(), counting.log.end(), "open Lakeside.lns");
    };
    // A fixed whole second, so both writes below can share it and differ only in their part of a
    // second.
    constexpr std::int64_t kSecond = 1'797'106'445;  // 12 Dec 2026, 20:14:05 UTC
    test::setLastWrite(written.lineFile(), kSecond, 250'000'000);
    const Bytes first = written.league.folder.read("Lakeside.lns");

    // Ten redraws, and the one after the placement, all share a single open, as reads() == 1
    // shows.
    for (int redraw = 0; redraw < 10; ++redraw) {
        EXPECT_EQ(shown(), "No changes since Lakeside.lns");
    }
    chooseSituation(session, 2);
    placeInLine(session, 2, 0);
    EXPECT_EQ(shown(), "1 change since Lakeside.lns");
    EXPECT_EQ(reads(), 1);

    const std::string placed =
        lineFileText(session.directory.entries[WrittenGame::kTeam].teamName, session.game.roster,
                     session.game.sheet, session.roster.moves);
    // The rewrite must keep the file size, so only the part of a second tells it apart.
    ASSERT_EQ(placed.size(), std::filesystem::file_size(written.lineFile()));
    written.league.folder.write("Lakeside.lns", placed);
    test::setLastWrite(written.lineFile(), kSecond, 750'000'000);

    // The file now holds the placement, so the redraw that read it again finds no changes; that
    // read is the second open.
    EXPECT_EQ(shown(), "No changes since Lakeside.lns");
    EXPECT_EQ(reads(), 2);

    // The old contents come back with the same size and time as the last read, so the redraw keeps
    // what it read before and still shows no changes.
    written.league.folder.write("Lakeside.lns", first);
    test::setLastWrite(written.lineFile(), kSecond, 750'000'000);
    EXPECT_EQ(shown(), "No changes since Lakeside.lns") << "a redraw takes what it kept";
    EXPECT_EQ(reads(), 2);
    // An Action read opens the file whatever its time and size, and finds the one placement again.
    EXPECT_EQ(changesView(changesSinceLineFile(session, ReadFor::Action)).heading,
              "1 change since Lakeside.lns");
    EXPECT_EQ(reads(), 3);
    // The redraw after the button shows what the button read, without another open.
    EXPECT_EQ(shown(), "1 change since Lakeside.lns");
    EXPECT_EQ(reads(), 3);
}

// The rows join each difference, already UTF-8, with an arrow; the heading is the status line's
// words, or the reason when nothing was compared.
TEST(ChangesView, headsTheDifferencesWithTheStatusOrTellsWhyThereAreNone) {
    // Fields in order: state, file name, reason (empty when compared) and the list; the second
    // name carries non-ASCII UTF-8 and a trailing space, both kept in the row.
    const LineFileChanges compared{LineFileChanges::State::Compared,
                                   "Lakeside.lns",
                                   "",
                                   {{"5 on 5, Line 1, C", "#9 Aho", "#19 Fr\xC3\xB6st "},
                                    {"Starting goalie", "#1 Gary First", "empty"}}};
    // ChangesView holds the heading, a flag set when a comparison was made, and one row per
    // difference joined by the U+2192 arrow.
    EXPECT_EQ(changesView(compared),
              (ChangesView{"2 changes since Lakeside.lns",
                           true,
                           {"5 on 5, Line 1, C: #9 Aho \u2192 #19 Fr\u00f6st ",
                            "Starting goalie: #1 Gary First \u2192 empty"}}));
    EXPECT_EQ(changesView({LineFileChanges::State::Compared, "Lakeside.lns", "", {}}),
              (ChangesView{"No changes since Lakeside.lns", true, {}}));
    const std::string reason =
        "There is no line file Lakeside.lns yet: nothing to compare the game with.";
    // Without a comparison the reason becomes the heading, the flag is false and there are no
    // rows.
    EXPECT_EQ(changesView({LineFileChanges::State::NoFile, "Lakeside.lns", reason, {}}),
              (ChangesView{reason, false, {}}));
}

}  // namespace
}  // namespace mur
