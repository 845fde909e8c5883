#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The texts of one language by their ids: `{"menu.start": "Start", ...}`.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// Where the tables live under the data root, and the table of locale `code` there.
inline constexpr std::string_view kLocaleFolder = "locale";
std::filesystem::path StringTableFile(const std::filesystem::path& dataRoot, std::string_view code);

/// Whether `id` is a stable text id: lower-case letters, digits, '_' and '.', not empty, not
/// starting or ending with '.'.
bool IsTextId(std::string_view id);

/// Reads a string table: a flat JSON object of text ids to strings. `label` names the file in
/// messages. Every problem (not an object, a value that is not a string, a bad or repeated id)
/// goes to `errors`, naming the file and the id; the good entries are kept.
StringTable ReadStringTable(const std::filesystem::path& file, const std::string& label,
                            std::vector<std::string>& errors);

/// The ids `table` lacks that `reference` has, in id order.
std::vector<std::string> MissingIds(const StringTable& table, const StringTable& reference);

/// Replaces "{0}", "{1}", ... in `text` with `args`; "{{" and "}}" write one brace. A placeholder
/// without its argument is kept as written, so a missing number shows rather than vanishing.
std::string FormatText(std::string_view text, const std::vector<std::string>& args);

}  // namespace ember
