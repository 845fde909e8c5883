/*
 * Turns characters into pieces of atlas textures and remembers the work at three levels: font file
 * bytes, fonts opened per size, and finished glyphs. Glyph answers from its map or calls Draw,
 * which goes through the fonts with FontAt, renders the character and asks Place for room on the
 * newest page. Failures are remembered as well, so a broken font or an undrawable character is not
 * tried again. Page textures are passed to the texture cache through Adopt; the destructor here
 * closes just the fonts.
 */
#include "platform/render/detail/font_cache.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "platform/render/detail/texture_cache.hpp"
#include "platform/system/log.hpp"

namespace ember::detail {

namespace {
// Side of a square page in pixels. With its border of 2, a glyph may be at most 1022 wide or high.
constexpr int kPageSize = 1024;
constexpr const char* kSystemFonts = "/usr/share/fonts/opentype/unifont";
constexpr const char* kFontNames[] = {"unifont.otf", "unifont_upper.otf", "unifont_jp.otf"};

// The size fills the low 16 bits and the character sits above them: U+0041 at size 16 gives
// 0x410010. Sizes must stay below 65536 to keep keys distinct.
std::uint64_t Key(char32_t codePoint, int pixelSize) {
    return (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint16_t>(pixelSize);
}
}  // namespace

std::vector<std::filesystem::path> FontCache::GameFonts(const std::filesystem::path& dataRoot) {
    std::vector<std::filesystem::path> fonts;
    // Passing an error code keeps exists from throwing; a path that cannot be checked counts as
    // absent.
    std::error_code error;
    for (const char* name : kFontNames) {
        // The data folder may carry its own copies (or links) of the fonts; the system's otherwise.
        std::filesystem::path local = dataRoot / "fonts" / name;
        std::filesystem::path system = std::filesystem::path(kSystemFonts) / name;
        if (std::filesystem::exists(local, error)) {
            fonts.push_back(local);
        } else if (std::filesystem::exists(system, error)) {
            fonts.push_back(system);
        }
    }
    return fonts;
}

FontCache::FontCache(SDL_Renderer* renderer, TextureCache& textures, std::vector<std::filesystem::path> fonts,
                     Log& log)
    : renderer_(renderer), textures_(textures), files_(std::move(fonts)), log_(log), fileData_(files_.size()) {
    if (files_.empty()) {
        log_.Error(std::string("no font found (GNU Unifont, package fonts-unifont, in ") + kSystemFonts +
                   "); texts are not drawn");
    }
}

FontCache::~FontCache() {
    // Open fonts still read from fileData_, which outlives this body. Entries for failed opens are
    // null.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontCache::FontAt(std::size_t index, int pixelSize) {
    // The null goes in before anything is tried, so a failed open is found here next time.
    auto [it, added] = fonts_.try_emplace({index, pixelSize}, nullptr);
    if (!added) return it->second;
    File& file = fileData_[index];
    if (!file.read) {
        file.read = true;
        std::error_code error;
        const auto size = std::filesystem::file_size(files_[index], error);
        std::ifstream in(files_[index], std::ios::binary);
        if (!error && in) {
            file.bytes.resize(static_cast<std::size_t>(size));
            // A short read is treated like an unreadable file, as half a font is of no use.
            if (!in.read(file.bytes.data(), static_cast<std::streamsize>(size))) file.bytes.clear();
        }
        if (file.bytes.empty()) log_.Error(files_[index].string() + ": the font cannot be read");
    }
    if (file.bytes.empty()) return nullptr;
    // The stream does not copy the bytes, so they must stay in place while a font is open;
    // fileData_ gets its size in the constructor and does not grow. The 1 passed below makes the
    // font close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // At 72 dpi a point is a pixel: the em is pixelSize pixels high, as the layout assumes.
    it->second = TTF_OpenFontRW(stream, 1, pixelSize);
    return it->second;
}

GlyphImage FontCache::Glyph(char32_t codePoint, int pixelSize) {
    auto found = glyphs_.find(Key(codePoint, pixelSize));
    if (found != glyphs_.end()) return found->second;
    GlyphImage image = Draw(codePoint, pixelSize);
    glyphs_.emplace(Key(codePoint, pixelSize), image);
    return image;
}

GlyphImage FontCache::Draw(char32_t codePoint, int pixelSize) {
    GlyphImage image;
    image.missing = true;
    TTF_Font* font = nullptr;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        TTF_Font* candidate = FontAt(i, pixelSize);
        if (!candidate) continue;
        if (!font) font = candidate;  // the first font's "missing" box, if none has it
        if (TTF_GlyphIsProvided32(candidate, codePoint)) {
            font = candidate;
            image.missing = false;
            break;
        }
    }
    if (!font) return image;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return image;
    // SDL_UpdateTexture copies raw pixels, so the surface must have the same format as the page.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return image;
    // A pixel of clear border around each glyph keeps its neighbours out when it is scaled.
    int x = 0, y = 0;
    // An 8 x 16 glyph reserves 10 x 18. Placed at 0, 0 it is copied to 1, 1, and its uv runs from
    // 1/1024, 1/1024 to 9/1024, 17/1024.
    if (Place(surface->w + 2, surface->h + 2, x, y)) {
        // Place puts glyphs on the last page, whether old or just made, so back() is the right
        // one.
        const Page& page = pages_.back();
        SDL_Rect target{x + 1, y + 1, surface->w, surface->h};
        SDL_UpdateTexture(page.texture, &target, surface->pixels, surface->pitch);
        const float size = static_cast<float>(kPageSize);
        image.texture = page.id;
        image.uvMin = {static_cast<float>(target.x) / size, static_cast<float>(target.y) / size};
        image.uvMax = {static_cast<float>(target.x + target.w) / size, static_cast<float>(target.y + target.h) / size};
    }
    SDL_FreeSurface(surface);
    return image;
}

// Shelf packing: glyphs fill a row left to right, rows go down the page, full pages make a new one.
bool FontCache::Place(int width, int height, int& x, int& y) {
    if (width > kPageSize || height > kPageSize) return false;
    if (!pages_.empty()) {
        Page& page = pages_.back();
        // With x at 1020, a width of 10 would end at 1030, past 1024, so a new row starts below
        // the tallest glyph of this one.
        if (page.x + width > kPageSize) {
            page.x = 0;
            page.y += page.rowHeight;
            page.rowHeight = 0;
        }
        if (page.y + height <= kPageSize) {
            x = page.x;
            y = page.y;
            page.x += width;
            page.rowHeight = std::max(page.rowHeight, height);
            return true;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!texture) return false;
    // A new texture's content is undefined; zeros make the borders and the unused space
    // transparent.
    std::vector<std::uint32_t> clear(std::size_t(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The page starts with this glyph already counted: the next free x is its width and the row is
    // as high as it is.
    pages_.push_back({texture, textures_.Adopt(texture, false), width, 0, height});
    x = 0;
    y = 0;
    return true;
}

}  // namespace ember::detail
