// The statistics read of a large file next to its floor, a plain read of the same file, and the
// sort and report of a very large team.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "league/LeagueFiles.h"
#include "league/TeamDirectory.h"
#include "session/Session.h"
#include "stats/StatsColumns.h"
#include "stats/StatsRead.h"
#include "stats/StatsReport.h"

namespace mur::bench {
namespace {

// The demo league with its statistics file replaced by a generated one of `records` records,
// `teamPlayers` of them of league slot 0.
build::LeagueFileSet leagueWithBigStatistics(std::size_t records, std::size_t teamPlayers) {
    build::LeagueFileSet files = demoLeague();
    files[Statistics] = build::buildBigStatistics(records, teamPlayers, 1);
    return files;
}

// 1,000,000 records of 40 bytes: a 40 MB file, 40 of whose players belong to one team.
const LeagueFolder& bigFileFolder() {
    static const LeagueFolder folder(leagueWithBigStatistics(1'000'000, 40));
    return folder;
}

// The same file with 10,000 players of one team, as `mur-gm-demo --big-stats 1000000
// --team-players 10000` writes it.
const LeagueFolder& bigTeamFolder() {
    static const LeagueFolder folder(leagueWithBigStatistics(1'000'000, 10'000));
    return folder;
}

// A session on `folder` with its team directory loaded.
struct StatsSession {
    explicit StatsSession(const std::filesystem::path& folder) : session(folder) {
        loadTeamDirectory(session, prompt);
        for (std::size_t i = 0; i < session.directory.count(); ++i) {
            if (session.directory.entries[i].leagueSlot == 0) {
                team = static_cast<int>(i);
            }
        }
    }

    Session session;
    AnsweringPrompt prompt;
    int team = -1;  // the team of league slot 0
};

std::filesystem::path bigFile() {
    return leagueFilePathsIn(realFileSystem(), bigFileFolder().path())[Statistics];
}

// Reads the file once so that every benchmark of it reads from the page cache.
void warm(const std::filesystem::path& path) {
    benchmark::DoNotOptimize(
        readWholeFile(realFileSystem(), path, std::filesystem::file_size(path)));
}

void BM_BigFileStatistics(benchmark::State& state) {
    StatsSession open(bigFileFolder().path());
    warm(bigFile());
    for (auto _ : state) {
        showTeamStatistics(open.session, open.session.stats, open.prompt, open.team);
    }
    failOnMessage(state, open.prompt);
    if (open.session.stats.records[open.team].players.size() != 40) {
        state.SkipWithError("the team does not have its 40 players");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(bigFile())));
}
BENCHMARK(BM_BigFileStatistics)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

void BM_BigFileReadWholeFile(benchmark::State& state) {
    warm(bigFile());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            readWholeFile(realFileSystem(), bigFile(), std::filesystem::file_size(bigFile())));
    }
}
BENCHMARK(BM_BigFileReadWholeFile)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

void BM_BigFileIfstream(benchmark::State& state) {
    warm(bigFile());
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(bigFile()));
    for (auto _ : state) {
        std::ifstream file(bigFile(), std::ios::binary);
        std::vector<char> data(size);
        file.read(data.data(), static_cast<std::streamsize>(size));
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_BigFileIfstream)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

// The least a read of every byte can cost: read() through one buffer of 640 KB, used again for
// each piece, so that no fresh memory is touched.
void BM_BigFileReadThroughOneBuffer(benchmark::State& state) {
    warm(bigFile());
    std::vector<char> buffer(640 * 1024);
    for (auto _ : state) {
        const int file = ::open(bigFile().c_str(), O_RDONLY);
        while (::read(file, buffer.data(), buffer.size()) > 0) {
            benchmark::DoNotOptimize(buffer.data());
        }
        ::close(file);
    }
}
BENCHMARK(BM_BigFileReadThroughOneBuffer)
    ->Apply(medianOfRepetitions)
    ->Unit(benchmark::kMillisecond);

// The sort and report of a team of 10,000 players, each iteration on the players in file order.
void BM_SortAndReport10000Players(benchmark::State& state) {
    const LeagueFolder folder(leagueWithBigStatistics(20'000, 10'000));
    StatsSession open(folder.path());
    open.session.stats.chosenTeam = open.team;
    readStatistics(open.session, open.session.stats, open.prompt, open.team);
    const std::vector<StatsSlot> fileOrder = open.session.stats.records[open.team].players;
    if (fileOrder.size() != 10'000) {
        state.SkipWithError("the team does not have its 10,000 players");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        open.session.stats.records[open.team].players = fileOrder;
        state.ResumeTiming();
        sortStatistics(open.session, open.session.stats, open.team);
        listStatistics(open.session, open.session.stats);
    }
}
BENCHMARK(BM_SortAndReport10000Players)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

// Choosing the 10,000-player team of the 40 MB file again: its players as the first choice
// read them, sorted and reported.
void BM_ChooseBigTeam(benchmark::State& state) {
    StatsSession open(bigTeamFolder().path());
    warm(leagueFilePathsIn(realFileSystem(), bigTeamFolder().path())[Statistics]);
    for (auto _ : state) {
        showTeamStatistics(open.session, open.session.stats, open.prompt, open.team);
    }
    failOnMessage(state, open.prompt);
    if (open.session.stats.records[open.team].players.size() != 10'000) {
        state.SkipWithError("the team does not have its 10,000 players");
    }
}
BENCHMARK(BM_ChooseBigTeam)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

// Ordering that team by another column, alternately by PIM and in the standard order.
void BM_ResortBigTeam(benchmark::State& state) {
    StatsSession open(bigTeamFolder().path());
    showTeamStatistics(open.session, open.session.stats, open.prompt, open.team);
    const std::size_t byPim = 6;
    if (statsSortChoices()[byPim].label != "Skaters by PIM") {
        state.SkipWithError("no choice Skaters by PIM");
        return;
    }
    std::size_t run = 0;
    for (auto _ : state) {
        chooseStatisticsSort(open.session, open.session.stats, run++ % 2 == 0 ? byPim : 0);
    }
}
BENCHMARK(BM_ResortBigTeam)->Apply(medianOfRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mur::bench
