/*
 * Holds a table per language, fills each on first selection and answers look-ups from the selected
 * table, then English, then the id itself. Look-ups never read files, so a table must be loaded
 * before its number becomes the selected one. SetTable and a change of language both raise the
 * version.
 */
#include "platform/locale/localization.hpp"

#include "platform/system/log.hpp"

namespace ember {

Localization::Localization(std::filesystem::path dataRoot, Log& log) : dataRoot_(std::move(dataRoot)), log_(log) {
    Load(kEnglishLocale);
}

void Localization::Load(int number) {
    std::size_t at = static_cast<std::size_t>(number);
    if (loaded_[at]) return;
    // Set before reading, so a file with errors is read and logged once only. SetTable sets the
    // same flag, which keeps a later Load from overwriting the table it was given.
    loaded_[at] = true;
    std::filesystem::path file = StringTableFile(dataRoot_, kLocales[at].code);
    std::vector<std::string> errors;
    tables_[at] = ReadStringTable(file, file.string(), errors);
    for (const std::string& error : errors) log_.Error(error);
}

bool Localization::SelectLocale(int number) {
    if (!IsLocaleNumber(number)) return false;
    // Choosing the current language again leaves the version alone, so no text is refilled for
    // nothing.
    if (number == selected_) return true;
    Load(number);
    selected_ = number;
    ++version_;
    return true;
}

std::string Localization::Text(std::string_view id) {
    const StringTable& table = Table(selected_);
    if (auto found = table.find(id); found != table.end()) return found->second;
    const StringTable& english = Table(kEnglishLocale);
    if (auto found = english.find(id); found != english.end()) return found->second;
    // The insert succeeds only the first time an id is seen, which limits the warning to one per
    // id.
    if (reportedMissing_.insert(std::string(id)).second) {
        log_.Warning("text id \"" + std::string(id) + "\" is in no string table; add it to every file of " +
                     (dataRoot_ / kLocaleFolder).string());
    }
    return std::string(id);
}

std::string Localization::Format(std::string_view id, const std::vector<std::string>& args) {
    return FormatText(Text(id), args);
}

void Localization::SetTable(int number, StringTable table) {
    if (!IsLocaleNumber(number)) return;
    tables_[static_cast<std::size_t>(number)] = std::move(table);
    loaded_[static_cast<std::size_t>(number)] = true;
    ++version_;
}

}  // namespace ember
