#include "lines/LineFileMoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "league/TeamDirectory.h"
#include "lines/LineFile.h"
#include "lines/LineFileActions.h"
#include "roster/RosterDisplay.h"
#include "session/SessionActions.h"
#include "support/TextLines.h"
#include "support/TransferFixture.h"

namespace mur {
namespace {

using test::NorthfieldTransfer;
using Lines = std::vector<std::string>;
using Button = Answer::Button;

const Move kAlanDown{TransferKind::SendDown, 9, 9, {}};
const Move kFredUp{TransferKind::BringUp, 33, 33, {}};

// The move lines of Northfield's line file, each with its closing space.
Lines reportedMoves(const NorthfieldTransfer& t) {
    const Bytes bytes = t.league->folder.read("Northfield.lns");
    const Lines lines = test::splitCrlfLines(std::string(bytes.begin(), bytes.end()));
    const auto begin = std::find(lines.begin(), lines.end(), "begin moves");
    return begin == lines.end() ? Lines{} : Lines(begin + 1, lines.end() - 1);
}

// A first run sends Alan Centre (9) down and writes Northfield's line file; the run ends and a
// second one starts on the league as that move left it, with no moves of its own.
struct SecondRun {
    SecondRun() {
        t.open();
        t.click(TransferKind::SendDown, 0);
        EXPECT_TRUE(writeLineFile(*t.session, t.prompt, NorthfieldTransfer::kTeam));
        EXPECT_EQ(reportedMoves(t), Lines{"SD 9 9 "});
        t.session = std::make_unique<Session>(t.league->folder.path(), *t.fs);
        EXPECT_TRUE(loadTeamDirectory(*t.session, t.prompt));
        chooseTeam(*t.session, t.prompt, NorthfieldTransfer::kTeam);
    }
    std::optional<std::filesystem::path> write() {
        return writeLineFile(*t.session, t.prompt, NorthfieldTransfer::kTeam);
    }

    NorthfieldTransfer t;
};

const std::string kAlanQuestion =
    "Northfield.lns reports 1 move that this file would leave out: Alan Centre sent down, "
    "number 9";

// The three answers to a file whose move this run would leave out; what each leaves on disk.
TEST(MayReplaceReportedMoves, keepsLeavesOutOrWritesNothingAsAnswered) {
    struct Case {
        Button answer;
        bool written;
        Lines moves;
    };
    const std::vector<Case> cases = {
        {Button::GoAhead, true, {"SD 9 9 ", "BU 33 33 "}},
        {Button::OtherWay, true, {"BU 33 33 "}},
        {Button::Stay, false, {"SD 9 9 "}},
    };
    for (const Case& c : cases) {
        SecondRun run;
        showOrganisation(*run.t.session, Farm);
        run.t.click(TransferKind::BringUp, 0);  // Fred Farm, 33
        run.t.prompt.keepAnswers = {c.answer};

        EXPECT_EQ(run.write().has_value(), c.written);

        EXPECT_EQ(run.t.prompt.keepQuestions, Lines{kAlanQuestion});
        EXPECT_EQ(reportedMoves(run.t), c.moves);
        EXPECT_TRUE(run.t.prompt.messages.empty());
    }
}

// Kept moves are the team's from then on: the next file of the run lists them first without a
// question, and one written with no move of this run at all has them alone.
TEST(MayReplaceReportedMoves, keptMovesStayInTheTeamsLaterFilesWithoutAskingAgain) {
    SecondRun run;
    ASSERT_TRUE(run.write());
    EXPECT_EQ(run.t.prompt.keepQuestions, Lines{kAlanQuestion});
    EXPECT_EQ(reportedMoves(run.t), Lines{"SD 9 9 "});
    const Bytes kept = run.t.league->folder.read("Northfield.lns");

    ASSERT_TRUE(run.write());
    EXPECT_EQ(run.t.prompt.keepQuestions.size(), 1U);
    EXPECT_EQ(run.t.league->folder.read("Northfield.lns"), kept);

    run.t.click(TransferKind::SendDown, 1);  // Lee Wing, 10
    ASSERT_TRUE(run.write());
    EXPECT_EQ(run.t.prompt.keepQuestions.size(), 1U);
    EXPECT_EQ(reportedMoves(run.t), (Lines{"SD 9 9 ", "SD 10 10 "}));
}

// Within one run, a file lists what the run's list already holds: no question, and the bytes are
// those of the file as it always was.
TEST(MayReplaceReportedMoves, asksNothingWhenThisRunsListHoldsTheFilesMoves) {
    NorthfieldTransfer t;
    t.open();
    t.click(TransferKind::SendDown, 0);  // Alan Centre, 9
    ASSERT_TRUE(writeLineFile(*t.session, t.prompt, NorthfieldTransfer::kTeam));
    t.click(TransferKind::SendDown, 1);  // Lee Wing, 10
    ASSERT_TRUE(writeLineFile(*t.session, t.prompt, NorthfieldTransfer::kTeam));

    EXPECT_TRUE(t.prompt.keepQuestions.empty());
    const Bytes bytes = t.league->folder.read("Northfield.lns");
    const LeagueText& name = t.session->directory.entries[NorthfieldTransfer::kTeam].teamName;
    EXPECT_EQ(
        std::string(bytes.begin(), bytes.end()),
        lineFileText(name, t.session->game.roster, t.session->game.sheet, t.session->roster.moves));
}

// Held means: in their order, among the moves the new file lists.
TEST(MovesLeftOut, areTheFilesMovesNotMatchedInOrder) {
    const Move kLeeDown{TransferKind::SendDown, 10, 10, {}};
    struct Case {
        std::vector<Move> onDisk;
        std::vector<Move> toWrite;
        std::vector<Move> leftOut;
    };
    const std::vector<Case> cases = {
        {{}, {kAlanDown}, {}},
        {{kAlanDown}, {kAlanDown, kLeeDown}, {}},
        {{kAlanDown, kLeeDown}, {kFredUp, kAlanDown, kFredUp, kLeeDown}, {}},
        {{kAlanDown, kLeeDown}, {kLeeDown, kAlanDown}, {kLeeDown}},
        {{kAlanDown, kAlanDown}, {kAlanDown}, {kAlanDown}},
        {{kFredUp, kAlanDown}, {}, {kFredUp, kAlanDown}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(movesLeftOut(c.onDisk, c.toWrite), c.leftOut);
    }
}

// The player is found by his new number where the move took him; a number nobody wears there
// leaves the move without a name.
TEST(MoveInWords, namesThePlayerWhereTheMoveTookHim) {
    NorthfieldTransfer t;
    t.open();
    const RosterRecord& pro = t.session->roster.record(NorthfieldTransfer::kTeam, Pro);
    const RosterRecord& farm = t.session->roster.record(NorthfieldTransfer::kTeam, Farm);
    EXPECT_EQ(moveInWords({TransferKind::SendDown, 7, 33, {}}, pro, farm),
              "Fred Farm sent down, number 7, now 33");
    EXPECT_EQ(moveInWords({TransferKind::BringUp, 40, 9, {}}, pro, farm),
              "Alan Centre brought up, number 40, now 9");
    EXPECT_EQ(moveInWords({TransferKind::SendDown, 9, 9, {}}, pro, farm),
              "a player sent down, number 9");
}

TEST(LineFileMoves, readsTheMovesSectionUpToItsEnd) {
    const std::string text =
        "Northfield\r\nbegin lines\r\n\r\n\r\n\r\n\r\n\r\n\r\n1 \r\n\r\nbegin moves\r\n"
        "SD 14 14 \r\nBU 33 21\r\n\r\nSD 5 5 \r\n";
    EXPECT_EQ(lineFileMoves(text), (std::vector<Move>{{TransferKind::SendDown, 14, 14, {}},
                                                      {TransferKind::BringUp, 33, 21, {}}}));
    EXPECT_TRUE(lineFileMoves("Northfield\r\nbegin lines\r\n").empty());
    EXPECT_TRUE(lineFileMoves("begin moves\r\nSD 140 14 \r\nXX 1 1 \r\n").empty());
}

}  // namespace
}  // namespace mur
