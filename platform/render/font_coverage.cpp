/*
 * Opens the game's fonts once and answers whether one of them has a glyph for a character. Draws
 * asks the fonts in the order they were opened and remembers each answer; the destructor closes
 * them.
 */
#include "platform/render/font_coverage.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <unordered_map>

#include "platform/render/detail/font_cache.hpp"

namespace ember {

struct FontCoverage::Fonts {
    std::vector<TTF_Font*> open;
    mutable std::unordered_map<char32_t, bool> known;
};

FontCoverage::FontCoverage(const std::filesystem::path& dataRoot) : fonts_(std::make_unique<Fonts>()) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        // A failure handled here must not linger as SDL's last error.
        SDL_ClearError();
        return;
    }
    for (const std::filesystem::path& file : detail::FontCache::GameFonts(dataRoot)) {
        // The size does not matter for whether a glyph is there.
        if (TTF_Font* font = TTF_OpenFont(file.string().c_str(), 16)) {
            fonts_->open.push_back(font);
            files_.push_back(file);
        } else {
            SDL_ClearError();
        }
    }
}

FontCoverage::~FontCoverage() {
    for (TTF_Font* font : fonts_->open) TTF_CloseFont(font);
}

bool FontCoverage::Draws(char32_t codePoint) const {
    // The entry starts as false, so a character that no font has is remembered too.
    auto [it, added] = fonts_->known.try_emplace(codePoint, false);
    if (!added) return it->second;
    for (TTF_Font* font : fonts_->open) {
        if (TTF_GlyphIsProvided32(font, codePoint)) return it->second = true;
    }
    return false;
}

}  // namespace ember
