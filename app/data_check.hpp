#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ember {

/// What --check-data found.
struct DataCheckResult {
    int filesChecked = 0;
    std::vector<std::string> problems;  ///< each names the file, and the object path and field where known
    std::vector<std::string> warnings;  ///< told, but the data still passes (each starts with "warning: ")
};

/// Checks the game's data under `dataRoot`: every JSON file (.json, .tmj) parses, the scene list
/// loads, and every listed scene builds without a problem. Touches no user data.
DataCheckResult CheckData(const std::filesystem::path& dataRoot);

}  // namespace ember
