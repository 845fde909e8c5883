#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/render/screen_overlay.hpp"

namespace ember {

class Component;
class SceneObject;
class Display;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class TileMap;
class TileSet;
class World;

/// What the last built frame held.
struct DrawStats {
    int cameras = 0;
    int sprites = 0;
    int tiles = 0;
    int particles = 0;
    int images = 0;
    int texts = 0;
    int glyphs = 0;
    /// Glyphs no font has: they show the font's "missing" box.
    int missingGlyphs = 0;
};

/// Turns the world into a DrawList: each enabled camera by depth (lowest first; the first fills the
/// picture with its background colour, none at all leaves it black) draws the sprites, tile maps
/// and particles on its culling mask's layers by sorting layer (in the Display's order), then by
/// order within the layer, then in scene order; then the world's ScreenOverlay (the user
/// interface) on top. Textures and glyphs come from the backend. Nothing in the world changes.
class DrawListBuilder final : private OverlayPainter {
public:
    explicit DrawListBuilder(RenderBackend& backend) : backend_(backend) {}

    /// Fills `out` (reset first) for a picture of `pixels`. `followShift` (world units) moves the
    /// view of every camera that follows follow cameras while one is live: how far interpolation
    /// moved the followed target, so the target stays put on screen.
    /// `companion`, when given, is a world of its own whose sprites are drawn among the live
    /// world's through the live world's cameras (the ghost of a best run): it never joins the live
    /// world, so nothing there sees it.
    void Build(const World& world, Vector2 pixels, DrawList& out, Vector2 followShift = {0, 0},
               const World* companion = nullptr);
    const DrawStats& Stats() const { return stats_; }
    /// Texture filtering of the backend: smoothed textures are sampled a quarter pixel inside
    /// each picture's edges, so neighbours in a sheet or tile set do not bleed in.
    void SetFilter(TextureFilter filter) { inset_ = filter == TextureFilter::Linear ? 0.25f : 0.0f; }

private:
    struct Item {
        enum class Kind : std::uint8_t { Sprite, Tiles, Particles };
        int layerRank;
        int order;
        int sceneIndex;
        int objectLayer;
        Kind kind;
        const Component* component;
    };
    /// World to picture pixels (y down) for one camera.
    struct Projection {
        CameraView view;
        Vector2 ToPixels(Vector2 world) const;
    };

    void Collect(const World& world);
    void CollectCompanion(const World& companion);
    void CollectComponent(const SceneObject& object, const Component& component);
    void DrawCamera(const Camera& camera, bool first);
    void DrawSprite(const SpriteRenderer& renderer, const Projection& projection);
    void DrawTileMap(const TileMap& map, const Projection& projection);
    void DrawParticles(const ParticleSystem& system, const Projection& projection);
    void DrawOverlay(const ScreenOverlay& overlay);
    // What the overlay draws with.
    Vector2 ScreenToPicture(Vector2 screen) const override;
    TextureId SpriteTexture(const std::shared_ptr<const Sprite>& sprite, Vector2& uvMin, Vector2& uvMax) override;
    GlyphImage Glyph(char32_t codePoint, int pixelSize) override;
    void AddQuad(TextureId texture, const DrawVertex (&corners)[4]) override;
    void AddTriangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices) override;
    void CountImage() override { ++stats_.images; }
    void CountText() override { ++stats_.texts; }
    void CountGlyph(bool missing) override;
    const TextureInfo& SpriteTexture(const std::shared_ptr<const Sprite>& sprite);
    const TextureInfo& TileSetTexture(const std::shared_ptr<const TileSet>& tileSet);

    RenderBackend& backend_;
    DrawList* out_ = nullptr;
    const Display* display_ = nullptr;
    Vector2 pixels_{1, 1};
    Vector2 uiScale_{1, 1};
    Vector2 followShift_{0, 0};
    float inset_ = 0;
    int sceneIndex_ = 0;
    DrawStats stats_;
    std::vector<const Camera*> cameras_;
    std::vector<Item> items_;
    std::vector<const Item*> visible_;
    std::vector<TextureInfo> setTextures_;
    // Keyed by the asset, which the entry keeps alive so its address is never reused.
    struct CachedTexture {
        std::shared_ptr<const void> asset;
        TextureInfo texture;
    };
    std::unordered_map<const void*, CachedTexture> textures_;
};

}  // namespace ember
