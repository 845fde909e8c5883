#pragma once

namespace ember {

class DataFileKinds;

/// The ten string tables (data/locale/<code>.json): each must read as a table; an id that English
/// has and another language lacks (or the reverse) is a warning naming both files, since the game
/// still shows the English text there.
void AddLocaleFileKinds(DataFileKinds& kinds);

}  // namespace ember
