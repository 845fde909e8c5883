#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ember {

class DataFileKinds;

/// Says which characters of `text` the game font (as the data folder `dataRoot` finds it) cannot
/// draw ("U+1F409"), or "" when it draws them all.
using UndrawnCharacters =
    std::function<std::string(const std::filesystem::path& dataRoot, std::string_view text)>;

/// The ten string tables (data/locale/<code>.json): each must read as a table; an id that English
/// has and another language lacks (or the reverse) is a warning naming both files, since the game
/// still shows the English text there. With `undrawn`, a text with characters the font lacks is an
/// error naming the file, the id and the characters.
void AddLocaleFileKinds(DataFileKinds& kinds, UndrawnCharacters undrawn = {});

}  // namespace ember
