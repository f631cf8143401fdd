// The core work of each action of the manager on the demo league, without any window.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchSupport.h"
#include "doubles/DiskBytes.h"
#include "doubles/MemoryFileSystem.h"
#include "league/LeagueFiles.h"
#include "league/TeamDirectory.h"
#include "lines/Dressing.h"
#include "lines/GameChanges.h"
#include "lines/GameHistory.h"
#include "lines/LineCheck.h"
#include "lines/LineFile.h"
#include "lines/LineFileActions.h"
#include "lines/LineFill.h"
#include "lines/LockerRoom.h"
#include "lines/SituationCopy.h"
#include "roster/RosterLoad.h"
#include "roster/Transfer.h"
#include "session/Session.h"
#include "session/SessionActions.h"
#include "stats/StatsReport.h"

namespace mur::bench {
namespace {

constexpr int kTeam = 0;

const LeagueFolder& demoFolder() {
    static const LeagueFolder folder(demoLeague());
    return folder;
}

// A session on a league folder with its team directory loaded and, unless told otherwise, the
// first team chosen.
struct OpenLeague {
    explicit OpenLeague(const std::filesystem::path& folder, FileSystem& fs = realFileSystem(),
                        bool chooseFirstTeam = true)
        : session(folder, fs) {
        loadTeamDirectory(session, prompt);
        if (chooseFirstTeam) {
            chooseTeam(session, prompt, kTeam);
        }
    }

    Session session;
    AnsweringPrompt prompt;
};

// The demo league's files in memory, so that a transfer's stores cost no disk.
struct MemoryLeague {
    MemoryLeague() {
        const LeagueFilePaths paths = leagueFilePathsIn(fs, kFolder);
        for (std::size_t file = 0; file < paths.size(); ++file) {
            fs.put(paths[file], demoLeague()[file]);
        }
    }

    static inline const std::filesystem::path kFolder = "/league";
    build::MemoryFileSystem fs;
};

// The first roster row of the chosen team that `act` carries out without a message and with
// the effect that `done` sees, tried each time on a fresh copy of the session.
template <typename Act, typename Done>
int firstAcceptedRow(const Session& session, Act act, Done done) {
    for (int row = 0; row < 25; ++row) {
        Session trial = session;
        AnsweringPrompt prompt;
        act(trial, prompt, row);
        if (prompt.messages == 0 && done(trial, row)) {
            return row;
        }
    }
    return -1;
}

void BM_ChooseTeam(benchmark::State& state) {
    OpenLeague open(demoFolder().path(), realFileSystem(), false);
    for (auto _ : state) {
        chooseTeam(open.session, open.prompt, kTeam);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_ChooseTeam)->Apply(medianOfRepetitions);

void BM_DressPlayer(benchmark::State& state) {
    OpenLeague open(demoFolder().path());
    const Session fresh = open.session;
    const int row = firstAcceptedRow(fresh, dressPlayer, [&fresh](const Session& s, int) {
        return s.game.lockerRoom.rows != fresh.game.lockerRoom.rows;
    });
    for (auto _ : state) {
        state.PauseTiming();
        open.session.roster.view = fresh.roster.view;
        open.session.game = fresh.game;
        state.ResumeTiming();
        dressPlayer(open.session, open.prompt, row);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_DressPlayer)->Apply(medianOfRepetitions);

void sendDown(Session& session, UserPrompt& prompt, int row) {
    moveToFarm(session, prompt, row);
}

// Puts back what a transfer changes in memory: the team's two rosters, the moves and the list.
// Copying the whole roster state of every team would cost more than the transfer.
void restoreTeamRosters(Session& session, const Session& fresh) {
    for (const Organisation organisation : {Pro, Farm}) {
        session.roster.record(kTeam, organisation) = fresh.roster.record(kTeam, organisation);
    }
    session.roster.moves = fresh.roster.moves;
    session.roster.view = fresh.roster.view;
}

// The first pro roster row that can go down to the farm.
int transferableRow(const Session& session) {
    return firstAcceptedRow(session, sendDown, [](const Session& s, int row) {
        return !s.roster.record(kTeam, Pro).slots[static_cast<std::size_t>(row)].occupied();
    });
}

// A transfer from the pro roster to the farm roster with its two slot stores, the league files
// put back as they were between iterations. In memory the stores cost no disk at all.
void BM_TransferInMemory(benchmark::State& state) {
    MemoryLeague league;
    OpenLeague open(MemoryLeague::kFolder, league.fs);
    const Session fresh = open.session;
    const int row = transferableRow(fresh);
    const LeagueFilePaths& paths = fresh.leagueFilePaths;
    for (auto _ : state) {
        state.PauseTiming();
        restoreTeamRosters(open.session, fresh);
        league.fs.put(paths[ProLeague], demoLeague()[ProLeague]);
        league.fs.put(paths[FarmLeague], demoLeague()[FarmLeague]);
        state.ResumeTiming();
        sendDown(open.session, open.prompt, row);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_TransferInMemory)->Apply(medianOfRepetitions);

// The same transfer on the disk, each store flushed to the disk before the next.
void BM_TransferOnDisk(benchmark::State& state) {
    const LeagueFolder folder(demoLeague());
    OpenLeague open(folder.path());
    const Session fresh = open.session;
    const int row = transferableRow(fresh);
    const LeagueFilePaths& paths = fresh.leagueFilePaths;
    for (auto _ : state) {
        state.PauseTiming();
        restoreTeamRosters(open.session, fresh);
        build::writeBytes(paths[ProLeague], demoLeague()[ProLeague]);
        build::writeBytes(paths[FarmLeague], demoLeague()[FarmLeague]);
        state.ResumeTiming();
        sendDown(open.session, open.prompt, row);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_TransferOnDisk)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

// A session with the chosen team's game taken over from the simulator: a full game roster and
// full lines.
OpenLeague& fullGame() {
    static OpenLeague open = [] {
        OpenLeague league(demoFolder().path());
        takeOverSimulatorLines(league.session, league.prompt);
        return league;
    }();
    return open;
}

std::string fullGameLineFile() {
    const Session& session = fullGame().session;
    return lineFileText(session.directory.entries[kTeam].teamName, session.game.roster,
                        session.game.sheet, session.roster.moves);
}

void BM_CheckAndWriteLineText(benchmark::State& state) {
    const Session& session = fullGame().session;
    const LeagueText& teamName = session.directory.entries[kTeam].teamName;
    for (auto _ : state) {
        if (const auto refusal = lineFileRefusal(session.game.roster, session.game.sheet,
                                                 chosenProRoster(session))) {
            state.SkipWithError(std::string(refusal->refusal).c_str());
            break;
        }
        benchmark::DoNotOptimize(
            lineFileText(teamName, session.game.roster, session.game.sheet, session.roster.moves));
    }
}
BENCHMARK(BM_CheckAndWriteLineText)->Apply(medianOfRepetitions);

// The live check of the Lines window over a full game, as it runs after every change.
void BM_LineCheckItems(benchmark::State& state) {
    const Session& session = fullGame().session;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            lineCheckItems(session.game.roster, session.game.sheet, chosenProRoster(session)));
        benchmark::DoNotOptimize(completeSituations(session.game.sheet));
        benchmark::DoNotOptimize(placesInSituation(session.game, 0));
    }
}
BENCHMARK(BM_LineCheckItems)->Apply(medianOfRepetitions);

// The line file written whole through a flushed temporary file and a rename.
void BM_WriteLineFileOnDisk(benchmark::State& state) {
    OpenLeague& open = fullGame();
    for (auto _ : state) {
        writeLineFile(open.session, open.prompt, kTeam);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_WriteLineFileOnDisk)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

void BM_ParseLineFile(benchmark::State& state) {
    const std::string text = fullGameLineFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseLineFile(text));
    }
}
BENCHMARK(BM_ParseLineFile)->Apply(medianOfRepetitions);

// "Load Disk": reads the team's line file and replaces the game by it.
void BM_LoadLineFile(benchmark::State& state) {
    OpenLeague& written = fullGame();
    writeLineFile(written.session, written.prompt, kTeam);
    OpenLeague open(demoFolder().path());
    for (auto _ : state) {
        loadTeamLineFile(open.session, open.prompt);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_LoadLineFile)->Apply(medianOfRepetitions);

// "Load VKS2": reads the team's record of the simulator lines file and replaces the game by it.
void BM_LoadSimulatorLines(benchmark::State& state) {
    OpenLeague open(demoFolder().path());
    for (auto _ : state) {
        takeOverSimulatorLines(open.session, open.prompt);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_LoadSimulatorLines)->Apply(medianOfRepetitions);

// "Fill lines" of all six situations from the full game's dressed players, on emptied lines;
// the undo step it keeps included.
void BM_FillAllSituations(benchmark::State& state) {
    OpenLeague open = fullGame();
    for (auto _ : state) {
        open.session.game.sheet = LineSheet::cleared();
        fillLines(open.session, LineScope::AllSituations);
    }
    if (lineFileRefusal(open.session.game.roster, open.session.game.sheet,
                        chosenProRoster(open.session))) {
        state.SkipWithError("the filled lines are not complete");
    }
}
BENCHMARK(BM_FillAllSituations)->Apply(medianOfRepetitions);

// "Copy situation": "5 on 5" onto an emptied "4 on 4", the undo step included.
void BM_CopySituation(benchmark::State& state) {
    OpenLeague open = fullGame();
    const LineSheet full = open.session.game.sheet;
    for (auto _ : state) {
        open.session.game.sheet = full;
        open.session.game.sheet.entries[lineSlot(1, 0, 0)] = 0;
        copySituation(open.session, open.prompt, 0, 1);
    }
}
BENCHMARK(BM_CopySituation)->Apply(medianOfRepetitions);

// An undo and a redo of a fill of all six situations: the whole game put back twice.
void BM_UndoAndRedo(benchmark::State& state) {
    OpenLeague open = fullGame();
    open.session.game.sheet = LineSheet::cleared();
    fillLines(open.session, LineScope::AllSituations);
    for (auto _ : state) {
        if (!undoGameChange(open.session) || !redoGameChange(open.session)) {
            state.SkipWithError("nothing to undo");
            break;
        }
    }
}
BENCHMARK(BM_UndoAndRedo)->Apply(medianOfRepetitions);

// "Changes" as the Lines window asks at every redraw: the team's line file looked at, read
// and compared with a game that differs in a dressed player and a place only the first time,
// and taken from what was kept after that.
void BM_ChangesSinceLineFile(benchmark::State& state) {
    OpenLeague open = fullGame();
    writeLineFile(open.session, open.prompt, kTeam);
    scratchPlayer(open.session, 0);
    for (auto _ : state) {
        const LineFileChanges changes = changesSinceLineFile(open.session, ReadFor::Redraw);
        if (changes.state != LineFileChanges::State::Compared || changes.list.empty()) {
            state.SkipWithError("nothing compared");
            break;
        }
    }
}
BENCHMARK(BM_ChangesSinceLineFile)->Apply(medianOfRepetitions);

// A team chosen in the statistics window, again and again: its statistics read the first
// time, then taken from what was kept, sorted and listed.
void BM_ChooseStatisticsTeam(benchmark::State& state) {
    OpenLeague open(demoFolder().path(), realFileSystem(), false);
    for (auto _ : state) {
        showTeamStatistics(open.session, open.session.stats, open.prompt, kTeam);
    }
    failOnMessage(state, open.prompt);
}
BENCHMARK(BM_ChooseStatisticsTeam)->Apply(medianOfRepetitions);

}  // namespace
}  // namespace mur::bench
