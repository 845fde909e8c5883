#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace ember::detail {

/// Why `path` cannot name a file under the data root, or "" when it can: it must be relative,
/// use "/" and have no empty, "." or ".." parts, so a data file never reaches outside the root.
std::string DataPathProblem(std::string_view path);

/// `path` under `dataRoot` (the path must have passed DataPathProblem).
std::filesystem::path UnderRoot(const std::filesystem::path& dataRoot, std::string_view path);

/// Reads the data file at `path` under `dataRoot` whole; false, with `error` naming the file and
/// the problem, when the path is unsafe or the file cannot be read.
bool ReadDataFile(const std::filesystem::path& dataRoot, std::string_view path, std::string& text,
                  std::string& error);

}  // namespace ember::detail
