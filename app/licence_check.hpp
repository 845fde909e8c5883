#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ember {

/// The licence list of a data root, relative to it.
inline constexpr const char* kLicenceList = "licenses/licenses.json";

/// Every file the game ships under `dataRoot` must be covered by licenses/licenses.json: by a
/// pattern of an entry's "files" (data-root paths; `*` within a name, `**/` any folders) or by being
/// one of the licence texts an entry names. Returns a problem for each file nothing covers, for a
/// named text that is missing, and for a list that cannot be read. Files that do not ship
/// (GENERATED.md) are left out. A data root without a licence list (a test's own small folder)
/// gives nothing: the shipped one always has it, and the install test checks that it does.
std::vector<std::string> CheckLicences(const std::filesystem::path& dataRoot);

}  // namespace ember
