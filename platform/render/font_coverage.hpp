#pragma once
#include <filesystem>
#include <memory>
#include <vector>

namespace ember {

/// Which characters the game's fonts draw (GNU Unifont: the data folder's fonts/ or the system's),
/// so that texts can be checked before a player meets a box in their place.
class FontCoverage final {
public:
    explicit FontCoverage(const std::filesystem::path& dataRoot);
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    /// The font files found; empty when none could be opened (then Draws is false for everything).
    const std::vector<std::filesystem::path>& Files() const { return files_; }
    /// Whether one of the fonts has a glyph for `codePoint`.
    bool Draws(char32_t codePoint) const;

private:
    struct Fonts;
    std::vector<std::filesystem::path> files_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace ember
