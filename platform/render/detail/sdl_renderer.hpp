#pragma once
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

private:
    void DrawTriangles(const DrawList& list, const DrawCommand& command);
    void DrawQuads(const DrawList& list, const DrawCommand& command);
    bool CopyQuad(const DrawList& list, int first, TextureId texture, SDL_Texture* runTexture);
    bool CopyTurnedQuad(const DrawList& list, int first, TextureId texture, SDL_Texture* runTexture);
    void FlushPending(const DrawList& list, SDL_Texture* texture);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<int> pending_;  // triangles waiting to be drawn between copied rectangles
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
