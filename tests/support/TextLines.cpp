/*
 * Joins lines with CR LF endings and splits text back at those endings, for line-file tests.
 */
#include "support/TextLines.h"

namespace mur::test {

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

std::vector<std::string> splitCrlfLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        // A final CR LF leaves no empty last line: "a\r\nb\r\n" gives "a" and "b".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return lines;
}

}  // namespace mur::test
