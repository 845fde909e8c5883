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

/// The longest run of rows of a drawn part with no transparent pixel, counted from the part's top
/// row (top == bottom: none): those rows can be copied without blending. And how many rows at its
/// top and bottom are wholly see-through: those need not be copied at all.
struct OpaqueRows {
    int top = 0, bottom = 0;
    int emptyTop = 0, emptyBottom = 0;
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
    /// The opaque rows of `part` of a loaded PNG drawn as it is (its draw size and flips are not
    /// looked at), found at the first call; none when the pixels are not kept.
    OpaqueRows PartOpaqueRows(const ScaledPart& part);
    /// A texture holding `part` already scaled and flipped, made at the first call (with the
    /// current filter); nullptr when the texture's pixels are not kept. `rows` tells which of its
    /// rows have no transparent pixel.
    SDL_Texture* Scaled(const ScaledPart& part, OpaqueRows& rows);
    /// Frees large scaled copies (backdrops) the frame did not draw when it drew the same part at
    /// another size, and any copy not used since the last call once they hold too many pixels.
    void EndFrame();
    /// Sampling of every texture, now and for those loaded later.
    void SetFilter(TextureFilter filter);
    std::size_t Count() const { return textures_.size(); }
    std::size_t ScaledCount() const { return scaled_.size(); }
    /// Pixels held by scaled copies.
    std::size_t ScaledPixels() const { return scaledPixels_; }

private:
    struct Entry {
        SDL_Texture* texture;
        bool filtered;
        SDL_Surface* pixels;  // the picture as loaded, when kept
    };
    struct PartHash {
        std::size_t operator()(const ScaledPart& p) const;
    };
    struct Copy {
        SDL_Texture* texture;
        OpaqueRows rows;
        bool used;
    };

    SDL_Texture* MakeScaled(const ScaledPart& part, const Entry& entry, OpaqueRows& rows);
    void DropScaled();

    SDL_Renderer* renderer_;
    std::filesystem::path dataRoot_;
    Log& log_;
    bool keepPixels_;
    TextureFilter filter_ = TextureFilter::Nearest;
    std::vector<Entry> textures_;  // id - 1
    std::unordered_map<std::string, TextureInfo> byPath_;
    std::unordered_map<ScaledPart, Copy, PartHash> scaled_;
    std::unordered_map<ScaledPart, OpaqueRows, PartHash> partRows_;  // parts drawn as they are
    std::vector<ScaledPart> drawnLarge_;  // EndFrame's, kept for its storage
    std::size_t scaledPixels_ = 0;
};

}  // namespace ember::detail
