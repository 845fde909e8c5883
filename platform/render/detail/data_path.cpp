/*
 * Checks a data path as text, joins it to the root and reads the file. ReadDataFile runs the check
 * before UnderRoot, which makes none of its own. On failure error is set and text keeps its old
 * value.
 */
#include "platform/render/detail/data_path.hpp"

#include <fstream>
#include <sstream>

namespace ember::detail {

std::string DataPathProblem(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.find('\\') != std::string_view::npos) return "use \"/\" between folders, not \"\\\"";
    if (path.find(':') != std::string_view::npos) return "a path under the data root has no drive or scheme";
    if (path.front() == '/') return "the path must be relative to the data root";
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" the second pass starts at 2, the
    // size, and finds an empty part.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return "the path may not have empty, \".\" or \"..\" parts";
        start = end + 1;
    }
    return {};
}

std::filesystem::path UnderRoot(const std::filesystem::path& dataRoot, std::string_view path) {
    // Joining an absolute path would replace dataRoot, hence the check that must come first.
    return dataRoot / std::filesystem::path(std::string(path));
}

bool ReadDataFile(const std::filesystem::path& dataRoot, std::string_view path, std::string& text,
                  std::string& error) {
    if (std::string problem = DataPathProblem(path); !problem.empty()) {
        error = std::string(path) + ": " + problem;
        return false;
    }
    std::ifstream in(UnderRoot(dataRoot, path), std::ios::binary);
    if (!in) {
        error = std::string(path) + ": cannot be read";
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = std::move(content).str();
    return true;
}

}  // namespace ember::detail
