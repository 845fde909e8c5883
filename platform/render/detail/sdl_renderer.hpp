#pragma once
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_backend.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ember {
class Log;
}

namespace ember::detail {

class FontCache;
class TextureCache;

/// The RenderBackend on an SDL_Renderer (a window's, or a software one on an offscreen picture):
/// textures from the data folder, glyphs from the game's fonts, triangles by SDL_RenderGeometry.
class SdlRenderBackend final : public RenderBackend {
public:
    /// `renderer` is not owned and must outlive the backend.
    SdlRenderBackend(SDL_Renderer* renderer, const std::filesystem::path& dataRoot, Log& log);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    Vector2 OutputSize() const override;
    TextureInfo Texture(std::string_view dataPath) override;
    GlyphImage Glyph(char32_t codePoint, int pixelSize) override;
    void SetTextureFilter(TextureFilter filter) override;
    void Render(const DrawList& list) override;

    /// Whether the renderer draws in software (offscreen pictures, the window's fallback): then
    /// axis-aligned quads are copied as rectangles, scaled copies made once (see TextureCache).
    bool Software() const { return software_; }

    /// Pixels held by the scaled copies of textures (software only).
    std::size_t ScaledPixels() const;
    /// Pixels the last frame copied as rectangles (software only): less than the draw list's
    /// rectangles hold when opaque copies hid what lay under them.
    std::size_t CopiedPixels() const { return copiedPixels_; }
    /// Of those, the pixels copied with blending (rows with a transparent pixel, or tinted see-through).
    std::size_t BlendedPixels() const { return blendedPixels_; }

private:
    /// One thing the software path draws, planned before anything is drawn.
    struct Step {
        enum class Kind : std::uint8_t { Skip, Clear, Fill, Copy, TurnedCopy, Triangles };
        Kind kind = Kind::Skip;
        SDL_Texture* texture = nullptr;  ///< Copy, TurnedCopy, Triangles
        DrawColor color;                 ///< Fill, Copy, TurnedCopy: tint
        Color clearColor;                ///< Clear
        SDL_Rect source{0, 0, 0, 0};     ///< Copy (as big as target), TurnedCopy
        SDL_Rect target{0, 0, 0, 0};     ///< Fill, Copy (inside the picture)
        /// Copy: its rows with no transparent pixel, from target's top row, copied unblended.
        int opaqueTop = 0, opaqueBottom = 0;
        SDL_FRect turnedTarget{0, 0, 0, 0};  ///< TurnedCopy
        double degrees = 0;                  ///< TurnedCopy
        int flips = 0;                       ///< TurnedCopy
        int firstIndex = 0, indexCount = 0;  ///< Triangles: in pending_
    };
    /// The part of a picture row that opaque copies planned later already cover.
    struct Span {
        int left = 0, right = 0;
    };

    void Clear(const Color& color);
    void DrawTriangles(const DrawList& list, const DrawCommand& command);
    void DrawIndices(const DrawList& list, SDL_Texture* texture, int* indices, int count);
    void PlanSoftware(const DrawList& list);
    void PlanQuads(const DrawList& list, const DrawCommand& command);
    bool PlanQuad(const DrawList& list, int first, TextureId texture, SDL_Texture* runTexture);
    bool PlanTurnedQuad(const DrawList& list, int first, TextureId texture, SDL_Texture* runTexture);
    void HideCovered();
    void RunSteps(const DrawList& list);
    void Copy(const Step& step);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<int> pending_;  // triangles' indices: the accelerated path's run, the software plan's
    std::vector<Step> steps_;
    std::vector<Span> covered_;  // one per picture row
    SDL_Rect screen_{0, 0, 0, 0};
    std::size_t copiedPixels_ = 0;
    std::size_t blendedPixels_ = 0;
};

/// A picture in memory with a software renderer drawing into it: screenshots, tests, benchmarks.
/// Needs no display.
class OffscreenPicture final {
public:
    /// A width x height picture (both clamped to 1..16384); Ok() tells whether it was made.
    OffscreenPicture(int width, int height);
    ~OffscreenPicture();
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    /// Why it could not be made.
    const std::string& Error() const { return error_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    /// Writes the picture as a PNG (whole, or not at all); false with `error` set when it cannot,
    /// and *diskError true when the disk is full or failing.
    bool SavePng(const std::filesystem::path& file, std::string& error, bool* diskError = nullptr) const;
    /// The pixel at (x, y) from the top-left, as 0xAARRGGBB.
    std::uint32_t Pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace ember::detail
