#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/locales.hpp"
#include "platform/locale/string_table.hpp"

namespace ember {

class Log;

/// The languages the game speaks and the one it speaks now. Texts are looked up by stable id
/// (`Text("menu.start")`); text widgets that carry an id are refilled by the UI whenever the
/// selected language changes, so every open screen changes at once.
///
/// Tables are read through the data reader from data/locale/<code>.json when a language is first
/// selected (English at once: it is every other table's fallback). A text missing in the selected
/// language shows in English; one missing in English too shows its id, so the gap is seen and
/// logged once rather than drawn as nothing.
class Localization final {
public:
    /// Reads the English table under `dataRoot`; problems go to `log`, which must outlive this.
    Localization(std::filesystem::path dataRoot, Log& log);
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// The available locales, in the order of the stored language numbers.
    static constexpr const std::array<LocaleInfo, 10>& AvailableLocales() { return kLocales; }
    /// The number of the selected locale (kEnglishLocale until one is selected).
    int SelectedLocale() const { return selected_; }
    const LocaleInfo& SelectedInfo() const { return kLocales[static_cast<std::size_t>(selected_)]; }
    /// Selects locale `number` of AvailableLocales. Another number changes nothing and returns
    /// false (a stored number from a future version keeps the language that was shown).
    bool SelectLocale(int number);
    /// Grows at every change of the selected locale; texts compare it to know when to refill.
    std::uint64_t Version() const { return version_; }

    /// The text of `id` in the selected language (see the class comment for the fallbacks).
    std::string Text(std::string_view id);
    /// Text(id) with "{0}", "{1}", ... replaced by `args`.
    std::string Format(std::string_view id, const std::vector<std::string>& args);
    /// Whether the English table (the reference every language follows) has `id`.
    bool HasText(std::string_view id) const { return Table(kEnglishLocale).count(id) != 0; }

    /// Replaces the table of locale `number` (tests, tools); the next look-up uses it.
    void SetTable(int number, StringTable table);

private:
    const StringTable& Table(int number) const { return tables_[static_cast<std::size_t>(number)]; }
    void Load(int number);

    std::filesystem::path dataRoot_;
    Log& log_;
    std::array<StringTable, 10> tables_;
    std::array<bool, 10> loaded_{};
    int selected_ = kEnglishLocale;
    std::uint64_t version_ = 0;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace ember
