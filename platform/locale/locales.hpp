#pragma once
#include <array>
#include <string_view>

namespace ember {

/// One language the game ships.
struct LocaleInfo {
    std::string_view code;        ///< the table's file name: data/locale/<code>.json
    std::string_view nativeName;  ///< how the language picker shows it, in the language itself
};

/// The languages in the order the stored "languageNumber" counts them; the settings' drop-down and
/// the story use the same numbers, so the order is part of every player's saved settings.
inline constexpr std::array<LocaleInfo, 10> kLocales = {{
    {"zh", "简体中文"},
    {"en", "English"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"pt", "Português"},
    {"ru", "Русский"},
    {"es", "Español"},
}};

/// The language of a fresh install, and the one every missing text falls back to.
inline constexpr int kEnglishLocale = 1;

/// Whether `number` names one of kLocales.
constexpr bool IsLocaleNumber(int number) { return number >= 0 && number < static_cast<int>(kLocales.size()); }

}  // namespace ember
