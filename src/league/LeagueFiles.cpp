#include "league/LeagueFiles.h"

#include <system_error>

namespace mur {

std::filesystem::path leagueFolderPath(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) {
        path = folder.lexically_normal();
    }
    return path.has_filename() || path == path.root_path() ? path : path.parent_path();
}

}  // namespace mur
