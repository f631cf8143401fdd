#include "league/LeagueFiles.h"

#include <system_error>

namespace mur {

std::string shownFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    std::string text = (error ? folder : absolute).lexically_normal().string();
    while (text.size() > 1 && text.back() == std::filesystem::path::preferred_separator) {
        text.pop_back();
    }
    return text;
}

std::string shownFile(const std::filesystem::path& folder, const std::string& name) {
    return (std::filesystem::path(shownFolder(folder)) / name).string();
}

}  // namespace mur
