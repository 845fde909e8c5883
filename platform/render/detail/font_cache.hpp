#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/render_backend.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace ember {
class Log;
}

namespace ember::detail {

class TextureCache;

/// Glyph pictures for text, through SDL2_ttf: each (character, pixel size) is drawn once into a
/// shared atlas texture. Fonts are tried in order (GNU Unifont, then its upper planes and Japanese
/// forms) and the first that has the character draws it; with none, the first font's "missing" box.
class FontCache final {
public:
    /// The game's fonts: under `dataRoot`/fonts/ if there, else the system's Unifont files.
    static std::vector<std::filesystem::path> GameFonts(const std::filesystem::path& dataRoot);

    /// Fonts are read when the first glyph is asked for. The caches must outlive this.
    FontCache(SDL_Renderer* renderer, TextureCache& textures, std::vector<std::filesystem::path> fonts, Log& log);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    GlyphImage Glyph(char32_t codePoint, int pixelSize);

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        TextureId id = 0;
        int x = 0, y = 0, rowHeight = 0;  // the shelf being filled
    };

    /// The font of file `index` at `pixelSize`, read and opened at the first use; nullptr when the
    /// file cannot be read. The fallbacks are only read once a character needs them.
    TTF_Font* FontAt(std::size_t index, int pixelSize);
    GlyphImage Draw(char32_t codePoint, int pixelSize);
    bool Place(int width, int height, int& x, int& y);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    std::vector<std::filesystem::path> files_;
    Log& log_;
    struct File {
        bool read = false;
        std::vector<char> bytes;  // read once; every size opens from memory
    };
    std::vector<File> fileData_;
    std::map<std::pair<std::size_t, int>, TTF_Font*> fonts_;  // by (file, pixel size)
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs_;
};

}  // namespace ember::detail
