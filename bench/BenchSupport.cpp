/*
 * Provides what the benchmarks share: a league folder written from a file set into a fresh
 * temporary folder and removed with all its files, the demo league built once and kept for the
 * whole run, the repetition settings, and a check that ends a benchmark with an error when its
 * prompt was sent any message.
 */
#include "BenchSupport.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "doubles/DiskBytes.h"
#include "league/LeagueFiles.h"

namespace mur::bench {

LeagueFolder::LeagueFolder(const build::LeagueFileSet& files) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mur-gm-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern then holds the new folder's name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
    const LeagueFilePaths paths = leagueFilePathsIn(realFileSystem(), path_);
    for (std::size_t file = 0; file < files.size(); ++file) {
        build::writeBytes(paths[file], files[file]);
    }
}

LeagueFolder::~LeagueFolder() {
    // The error_code overload of remove_all does not throw, so a failed removal never escapes the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

const build::LeagueFileSet& demoLeague() {
    static const build::LeagueFileSet files = build::buildDemoLeague(1);
    return files;
}

void medianOfRepetitions(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(5)->MinTime(0.1)->ReportAggregatesOnly(true);
}

void failOnMessage(benchmark::State& state, const AnsweringPrompt& prompt) {
    if (prompt.messages != 0) {
        state.SkipWithError(("refused: " + prompt.lastMessage).c_str());
    }
}

}  // namespace mur::bench
