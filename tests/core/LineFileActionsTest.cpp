#include "lines/LineFileActions.h"
#include "session/SessionActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <type_traits>

#include "demo/SimulatorLinesBuilder.h"
#include "doubles/DiskBytes.h"
#include "league/PathText.h"
#include "league/TeamDirectory.h"
#include "league/TextFields.h"
#include "lines/Dressing.h"
#include "lines/GameChanges.h"
#include "lines/GameMoves.h"
#include "lines/LineFile.h"
#include "lines/LockerRoom.h"
#include "roster/RosterDisplay.h"
#include "roster/RosterLoad.h"
#include "support/FaultyFileSystem.h"
#include "support/GameFixture.h"
#include "support/LeagueFixture.h"
#include "support/LeagueTextLiteral.h"
#include "support/TextLines.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

using test::LakesideGame;

using CompleteGame = test::CompleteLakesideGame;

TEST(LineWriteClick, writesTheLinesOfACompleteSheetSilently) {
    CompleteGame game;
    game.session.roster.moves.entries = {{TransferKind::SendDown, 14, 14, "Ivan Kuzmin"_lt}};
    writeTeamLineFile(game.session, game.prompt);

    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(game.session.status.text,
              "Wrote Lakeside.lns in " + game.league.folder.path().string());
    const Bytes written = game.league.folder.read("Lakeside.lns");
    EXPECT_EQ(std::string(written.begin(), written.end()),
              lineFileText("Lakeside"_lt, game.session.game.roster, game.session.game.sheet,
                           game.session.roster.moves));
    EXPECT_TRUE(game.league.folder.temporaryCopiesOf("Lakeside.lns").empty());
}

TEST(LineWriteClick, refusesAnIncompleteSheetAndWritesNothing) {
    CompleteGame game;
    game.session.game.sheet.entries[33] = 0;
    writeTeamLineFile(game.session, game.prompt);
    EXPECT_EQ(game.prompt.messages,
              std::vector<std::string>{"Error in lines. Did not write to file"});
    EXPECT_EQ(game.session.status.text, "No line file written: 5 on 4, Line 1, upper D is empty");
    EXPECT_FALSE(std::filesystem::exists(game.lineFile()));
}

// Fails the k-th file operation of "Make line file", once or from then on, for k = 1, 2, ...
// until the file is written: each time the earlier file is whole or the new one complete, and
// a temporary file is left only when removing it failed too, which the message tells and the
// next save mends.
TEST(LineWriteClick, aFailedWriteKeepsTheEarlierFile) {
    using Fault = test::FaultyFileSystem::Fault;
    for (const Fault fault : {Fault::Once, Fault::FromThenOn}) {
        CompleteGame game;
        const std::string earlier = "the earlier file";
        const std::string complete =
            lineFileText("Lakeside"_lt, game.session.game.roster, game.session.game.sheet,
                         game.session.roster.moves);
        test::FaultyFileSystem faulty;
        Session session = game.sessionOn(faulty);
        for (int k = 1;; ++k) {
            SCOPED_TRACE("operation " + std::to_string(k) + " fails");
            game.league.folder.write("Lakeside.lns", earlier);
            faulty.failAt(k, fault);
            test::RecordingPrompt prompt;
            writeTeamLineFile(session, prompt);
            const Bytes now = game.league.folder.read("Lakeside.lns");
            if (!faulty.faulted()) {
                EXPECT_TRUE(prompt.messages.empty());
                EXPECT_EQ(std::string(now.begin(), now.end()), complete);
                EXPECT_TRUE(game.league.folder.temporaryCopiesOf("Lakeside.lns").empty());
                break;
            }
            ASSERT_EQ(prompt.messages.size(), 1u);
            const std::string& message = prompt.messages[0];
            if (faulty.firstFailed == "flush folder of Lakeside.lns") {
                // The new file is in place, but its folder entry may not be on the disk.
                EXPECT_EQ(message,
                          "The line file Lakeside.lns was replaced, but its folder could not be "
                          "flushed to the disk, so the change may not last (injected fault).");
                EXPECT_EQ(std::string(now.begin(), now.end()), complete);
                continue;
            }
            EXPECT_TRUE(message.starts_with("The line file Lakeside.lns could not be written ("))
                << message;
            EXPECT_EQ(std::string(now.begin(), now.end()), earlier);
            const bool leftOver =
                message.find("the temporary copy of Lakeside.lns could not be removed") !=
                std::string::npos;
            EXPECT_EQ(game.league.folder.temporaryCopiesOf("Lakeside.lns").size(),
                      leftOver ? 1U : 0U);
            EXPECT_TRUE(!leftOver || fault == Fault::FromThenOn);
            ASSERT_LT(k, 100) << "the write never ends";
        }
    }
}

TEST(LineWriteClick, refusesATeamNameThatIsNoFileName) {
    CompleteGame game;
    game.session.directory.entries[1].teamName = "../Lakes"_lt;
    writeTeamLineFile(game.session, game.prompt);
    EXPECT_EQ(game.prompt.messages,
              std::vector<std::string>{"The team name \"../Lakes\" cannot be used as a file name, "
                                       "so the team has no line file. Did not write to file"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.league.folder.path()),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_FALSE(std::filesystem::exists(game.league.folder.path().parent_path() / "Lakes.lns"));
}

// The line file is named in the team name's characters, so that Linux, Windows and a disk
// shared between them see one name; the messages name it in UTF-8 like the rest of their text.
TEST(LineFileName, isTheTeamNameInUtf8OnDisk) {
    struct Case {
        std::string teamName;  // Windows-1252
        std::string onDisk;    // UTF-8
    };
    const std::vector<Case> cases = {
        {"Lakeside", "Lakeside.lns"},
        {"Malm\xF6", "Malm\xC3\xB6.lns"},
        {"\x80 Club", "\xE2\x82\xAC Club.lns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDisk);
        CompleteGame game;
        game.session.directory.entries[LakesideGame::kTeam].teamName = LeagueText(c.teamName);

        writeTeamLineFile(game.session, game.prompt);
        EXPECT_TRUE(game.prompt.messages.empty());
        EXPECT_EQ(
            game.session.status.text,
            "Wrote " + c.onDisk + " in " + utf8Text(leagueFolderPath(game.league.folder.path())));
        std::vector<std::string> files = {c.onDisk, "mur1.mur", "mur2.mur"};
        std::sort(files.begin(), files.end());
        EXPECT_EQ(game.league.folder.names(), files);

        chooseTeam(game.session, game.prompt, LakesideGame::kTeam);
        loadTeamLineFile(game.session, game.prompt);
        EXPECT_EQ(game.session.status.text, "Loaded 20 players and the lines of " + c.onDisk);
    }
}

// The team name comes into a sentence from its Windows-1252 bytes in the league files, the
// folder's name as UTF-8 from the system; the sentence holds both in UTF-8, so that neither
// reads wrong and no letter of the folder is lost.
TEST(LineFileName, isToldInUtf8BesideAFolderNameBeyondAscii) {
    for (const std::string folderName : {"Lig\xC3\xA5", "\xC5\x81\xC3\xB3\x64\xC5\xBA"}) {
        SCOPED_TRACE(folderName);
        CompleteGame game;
        const std::filesystem::path folder = game.league.folder / folderName;
        std::filesystem::create_directory(folder);
        for (const std::string file : {"mur1.mur", "mur2.mur"}) {
            std::filesystem::rename(game.league.folder / file, folder / file);
        }
        Session session(folder);
        ASSERT_TRUE(loadTeamDirectory(session, game.prompt));
        session.directory.entries[LakesideGame::kTeam].teamName = "Malm\xF6"_lt;
        chooseTeam(session, game.prompt, LakesideGame::kTeam);

        loadTeamLineFile(session, game.prompt);
        EXPECT_EQ(game.prompt.details,
                  std::vector<std::string>{
                      "There is no line file " + utf8Text(leagueFolderPath(folder) / "") +
                      "Malm\xC3\xB6.lns. Write it with \"Make line file\" in the Lines window "
                      "(\"Edit Lines\"), or put it into that folder."});

        session.game = game.session.game;
        writeTeamLineFile(session, game.prompt);
        EXPECT_EQ(session.status.text,
                  "Wrote Malm\xC3\xB6.lns in " + utf8Text(leagueFolderPath(folder)));
    }
}

// Before line files were named in UTF-8, MUR-GM on Linux named them in the team name's own
// bytes. Load Disk and Changes still read such a file while there is none of the new name;
// "Make line file" writes the new name and leaves the earlier file to the manager.
TEST(LineFileName, anEarlierFileInTheTeamNamesBytesIsReadUntilOneOfTheNewNameIsWritten) {
    if (std::is_same_v<std::filesystem::path::value_type, wchar_t>) {
        GTEST_SKIP() << "Windows names files in UTF-16, so no earlier MUR-GM named one there in "
                        "a team name's Windows-1252 bytes";
    }
    CompleteGame game;
    const std::string team = "Malm\xF6";
    game.session.directory.entries[LakesideGame::kTeam].teamName = LeagueText(team);
    const std::string earlierText =
        lineFileText(LeagueText(team), game.session.game.roster, game.session.game.sheet,
                     game.session.roster.moves);
    const auto earlier = game.league.folder.path() / std::filesystem::path(team + ".lns");
    build::writeBytes(earlier, Bytes(earlierText.begin(), earlierText.end()));
    const auto dressed = game.dressed();
    chooseTeam(game.session, game.prompt, LakesideGame::kTeam);

    loadTeamLineFile(game.session, game.prompt);
    EXPECT_EQ(game.session.status.text, "Loaded 20 players and the lines of Malm\xC3\xB6.lns");
    EXPECT_EQ(game.dressed(), dressed);
    EXPECT_TRUE(changesSinceLineFile(game.session, ReadFor::Action).list.empty());

    game.session.game.sheet.startingGoalie() = 30;
    writeTeamLineFile(game.session, game.prompt);
    EXPECT_TRUE(game.prompt.messages.empty());
    const Bytes written = game.league.folder.read("Malm\xC3\xB6.lns");
    EXPECT_EQ(std::string(written.begin(), written.end()),
              lineFileText(LeagueText(team), game.session.game.roster, game.session.game.sheet,
                           game.session.roster.moves));
    std::ifstream earlierFile(earlier, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlierFile), {}), earlierText)
        << "the earlier file is left as it was";
    const LineFileChanges changes = changesSinceLineFile(game.session, ReadFor::Action);
    EXPECT_EQ(changes.state, LineFileChanges::State::Compared);
    EXPECT_TRUE(changes.list.empty()) << "the file of the new name is the one compared";

    loadTeamLineFile(game.session, game.prompt);
    EXPECT_EQ(game.session.status.text,
              "Loaded 20 players and the lines of Malm\xC3\xB6.lns, not of the older line file "
              "beside it whose name is in Windows-1252 bytes");
}

// Two teams whose line file names Windows takes for one ("Lakeside" and "LAKESIDE") would read
// and replace each other's file: neither loads nor writes one, and both are told why.
TEST(LineFileName, sharedInAnyCaseByTwoTeamsIsRefusedForBoth) {
    struct Case {
        std::string other;  // Northfield's new name, in Windows-1252
        std::string lakeside;
        bool shared;
    };
    const std::vector<Case> cases = {
        {"LAKESIDE", "Lakeside", true},
        {"lakeSIDE", "Lakeside", true},
        {"MALM\xD6", "Malm\xF6", true},
        {"\x8A\x8C\x8E\x9F \xC0\xDE", "\x9A\x9C\x9E\xFF \xE0\xFE", true},
        {"Lakesides", "Lakeside", false},
        {"STRASSE",
         "Stra\xDF"
         "e",
         false},
        {"\xD7", "\xF7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8FromLeagueText(LeagueText(c.other)));
        CompleteGame game;
        game.session.directory.entries[0].teamName = LeagueText(c.other);
        game.session.directory.entries[LakesideGame::kTeam].teamName = LeagueText(c.lakeside);
        const std::string lakesideFile = utf8FromLeagueText(LeagueText(c.lakeside)) + ".lns";
        game.league.folder.write(lakesideFile, std::string("handed in"));
        const std::string sentence = "The teams " + utf8FromLeagueText(LeagueText(c.lakeside)) +
                                     " and " + utf8FromLeagueText(LeagueText(c.other)) +
                                     " would share one line file: Windows takes " + lakesideFile +
                                     " and " + utf8FromLeagueText(LeagueText(c.other)) +
                                     ".lns for one name. Load Disk and Make line file are "
                                     "refused for both teams until one of them is renamed in the "
                                     "simulator.";

        writeTeamLineFile(game.session, game.prompt);

        if (!c.shared) {
            EXPECT_TRUE(game.prompt.messages.empty()) << game.prompt.messages.front();
            continue;
        }
        EXPECT_EQ(game.prompt.messages,
                  std::vector<std::string>{sentence + " Did not write to file"});
        EXPECT_EQ(game.session.status.text, "No line file written");
        EXPECT_EQ(game.league.folder.read(lakesideFile),
                  Bytes({'h', 'a', 'n', 'd', 'e', 'd', ' ', 'i', 'n'}));

        // The other team, chosen: its status names the clash, and Load Disk loads nothing.
        game.prompt.messages.clear();
        game.prompt.details.clear();
        chooseTeam(game.session, game.prompt, 0);  // Lakeside's game is discarded
        EXPECT_EQ(game.session.status.note, utf8FromLeagueText(LeagueText(c.other)) +
                                                " shares its line file with " +
                                                utf8FromLeagueText(LeagueText(c.lakeside)) +
                                                ": Load Disk and Make line file are refused");
        loadTeamLineFile(game.session, game.prompt);
        EXPECT_EQ(game.prompt.messages, std::vector<std::string>{"The are no line-file available"});
        const std::string otherSentence = "The teams " + utf8FromLeagueText(LeagueText(c.other)) +
                                          " and " + utf8FromLeagueText(LeagueText(c.lakeside)) +
                                          " would share one line file: Windows takes " +
                                          utf8FromLeagueText(LeagueText(c.other)) + ".lns and " +
                                          lakesideFile +
                                          " for one name. Load Disk and Make line file are "
                                          "refused for both teams until one of them is renamed "
                                          "in the simulator.";
        EXPECT_EQ(game.prompt.details,
                  std::vector<std::string>{otherSentence + " Nothing was loaded."});
        EXPECT_EQ(game.session.game.roster.dressedCount, 0);
    }
}

TEST(LoadlinesClick, readsBackWhatWasWritten) {
    CompleteGame game;
    const auto dressed = game.dressed();
    const LineSheet sheet = game.session.game.sheet;
    writeTeamLineFile(game.session, game.prompt);
    chooseTeam(game.session, game.prompt, LakesideGame::kTeam);

    loadTeamLineFile(game.session, game.prompt);

    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(game.session.status.text, "Loaded 20 players and the lines of Lakeside.lns");
    EXPECT_EQ(game.dressed(), dressed);
    EXPECT_EQ(game.session.game.sheet.entries, sheet.entries);
    EXPECT_EQ(game.session.game.roster.dressedCount, 20);
    EXPECT_EQ(game.session.game.roster.entries[0].number, 11) << "centres come first";
    EXPECT_EQ(game.session.roster.view.rows[0], " "_lt)
        << "dressed players are blank in the roster";
}

// "Load Disk" reads the line file as it is at that moment, also when it was rewritten in place
// at the same size and last write (a copy that keeps its time, a restored backup, a second write
// within the same second on a disk of whole seconds).
TEST(LoadlinesClick, readsAFileRewrittenInPlaceAtTheSameSizeAndLastWrite) {
    CompleteGame game;
    writeTeamLineFile(game.session, game.prompt);
    const auto lastWrite = std::filesystem::last_write_time(game.lineFile());
    loadTeamLineFile(game.session, game.prompt);
    ASSERT_EQ(game.session.game.sheet.entries[0], 11);

    LineSheet other = game.session.game.sheet;
    other.entries[0] = 12;
    game.league.folder.write("Lakeside.lns", lineFileText("Lakeside"_lt, game.session.game.roster,
                                                          other, game.session.roster.moves));
    std::filesystem::last_write_time(game.lineFile(), lastWrite);
    loadTeamLineFile(game.session, game.prompt);

    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(game.session.game.sheet.entries, other.entries);
}

// "5 on 3" Line3 carries every value up to the last place of "3 on 5" and the six rows after
// it none, so the slot counter never reaches slots 88 and 89: they keep their missing-place mark,
// and the sheet is one that "Make line file" writes in its regular shape.
TEST(LoadlinesClick, keepsTheMissingPlacesThatShiftedRowsNeverReach) {
    CompleteGame game;
    writeTeamLineFile(game.session, game.prompt);
    const Bytes regular = game.league.folder.read("Lakeside.lns");
    std::vector<std::string> lines =
        test::splitCrlfLines(std::string(regular.begin(), regular.end()));
    const auto& sheet = game.session.game.sheet.entries;
    lines[8 + 11].clear();  // row 11, after the team, "begin lines", five positions and a blank
    for (std::size_t slot = 55; slot < 88; ++slot) {
        lines[8 + 11] += std::to_string(sheet[slot] == kNoSlot ? 1 : sheet[slot]) + ' ';
    }
    for (std::size_t row = 12; row < 18; ++row) {
        lines[8 + row] = "7";  // one character: no value
    }
    game.league.folder.write("Lakeside.lns", test::crlfLines(lines));
    chooseTeam(game.session, game.prompt, LakesideGame::kTeam);

    loadTeamLineFile(game.session, game.prompt);
    EXPECT_EQ(game.session.game.sheet.entries[88], kNoSlot);
    EXPECT_EQ(game.session.game.sheet.entries[89], kNoSlot);
    writeTeamLineFile(game.session, game.prompt);

    EXPECT_TRUE(game.prompt.messages.empty()) << game.prompt.messages.front();
    EXPECT_EQ(game.league.folder.read("Lakeside.lns"), regular);
}

TEST(LoadlinesClick, reportsAPlayerWhoLeftTheProRoster) {
    CompleteGame game;
    writeTeamLineFile(game.session, game.prompt);
    game.proSlot(0).playerName =
        LeagueText('\0' + game.proSlot(0).playerName.bytes().substr(1));  // 11 has gone to the farm

    loadTeamLineFile(game.session, game.prompt);

    EXPECT_EQ(game.prompt.messages,
              std::vector<std::string>{"Error in roster. Number 11 does not exist!"});
    EXPECT_EQ(game.prompt.details,
              std::vector<std::string>{"No player of the pro roster of Lakeside wears number "
                                       "11, so he is left out of the locker room. Dress "
                                       "another player in his place."});
    EXPECT_EQ(game.session.status.text, "Loaded 19 players and the lines of Lakeside.lns");
    EXPECT_EQ(game.session.game.lockerRoom.rows[0], " "_lt);
    EXPECT_EQ(game.session.game.roster.dressedCount, 19);
    EXPECT_EQ(game.session.game.sheet.entries[0], 11) << "the lines keep what the file says";
}

// A line file names players by number only: one written before a player came up may mean
// another player by his number. Load Disk does not dress a player brought up in this run after
// the file was written, and says whom it left out; a file written after he came dresses him.
TEST(LoadlinesClick, dressesNoPlayerWhoCameUpAfterTheFileWasWritten) {
    test::NorthfieldTransfer t;
    t.league->farm.player(0, 2, test::skater("Wren Up", 10, 1));  // a left wing
    t.open();
    Session& session = *t.session;
    const auto lineFile = t.league->folder / "Northfield.lns";
    // Dated away from the move, so that no coarse clock of a file system puts both in one tick.
    const auto writeDated = [&](std::chrono::seconds shift) {
        ASSERT_TRUE(writeLineFile(session, t.prompt, test::NorthfieldTransfer::kTeam));
        std::filesystem::last_write_time(lineFile,
                                         std::filesystem::last_write_time(lineFile) + shift);
    };
    const auto dressedNumbers = [&session] {
        std::vector<int> numbers;
        for (const GameEntry& entry : session.game.roster.entries) {
            if (entry.number != 0) {
                numbers.push_back(entry.number);
            }
        }
        return numbers;
    };
    // Alan Centre C 9, Lee Wing L 10, Ray Right R 8, Dan Back D 2, Gus Goal G 1
    dressPlayers(session, t.prompt, {0, 1, 2, 3, 4});
    writeDated(std::chrono::seconds(-10));
    t.prompt.answers = {true, true};
    t.prompt.picks = {40};
    sendDown(session, t.prompt, 1);  // Lee Wing wears 40 on the farm, where 10 is Wren Up's
    bringUp(session, t.prompt, 2);   // Wren Up keeps 10
    showOrganisation(session, Pro);

    loadTeamLineFile(session, t.prompt);

    EXPECT_EQ(session.status.text,
              "Loaded 4 players and the lines of Northfield.lns. Left out #10 Wren Up, who came "
              "up to the pro team after Northfield.lns was written");
    EXPECT_EQ(dressedNumbers(), (std::vector<int>{9, 8, 2, 1}));
    EXPECT_TRUE(t.prompt.messages.empty()) << t.prompt.messages.front();

    dressPlayer(session, t.prompt, 24);  // the manager dresses Wren Up himself
    writeDated(std::chrono::seconds(10));
    loadTeamLineFile(session, t.prompt);
    EXPECT_EQ(session.status.text, "Loaded 5 players and the lines of Northfield.lns");
    EXPECT_EQ(dressedNumbers(), (std::vector<int>{9, 10, 8, 2, 1}));
}

TEST(LoadlinesClick, emptiesTheGameWhenTheFileIsMissingOrBroken) {
    struct Case {
        std::optional<std::string> file;
        std::string message;
        std::string detail;  // "<file>" stands for the line file's path
        std::string status;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "The are no line-file available",
         "There is no line file <file>. Write it with \"Make line file\" in the Lines window "
         "(\"Edit Lines\"), or put it into that folder.",
         "Nothing loaded: there is no Lakeside.lns"},
        {std::string("Lakeside\r\nbegin lines\r\n11 x\r\n"),
         "The line file cannot be read: it ends after line 3, before its starting goalie line. "
         "Nothing was loaded.",
         "", "Nothing loaded from Lakeside.lns"},
    };
    for (const Case& c : cases) {
        CompleteGame game;
        if (c.file) {
            game.league.folder.write("Lakeside.lns", *c.file);
        }
        loadTeamLineFile(game.session, game.prompt);
        EXPECT_EQ(game.prompt.messages, std::vector<std::string>{c.message});
        std::string detail = c.detail;
        if (const auto at = detail.find("<file>"); at != std::string::npos) {
            detail.replace(at, 6, game.lineFile().string());
        }
        EXPECT_EQ(game.prompt.details, std::vector<std::string>{detail});
        EXPECT_EQ(game.session.status.text, c.status);
        EXPECT_TRUE(game.dressed().empty());
        EXPECT_EQ(game.session.game.sheet.entries[0], 0);
        EXPECT_EQ(game.session.roster.view.rows.size(), 25u) << "the pro roster is listed";
        EXPECT_EQ(game.session.roster.view.rows[0].bytes().substr(0, 11), "11 Carl One");
    }
}

TEST(LoadClicks, doNothingWithTheFarmShownOrWithoutATeam) {
    for (const auto click : {&loadTeamLineFile, &takeOverSimulatorLines}) {
        CompleteGame game;
        showOrganisation(game.session, Farm);
        click(game.session, game.prompt);
        EXPECT_EQ(game.session.game.roster.dressedCount, 20);
        game.session.chosenTeam = -1;
        click(game.session, game.prompt);
        EXPECT_EQ(game.session.game.roster.dressedCount, 20);
        EXPECT_TRUE(game.prompt.messages.empty());
    }
}

// A simulator record of Lakeside (league slot 2) naming the first `players` roster numbers.
build::SimulatorRecord lakesideRecord(std::size_t players) {
    const std::uint8_t numbers[] = {11, 12, 13, 21, 22, 23, 31, 32, 33, 41,
                                    42, 43, 44, 45, 46, 1,  30, 47, 14, 24};
    const std::uint8_t positions[] = {0,  0, 16, 1, 17, 1, 2,  2, 18, 3,
                                      19, 3, 3,  3, 3,  4, 20, 3, 0,  1};
    build::SimulatorRecord record;
    for (std::size_t i = 0; i < players; ++i) {
        record.numbers[i] = numbers[i];
        record.positions[i] = positions[i];
    }
    for (std::size_t i = 0; i < record.slots.size(); ++i) {
        record.slots[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : 41);
    }
    record.startingGoalie = 30;
    return record;
}

TEST(Vks2LoadClick, takesOverTheRecordOfTheTeamsLeagueSlot) {
    LakesideGame game;
    build::SimulatorRecord other;
    other.numbers.fill(99);
    Bytes file =
        build::SimulatorLinesBuilder(3).record(0, other).record(2, lakesideRecord(20)).bytes();
    file.pop_back();  // the last byte of a record is never read
    game.league.folder.write("mur4.mur", file);

    takeOverSimulatorLines(game.session, game.prompt);

    EXPECT_TRUE(game.prompt.messages.empty());
    EXPECT_EQ(game.session.status.text, "Took over the simulator's lines of Lakeside");
    const GameRoster& roster = game.session.game.roster;
    EXPECT_EQ(roster.dressedCount, 20);
    EXPECT_EQ(roster.entries[10].number, 42);
    EXPECT_EQ(roster.entries[10].gamePosition, Position::D) << "19 stands for 3, a defenceman";
    EXPECT_EQ(roster.entries[16].gamePosition, Position::G);
    EXPECT_EQ(game.session.game.sheet.entries[0], 0) << "slots are taken as stored";
    EXPECT_EQ(game.session.game.sheet.entries[19], 41) << "no place is marked missing";
    EXPECT_EQ(game.session.game.sheet.startingGoalie(), 30);
}

TEST(Vks2LoadClick, showsEighteenPlayersInRed) {
    LakesideGame game;
    game.league.folder.write("mur4.mur",
                             build::SimulatorLinesBuilder(3).record(2, lakesideRecord(18)).bytes());
    takeOverSimulatorLines(game.session, game.prompt);
    EXPECT_EQ(game.session.game.lockerRoom.rows.size(), 18u);
    EXPECT_EQ(game.session.game.lockerRoom.dressed, (CountText{"18", true, "too few"}));
}

TEST(Vks2LoadClick, importsNothingFromAMissingShortOrBrokenFileAndLeavesAnEmptyGame) {
    build::SimulatorRecord badPosition = lakesideRecord(20);
    badPosition.positions[7] = 25;  // 9 once 16 is taken off
    struct Case {
        std::optional<Bytes> file;
        std::string message;
        std::string detail = {};  // "<folder>" stands for the league folder
    };
    const std::vector<Case> cases = {
        {std::nullopt, "Path error for VKS2-files",
         "The simulator lines file mur4.mur is not in <folder>. Put it there beside the other "
         "league files, then press \"Load VKS2\" again."},
        {Bytes(394, 0),  // Lakeside's record needs 264 + 131 bytes
         "mur4.mur is too short: 394 bytes, 395 are needed. The simulator's lines of this team "
         "could not be loaded."},
        {build::SimulatorLinesBuilder(3).record(2, badPosition).bytes(),
         "mur4.mur holds an unknown game position (25) for entry 8 of this team. Nothing was "
         "loaded."},
    };
    for (const Case& c : cases) {
        CompleteGame game;
        if (c.file) {
            game.league.folder.write("mur4.mur", *c.file);
        }
        takeOverSimulatorLines(game.session, game.prompt);
        EXPECT_EQ(game.prompt.messages, std::vector<std::string>{c.message});
        std::string detail = c.detail;
        if (const auto at = detail.find("<folder>"); at != std::string::npos) {
            detail.replace(at, 8, game.league.folder.path().string());
        }
        EXPECT_EQ(game.prompt.details, std::vector<std::string>{detail});
        EXPECT_EQ(game.session.status.text, "Nothing taken over from the simulator");
        EXPECT_TRUE(game.dressed().empty());
        EXPECT_TRUE(game.session.game.lockerRoom.rows.empty());
        EXPECT_EQ(game.session.game.lockerRoom.dressed, (CountText{"0", true, "too few"}));
        EXPECT_EQ(game.session.game.sheet.entries[19], 0) << "even missing places are cleared";

        // The game holds nobody: choosing another team replaces it without a question.
        EXPECT_FALSE(gameUnsaved(game.session.game));
        const std::size_t asked = game.prompt.discardQuestions.size();  // before the load
        chooseTeam(game.session, game.prompt, 0);
        EXPECT_EQ(game.prompt.discardQuestions.size(), asked);
        EXPECT_EQ(game.session.chosenTeam, 0);
    }
}

// A moment of this computer's local time, whatever time zone the tests run in.
std::time_t localMoment(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

void setWrittenAt(const std::filesystem::path& file, std::time_t moment) {
    std::filesystem::last_write_time(
        file, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(moment)));
}

TEST(LineFileNote, namesTheTeamsLineFileWithTheTimeItWasWritten) {
    CompleteGame game;
    const std::time_t december = localMoment(2026, 12, 14, 9, 30);
    EXPECT_EQ(lineFileNote(game.session, LakesideGame::kTeam, december), "");
    writeTeamLineFile(game.session, game.prompt);
    setWrittenAt(game.lineFile(), localMoment(2026, 12, 12, 20, 14));
    std::filesystem::create_directory(game.league.folder / "Northfield.lns");

    struct Case {
        int team;
        std::time_t now;
        std::string note;
    };
    const Case cases[] = {
        {LakesideGame::kTeam, december,
         "Lakeside.lns of 12 Dec, 20:14 \u2014 Load Disk continues from it"},
        {LakesideGame::kTeam, localMoment(2027, 1, 2, 8, 0),
         "Lakeside.lns of 12 Dec 2026, 20:14 \u2014 Load Disk continues from it"},
        {0, december, ""},  // Northfield.lns is a folder
        {2, december, ""},  // Riverton has no line file
        {-1, december, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineFileNote(game.session, c.team, c.now), c.note) << c.team;
    }
}

TEST(LineFileNote, followsTheStatusWhenTheTeamIsChosenAndGoesWithTheNextAction) {
    CompleteGame game;
    writeTeamLineFile(game.session, game.prompt);
    const std::string wrote = game.session.status.text;

    chooseTeam(game.session, game.prompt, LakesideGame::kTeam);
    EXPECT_EQ(game.session.status.text, wrote) << "the note never takes the text's place";
    EXPECT_EQ(game.session.status.note,
              lineFileNote(game.session, LakesideGame::kTeam, std::time(nullptr)));
    EXPECT_TRUE(game.session.status.note.starts_with("Lakeside.lns of "));
    EXPECT_EQ(game.session.status.line(),
              game.session.status.time + "  " + wrote + "; " + game.session.status.note);

    loadTeamLineFile(game.session, game.prompt);
    EXPECT_EQ(game.session.status.note, "");
    chooseTeam(game.session, game.prompt, 2);
    EXPECT_EQ(game.session.status.note, "") << "Riverton has no line file";
}

}  // namespace
}  // namespace mur
