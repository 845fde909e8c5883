#pragma once
#include <string>
#include <vector>

#include "touch/ui_control.hpp"

namespace ember {

class World;

/// What a read of save.json found.
enum class LayoutRead {
    Read,      ///< the records are in the list
    Missing,   ///< there is no file; the list is left as it was
    Unusable,  ///< it did not parse or held a record the game cannot use: reported, moved aside
};

/// save.json in the run's user data folder. Every operation reads the file anew; nothing is
/// cached. A file the game cannot use is logged once as an error and renamed aside
/// (save.json.unreadable-<stamp>), never overwritten unread: the controls then keep the level
/// data's placement, and the controls screen writes a fresh default file.
class ControlLayoutFile final {
public:
    explicit ControlLayoutFile(World& world) : world_(world) {}

    bool Exists() const;
    /// Reads the whole file into `out` (replacing it only on Read).
    LayoutRead Read(std::vector<UIControl>& out);
    /// Replaces the file (temporary file, flush, rename: a crash leaves the old or the new layout).
    /// False when it could not be written; `error` then says why.
    bool Write(const std::vector<UIControl>& controls, bool indented, std::string& error);
    /// How messages name the file: its full path.
    std::string Label() const;

private:
    World& world_;
};

}  // namespace ember
