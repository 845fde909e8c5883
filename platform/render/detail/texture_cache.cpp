/*
 * Turns picture paths into SDL textures with numeric ids and, when pixels are kept, makes
 * stretched and mirrored copies of picture parts at the size they are drawn. Load and Adopt fill
 * one list of textures, and the ids index it for Find, PartOpaqueRows and Scaled. Next to each
 * copy the cache keeps which rows are opaque or empty, so the renderer can skip blending or
 * copying them. Scaled marks a copy as used, and EndFrame reads and clears those marks to choose
 * what to free, so it has to run once per frame, after the drawing.
 */
#include "platform/render/detail/texture_cache.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/render/detail/data_path.hpp"
#include "platform/system/data_root_check.hpp"
#include "platform/system/log.hpp"

namespace ember::detail {

namespace {
// Scaled copies past this many pixels (64 MiB) are freed unless the last frame drew them.
constexpr std::size_t kScaledPixelBudget = 16u << 20;
// A copy this big (4 MiB) is a backdrop or a picture filling much of the screen.
constexpr std::size_t kLargeCopyPixels = 1u << 20;

SDL_ScaleMode ScaleMode(TextureFilter filter) {
    return filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// The longest run of rows of `rect` without a transparent pixel, from the rect's top row, and
// the wholly see-through rows at its top and bottom.
OpaqueRows LongestOpaqueRows(SDL_Surface* surface, const SDL_Rect& rect) {
    // Row numbers count from the rect's top, and bottom is one past the run. With row 0 empty,
    // rows 1 and 2 opaque, row 3 mixed and row 4 opaque, the result is top 1, bottom 3, emptyTop
    // 1, emptyBottom 0. With no opaque row, top and bottom stay equal.
    OpaqueRows best;
    int runTop = 0;
    for (int y = 0; y < rect.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          (rect.y + y) * surface->pitch) + rect.x;
        // Alpha is the top byte because both callers pass ARGB8888 surfaces; another format would
        // break this test and the one for empty rows.
        const bool opaque = std::all_of(row, row + rect.w, [](Uint32 pixel) { return (pixel >> 24) == 0xff; });
        if (!opaque) {
            runTop = y + 1;
        } else if (y + 1 - runTop > best.bottom - best.top) {
            best.top = runTop;
            best.bottom = y + 1;
        }
    }
    // A wholly empty rect is counted by emptyTop alone, since the second loop stops once the two
    // counts add up to the height.
    const auto empty = [&](int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          (rect.y + y) * surface->pitch) + rect.x;
        return std::all_of(row, row + rect.w, [](Uint32 pixel) { return (pixel >> 24) == 0; });
    };
    while (best.emptyTop < rect.h && empty(best.emptyTop)) ++best.emptyTop;
    while (best.emptyTop + best.emptyBottom < rect.h && empty(rect.h - 1 - best.emptyBottom)) ++best.emptyBottom;
    return best;
}

// Swaps pixels in place up to the middle, so an odd middle column or row stays put: at width 5,
// columns 0 and 4 change places, then 1 and 3. Going past the middle would swap them back.
void Mirror(SDL_Surface* surface, bool flipX, bool flipY) {
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    auto at = [&](int x, int y) -> Uint32& { return reinterpret_cast<Uint32*>(pixels + y * surface->pitch)[x]; };
    if (flipX) {
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w / 2; ++x) std::swap(at(x, y), at(surface->w - 1 - x, y));
        }
    }
    if (flipY) {
        for (int y = 0; y < surface->h / 2; ++y) {
            for (int x = 0; x < surface->w; ++x) std::swap(at(x, y), at(x, surface->h - 1 - y));
        }
    }
}
}  // namespace

// Mixes in each field that tells two parts apart; the flips share one value from 0 to 3. The
// multiplication comes before the xor, so the same numbers in another order give a different mix.
std::size_t TextureCache::PartHash::operator()(const ScaledPart& p) const {
    std::size_t h = p.texture;
    for (int v : {p.x, p.y, p.width, p.height, p.drawWidth, p.drawHeight, int(p.flipX) | int(p.flipY) << 1}) {
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    }
    return h;
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path dataRoot, Log& log, bool keepPixels)
    : renderer_(renderer), dataRoot_(std::move(dataRoot)), log_(log), keepPixels_(keepPixels) {}

// Destroys the textures through SDL, so the renderer they belong to must still exist here.
TextureCache::~TextureCache() {
    DropScaled();
    for (const Entry& entry : textures_) {
        SDL_DestroyTexture(entry.texture);
        if (entry.pixels) SDL_FreeSurface(entry.pixels);
    }
}

TextureInfo TextureCache::Load(std::string_view dataPath) {
    auto found = byPath_.find(std::string(dataPath));
    if (found != byPath_.end()) return found->second;
    // The entry is made before anything can fail, so a bad path is logged once and later calls get
    // the same empty info without touching the disk again.
    TextureInfo& info = byPath_[std::string(dataPath)];
    if (std::string problem = DataPathProblem(dataPath); !problem.empty()) {
        log_.Error(std::string(dataPath) + ": " + problem + "; the picture is not drawn");
        return info;
    }
    if (std::string outside = OutsideDataRoot(dataRoot_, UnderRoot(dataRoot_, dataPath)); !outside.empty()) {
        log_.Error(std::string(dataPath) + " " + outside + "; the picture is not drawn");
        return info;
    }
    const std::string file = UnderRoot(dataRoot_, dataPath).string();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!surface) {
        log_.Error(std::string(dataPath) + ": the picture cannot be loaded (" + IMG_GetError() + "); it is not drawn");
        return info;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) {
        SDL_FreeSurface(surface);
        log_.Error(std::string(dataPath) + ": no texture for the picture (" + SDL_GetError() + "); it is not drawn");
        return info;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Adopt appends, so the entry is the last one right after it. The size is read here because
    // the surface may be freed below.
    info = {Adopt(texture), surface->w, surface->h};
    Entry& entry = textures_.back();
    if (keepPixels_) {
        entry.pixels = surface;
    } else {
        SDL_FreeSurface(surface);
    }
    return info;
}

// Takes over the texture, which the destructor destroys. The id is the position in the list plus
// one, which leaves 0 to mean no texture.
TextureId TextureCache::Adopt(SDL_Texture* texture, bool filtered) {
    SDL_SetTextureScaleMode(texture, filtered ? ScaleMode(filter_) : SDL_ScaleModeNearest);
    textures_.push_back({texture, filtered, nullptr});
    return static_cast<TextureId>(textures_.size());
}

SDL_Texture* TextureCache::Find(TextureId id) const {
    return id > 0 && id <= textures_.size() ? textures_[id - 1].texture : nullptr;
}

OpaqueRows TextureCache::PartOpaqueRows(const ScaledPart& part) {
    if (part.texture == 0 || part.texture > textures_.size()) return {};
    const Entry& entry = textures_[part.texture - 1];
    if (!entry.pixels) return {};
    // Keyed by the part alone: its draw size and flips do not change which rows are opaque.
    const ScaledPart key{part.texture, part.x, part.y, part.width, part.height, 0, 0, false, false};
    // A part reaching outside the picture keeps the empty result too, so it is drawn wholly
    // blended and not measured again.
    auto [found, added] = partRows_.try_emplace(key);
    if (added) {
        const SDL_Rect from{part.x, part.y, part.width, part.height}, whole{0, 0, entry.pixels->w, entry.pixels->h};
        SDL_Rect inside;
        if (SDL_IntersectRect(&from, &whole, &inside) && SDL_RectEquals(&inside, &from)) {
            found->second = LongestOpaqueRows(entry.pixels, from);
        }
    }
    return found->second;
}

// Null means the caller has to draw the part another way. Failures are not remembered, so the next
// call tries again. The returned texture stays owned by the cache and is good until EndFrame or
// DropScaled frees it.
SDL_Texture* TextureCache::Scaled(const ScaledPart& part, OpaqueRows& rows) {
    if (part.texture == 0 || part.texture > textures_.size()) return nullptr;
    const Entry& entry = textures_[part.texture - 1];
    if (!entry.pixels) return nullptr;
    auto found = scaled_.find(part);
    if (found != scaled_.end()) {
        found->second.used = true;
        rows = found->second.rows;
        return found->second.texture;
    }
    SDL_Texture* texture = MakeScaled(part, entry, rows);
    if (texture) {
        scaled_.emplace(part, Copy{texture, rows, true});
        scaledPixels_ += std::size_t(part.drawWidth) * part.drawHeight;
    }
    return texture;
}

SDL_Texture* TextureCache::MakeScaled(const ScaledPart& part, const Entry& entry, OpaqueRows& rows) {
    SDL_Rect from{part.x, part.y, part.width, part.height};
    SDL_Rect whole{0, 0, entry.pixels->w, entry.pixels->h};
    SDL_Rect inside;
    // The part must lie wholly inside the picture: in one 64 pixels wide, x 60 with width 8 is
    // refused, not clipped, as clipping would change the scale.
    if (!SDL_IntersectRect(&from, &whole, &inside) || !SDL_RectEquals(&inside, &from)) return nullptr;
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, part.drawWidth, part.drawHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return nullptr;
    const int stretched = filter_ == TextureFilter::Nearest ? SDL_SoftStretch(entry.pixels, &from, copy, nullptr)
                                                            : SDL_SoftStretchLinear(entry.pixels, &from, copy, nullptr);
    SDL_Texture* texture = nullptr;
    if (stretched == 0) {
        // Mirroring comes before measuring, because a vertical flip moves the opaque rows.
        Mirror(copy, part.flipX, part.flipY);
        rows = LongestOpaqueRows(copy, SDL_Rect{0, 0, copy->w, copy->h});
        texture = SDL_CreateTextureFromSurface(renderer_, copy);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(copy);
    return texture;
}

void TextureCache::EndFrame() {
    // A large copy (a backdrop) the frame drew at another size belongs to a screen size or zoom no
    // longer shown: it goes at once, so resizing the window does not pile up copies to the budget.
    drawnLarge_.clear();
    // The limit is 1,048,576 pixels: a 1600x900 copy (1,440,000) is listed, a 1280x720 one
    // (921,600) is not and so replaces nothing.
    for (const auto& [part, copy] : scaled_) {
        if (copy.used && std::size_t(part.drawWidth) * part.drawHeight >= kLargeCopyPixels) drawnLarge_.push_back(part);
    }
    const auto superseded = [&](const ScaledPart& part) {
        if (std::size_t(part.drawWidth) * part.drawHeight < kLargeCopyPixels) return false;
        return std::any_of(drawnLarge_.begin(), drawnLarge_.end(), [&](const ScaledPart& drawn) {
            return drawn.texture == part.texture && drawn.x == part.x && drawn.y == part.y &&
                   drawn.width == part.width && drawn.height == part.height;
        });
    };
    // Decided once before the loop, so over the budget every unused copy goes, not just enough of
    // them to get back under it.
    const bool overBudget = scaledPixels_ > kScaledPixelBudget;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.used || !(overBudget || superseded(it->first))) {
            ++it;
            continue;
        }
        scaledPixels_ -= std::size_t(it->first.drawWidth) * it->first.drawHeight;
        SDL_DestroyTexture(it->second.texture);
        it = scaled_.erase(it);
    }
    for (auto& [part, copy] : scaled_) copy.used = false;
}

// Pointers handed out by Scaled are dead after this. The rows in partRows_ stay, since they were
// measured on the unscaled pixels.
void TextureCache::DropScaled() {
    for (auto& [part, copy] : scaled_) SDL_DestroyTexture(copy.texture);
    scaled_.clear();
    scaledPixels_ = 0;
}

void TextureCache::SetFilter(TextureFilter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    // Copies were scaled with the old filter.
    DropScaled();
    // Textures adopted as unfiltered keep nearest scaling whatever the setting.
    for (const Entry& entry : textures_) {
        if (entry.filtered) SDL_SetTextureScaleMode(entry.texture, ScaleMode(filter));
    }
}

}  // namespace ember::detail
