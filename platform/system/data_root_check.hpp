#pragma once
#include <filesystem>
#include <string>

namespace ember {

/// Checks where a data file really is: "" when `file` (after every symbolic link is followed) lies
/// inside the real data root, or does not exist; otherwise the reason it is refused, naming the
/// link's target ("is a symbolic link to \"/etc/passwd\", outside the data folder"). The text of a
/// path is checked by NormalizeDataPath; this catches a link that leaves the folder.
std::string OutsideDataRoot(const std::filesystem::path& dataRoot, const std::filesystem::path& file);

}  // namespace ember
