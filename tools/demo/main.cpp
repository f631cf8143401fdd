// mur-gm-demo: writes a fictional demo league, or a big statistics file for benchmarks.

#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "demo/DemoLeague.h"
#include "league/LeagueFiles.h"
#include "league/PathText.h"

namespace {

// Printed to stdout for --help and to stderr after each parse failure; the defaults it names have
// to stay in step with kDefaultTeamPlayers and the seed default in Options.
constexpr std::string_view kUsage =
    "Usage: mur-gm-demo [--seed N] [--force] DIR\n"
    "       mur-gm-demo --big-stats RECORDS [--team-players M] [--seed N] [--force] DIR\n"
    "       mur-gm-demo --help\n"
    "\n"
    "Writes a fictional league (mur1.mur, mur2.mur, mur3.mur and mur4.mur) into DIR, creating\n"
    "DIR if it is missing. The same seed always gives the same files.\n"
    "\n"
    "  --seed N             seed of the league (default 1)\n"
    "  --force              overwrite league files that already lie in DIR\n"
    "  --big-stats RECORDS  write only a statistics file mur3.mur of RECORDS player records\n"
    "                       and an end record, for benchmarks\n"
    "  --team-players M     with --big-stats: how many records belong to the first team\n"
    "                       (default 40)\n"
    "  --help               print this help and exit\n";

// Both the range check in parseOptions and run fall back to this when --team-players is absent, so
// they agree on the count.
constexpr std::uint64_t kDefaultTeamPlayers = 40;

// Filled by parseOptions; an optional stays empty when its option is not given, which is how run
// tells big-statistics mode from the full league and how the checks tell an explicit
// --team-players from the default.
struct Options {
    std::uint64_t seed = mur::build::kDefaultDemoSeed;
    bool force = false;
    bool help = false;
    std::optional<std::uint64_t> bigStatsRecords;
    std::optional<std::uint64_t> teamPlayers;
    std::optional<std::filesystem::path> folder;
};

// Accepts only text that is wholly a decimal number in range: from_chars takes no sign for an
// unsigned type, so "-1" and "+1" fail; "12x" fails because end stops at 'x'; a value above 2^64-1
// reports result_out_of_range.
std::optional<std::uint64_t> parseNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads the arguments; nothing, after telling why on stderr, when they make no sense.
std::optional<Options> parseOptions(const std::vector<std::string_view>& args) {
    Options options;
    // Each error path prints the reason and then the usage to stderr and returns nullopt, which
    // main turns into exit code 2.
    auto fail = [](const std::string& why) -> std::optional<Options> {
        std::cerr << "mur-gm-demo: " << why << "\n\n" << kUsage;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--seed" || arg == "--big-stats" || arg == "--team-players") {
            // The ++i consumes the value so the loop skips it; when the option is last, nothing is
            // consumed and the missing number is reported, and "--seed --force" fails because
            // "--force" is read as the number.
            const auto number = i + 1 < args.size() ? parseNumber(args[++i]) : std::nullopt;
            if (!number) {
                return fail(std::string(arg) + " needs a whole number of 0 or more");
            }
            if (arg == "--seed") {
                options.seed = *number;
            } else if (arg == "--big-stats") {
                options.bigStatsRecords = *number;
            } else {
                options.teamPlayers = *number;
            }
        } else if (arg.starts_with("-")) {
            return fail("unknown option " + std::string(arg));
        } else if (options.folder) {
            return fail("only one folder may be named");
        } else {
            options.folder = std::filesystem::path(arg);
        }
    }
    // Help skips the remaining checks, so "--help" with no folder still prints the usage; unknown
    // options and bad numbers have already failed in the loop.
    if (options.help) {
        return options;
    }
    if (!options.folder) {
        return fail("name the folder to write the league into");
    }
    if (options.teamPlayers && !options.bigStatsRecords) {
        return fail("--team-players goes with --big-stats");
    }
    // Example: --big-stats 30 alone compares the default 40 with 30 and fails, so fewer than 40
    // records need an explicit --team-players of at most the record count.
    if (options.bigStatsRecords &&
        options.teamPlayers.value_or(kDefaultTeamPlayers) > *options.bigStatsRecords) {
        return fail("--team-players cannot be above the number of --big-stats records");
    }
    return options;
}

// Someone's season may lie in these files: they are only replaced when asked to.
bool refuseToOverwrite(const std::vector<std::filesystem::path>& paths) {
    // Every path is checked instead of stopping at the first hit, so one run lists each file that
    // is in the way.
    bool refused = false;
    for (const std::filesystem::path& path : paths) {
        // A link counts as there, whether it leads anywhere or not.
        std::error_code error;
        const auto status = std::filesystem::symlink_status(path, error);
        // A missing path also sets error, but with type not_found, which is the case that lets
        // writing go ahead; any other error refuses.
        if (error && status.type() != std::filesystem::file_type::not_found) {
            std::cerr << "mur-gm-demo: cannot look at " << mur::utf8Text(path) << ": "
                      << error.message() << "\n";
            refused = true;
        } else if (std::filesystem::exists(status)) {
            std::cerr << "mur-gm-demo: " << mur::utf8Text(path) << " already exists\n";
            refused = true;
        }
    }
    if (refused) {
        std::cerr << "mur-gm-demo: nothing written; add --force to overwrite the league files\n";
    }
    return refused;
}

// Throws on failure so run stops at the first file that cannot be saved; main reports it and exits
// 1, and files already written stay.
void write(const std::filesystem::path& path, const mur::Bytes& bytes) {
    // Through the program's own file system: a copy beside the file, flushed, then renamed.
    const mur::Result<void> saved = mur::saveFileAtomically(mur::realFileSystem(), path, bytes);
    if (!saved) {
        throw std::runtime_error(saved.error());
    }
    std::cout << "wrote " << mur::utf8Text(path) << " (" << bytes.size() << " bytes)\n";
}

int run(const Options& options) {
    const mur::LeagueFilePaths paths =
        mur::leagueFilePathsIn(mur::realFileSystem(), *options.folder);
    // In big-statistics mode only the statistics path is checked, so the other league files may
    // already lie in the folder without --force.
    const std::vector<std::filesystem::path> targets =
        options.bigStatsRecords ? std::vector{paths[mur::Statistics]}
                                : std::vector(paths.begin(), paths.end());
    if (!options.force && refuseToOverwrite(targets)) {
        return 1;
    }
    // Comes after the overwrite check, so a refused run creates no folder; a failure throws
    // filesystem_error, caught in main.
    std::filesystem::create_directories(*options.folder);
    if (options.bigStatsRecords) {
        write(paths[mur::Statistics],
              mur::build::buildBigStatistics(*options.bigStatsRecords,
                                             options.teamPlayers.value_or(kDefaultTeamPlayers),
                                             options.seed));
        return 0;
    }
    const mur::build::LeagueFileSet league = mur::build::buildDemoLeague(options.seed);
    // league[f] is written to paths[f], so the file set and the path list must name the files in
    // the same order.
    for (std::size_t f = 0; f < paths.size(); ++f) {
        write(paths[f], league[f]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0]; the string_views point into argv, which lasts for the whole run.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::optional<Options> options = parseOptions(args);
    // Exit codes: 2 for bad arguments, 1 when refused or a write fails, 0 when done.
    if (!options) {
        return 2;
    }
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    try {
        return run(*options);
    } catch (const std::exception& error) {
        std::cerr << "mur-gm-demo: " << error.what() << '\n';
        return 1;
    }
}
