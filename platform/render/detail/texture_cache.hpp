#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/render_backend.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ember {
class Log;
}

namespace ember::detail {

/// A part of a texture in whole pixels, and how big and which way round it is drawn.
struct ScaledPart {
    TextureId texture = 0;
    int x = 0, y = 0, width = 0, height = 0;  ///< in the texture
    int drawWidth = 0, drawHeight = 0;        ///< on the picture, > 0
    bool flipX = false, flipY = false;
    friend bool operator==(const ScaledPart&, const ScaledPart&) = default;
};

/// The textures of one SDL renderer: PNGs loaded once per data path (SDL2_image), and textures
/// made by others (the font atlas) under the same ids. Owns them all.
///
/// For a software renderer it also keeps the pixels of loaded PNGs and makes scaled copies of the
/// parts that are drawn larger or smaller: SDL's software blits are many times faster without
/// scaling, and a level draws the same few parts at the same size frame after frame.
class TextureCache final {
public:
    TextureCache(SDL_Renderer* renderer, std::filesystem::path dataRoot, Log& log, bool keepPixels);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The PNG at `dataPath` under the data root, loaded at the first call. A path that leaves the
    /// data root or a file that cannot be loaded gives id 0, with one logged error per path.
    TextureInfo Load(std::string_view dataPath);
    /// Takes ownership of `texture` and gives it an id. Unless `filtered`, it is always sampled
    /// nearest (glyphs, drawn pixel for pixel).
    TextureId Adopt(SDL_Texture* texture, bool filtered = true);
    /// The texture of `id`, or nullptr for 0 and ids it never gave.
    SDL_Texture* Find(TextureId id) const;
    /// Whether every pixel of texture `id` is opaque (known for loaded PNGs only).
    bool Opaque(TextureId id) const;
    /// A texture holding `part` already scaled and flipped, made at the first call (with the
    /// current filter); nullptr when the texture's pixels are not kept. `opaque` tells whether it
    /// has no transparent pixel.
    SDL_Texture* Scaled(const ScaledPart& part, bool& opaque);
    /// Frees scaled copies not used since the last call once they hold too many pixels.
    void EndFrame();
    /// Sampling of every texture, now and for those loaded later.
    void SetFilter(TextureFilter filter);
    std::size_t Count() const { return textures_.size(); }
    std::size_t ScaledCount() const { return scaled_.size(); }

private:
    struct Entry {
        SDL_Texture* texture;
        bool filtered;
        SDL_Surface* pixels;  // the picture as loaded, when kept
        bool opaque;
    };
    struct PartHash {
        std::size_t operator()(const ScaledPart& p) const;
    };
    struct Copy {
        SDL_Texture* texture;
        bool opaque;
        bool used;
    };

    SDL_Texture* MakeScaled(const ScaledPart& part, const Entry& entry, bool& opaque);
    void DropScaled();

    SDL_Renderer* renderer_;
    std::filesystem::path dataRoot_;
    Log& log_;
    bool keepPixels_;
    TextureFilter filter_ = TextureFilter::Nearest;
    std::vector<Entry> textures_;  // id - 1
    std::unordered_map<std::string, TextureInfo> byPath_;
    std::unordered_map<ScaledPart, Copy, PartHash> scaled_;
    std::size_t scaledPixels_ = 0;
};

}  // namespace ember::detail
