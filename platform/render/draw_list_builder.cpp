/*
 * Turns a world's enabled sprites, tile maps and particle systems into one DrawList of quads in
 * picture pixels. Build first gathers items and cameras into member lists; then each camera
 * filters the items by object layer, sorts them and draws them through its own projection. The
 * screen overlay comes last and calls back into the builder for textures, glyphs and quads. Those
 * steps share the output list, picture size and display that Build sets, so they can add geometry
 * only while Build runs. Textures are remembered by asset address across calls.
 */
#include "platform/render/draw_list_builder.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/affine.hpp"
#include "platform/render/camera_brain.hpp"
#include "platform/render/display.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/tile_map.hpp"

namespace ember {

namespace {

// Samples the whole path from object to pixels into one affine map, so the matrix and projection
// are not run again for each corner. Points are taken at z = 0, and the z of the result is
// dropped.
Affine ObjectToPixels(const Transform& transform, const auto& toPixels) {
    const glm::mat4 toWorld = transform.LocalToWorld();
    return Affine::Sample([&](Vector2 p) { return toPixels(Vector2(toWorld * glm::vec4(p, 0, 1))); });
}

DrawVertex Vertex(Vector2 position, DrawColor color, Vector2 uv) { return {position, color, uv}; }

// UVs of a pixel rectangle of a texture (v down from the top edge), `inset` pixels inside it.
void PixelRectUv(const PixelRect& rect, const TextureInfo& texture, float inset, Vector2& min, Vector2& max) {
    // A texture of size 0 would divide by zero; it counts as one pixel instead.
    const float w = static_cast<float>(std::max(texture.width, 1));
    const float h = static_cast<float>(std::max(texture.height, 1));
    // The inset moves all four edges inwards, away from neighbouring pixels in the texture. For x
    // = 16 and width = 16 in a texture 64 wide, u runs from 0.25 to 0.5 with no inset, and from
    // 16.5/64 to 31.5/64 with an inset of 0.5.
    min = {(static_cast<float>(rect.x) + inset) / w, (static_cast<float>(rect.y) + inset) / h};
    max = {(static_cast<float>(rect.x + rect.width) - inset) / w, (static_cast<float>(rect.y + rect.height) - inset) / h};
}

}  // namespace

// Screen points have y up and the picture has y down: in a view 720 pixels high, screen y 700
// becomes 20.
Vector2 DrawListBuilder::Projection::ToPixels(Vector2 world) const {
    Vector2 screen = view.WorldToScreen(world);
    return {screen.x, view.pixels.y - screen.y};
}

void DrawListBuilder::Build(const World& world, Vector2 pixels, DrawList& out, Vector2 followShift,
                             const World* companion) {
    out.Reset();
    out_ = &out;
    stats_ = {};
    pixels_ = glm::max(pixels, Vector2(1, 1));
    // Must be set before Collect, which asks it for the rank of each sorting layer.
    display_ = world.Find<Display>();
    Collect(world);
    // Runs after Collect and continues its scene numbering, so at equal layer and order the
    // companion's items are drawn over the live world's.
    if (companion) CollectCompanion(*companion);
    // The first camera does the clearing; with none, this black fill gives the overlay a
    // background.
    if (cameras_.empty()) out.AddClear({0, 0, 0, 1});
    const CameraBrain* brain = world.Find<CameraBrain>();
    followShift_ = brain && brain->Active() ? followShift : Vector2(0, 0);
    // Cameras are in rising depth. Only the lowest one clears, so the others draw over what is
    // already there.
    for (std::size_t i = 0; i < cameras_.size(); ++i) DrawCamera(*cameras_[i], i == 0);
    if (const ScreenOverlay* overlay = world.Find<ScreenOverlay>()) DrawOverlay(*overlay);
    out_ = nullptr;
}

void DrawListBuilder::Collect(const World& world) {
    cameras_.clear();
    items_.clear();
    sceneIndex_ = 0;
    // Only `this` is captured, so the visitor fits in the std::function without allocating.
    world.ForEachObject([this](SceneObject& object) {
        if (!object.ActiveInScene()) return false;
        for (const auto& owned : object.Components()) CollectComponent(object, *owned);
        return true;
    });
    // By depth, scene order breaking ties; an insertion sort keeps that order and, unlike
    // std::stable_sort, needs no buffer for the few cameras a scene has.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        // The strict comparison leaves equal depths in scene order: depths 1, 0, 0 become the
        // first 0, the second 0, then 1.
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
}

void DrawListBuilder::CollectCompanion(const World& companion) {
    // Companion cameras are appended behind the sorted live ones, so cutting the list back to this
    // count removes exactly those.
    const std::size_t cameras = cameras_.size();
    companion.ForEachObject([this](SceneObject& object) {
        if (!object.ActiveInScene()) return false;
        for (const auto& owned : object.Components()) CollectComponent(object, *owned);
        return true;
    });
    cameras_.resize(cameras);  // it is seen through the live world's cameras only
}

void DrawListBuilder::CollectComponent(const SceneObject& object, const Component& component) {
    if (!component.Enabled()) return;
    // With no display every layer has rank 0, and sorting order and scene order alone decide.
    auto rank = [this](const std::string& layer) { return display_ ? display_->SortingLayerRank(layer) : 0; };
    // Compares the exact dynamic type: a class derived from one of these would match no branch and
    // not be drawn.
    const std::type_info& type = typeid(component);
    if (type == typeid(SpriteRenderer)) {
        const auto& sprite = static_cast<const SpriteRenderer&>(component);
        // DrawSprite dereferences the sprite without a check and relies on this return.
        if (!sprite.sprite) return;
        items_.push_back({rank(sprite.sortingLayer), sprite.sortingOrder, sceneIndex_++, object.Layer(),
                          Item::Kind::Sprite, &component});
    } else if (type == typeid(TileMap)) {
        const auto& map = static_cast<const TileMap&>(component);
        items_.push_back({rank(map.sortingLayer), map.sortingOrder, sceneIndex_++, object.Layer(), Item::Kind::Tiles,
                          &component});
    } else if (type == typeid(ParticleSystem)) {
        // Particles have no sorting fields of their own: the default layer, order 0.
        items_.push_back({rank("Default"), 0, sceneIndex_++, object.Layer(), Item::Kind::Particles, &component});
    } else if (type == typeid(Camera)) {
        cameras_.push_back(static_cast<const Camera*>(&component));
    }
}

void DrawListBuilder::DrawCamera(const Camera& camera, bool first) {
    ++stats_.cameras;
    if (first) out_->AddClear(camera.backgroundColor);
    Projection projection{camera.View(pixels_)};
    if (camera.followCameras) projection.view.position += followShift_;
    // Holds pointers into items_, so items_ must not grow or be reordered until this camera is
    // done.
    visible_.clear();
    for (const Item& item : items_) {
        if (camera.cullingMask.Contains(item.objectLayer)) visible_.push_back(&item);
    }
    // The scene index differs for each item, so no two compare equal and the order is fixed even
    // though std::sort is not stable. Layer outweighs order: rank 1 with order 5 is drawn before
    // rank 2 with order 0.
    std::sort(visible_.begin(), visible_.end(), [](const Item* a, const Item* b) {
        if (a->layerRank != b->layerRank) return a->layerRank < b->layerRank;
        if (a->order != b->order) return a->order < b->order;
        return a->sceneIndex < b->sceneIndex;
    });
    for (const Item* item : visible_) {
        switch (item->kind) {
            case Item::Kind::Sprite:
                // These casts rely on CollectComponent having set the kind from the component's
                // exact type.
                DrawSprite(static_cast<const SpriteRenderer&>(*item->component), projection);
                break;
            case Item::Kind::Tiles:
                DrawTileMap(static_cast<const TileMap&>(*item->component), projection);
                break;
            case Item::Kind::Particles:
                DrawParticles(static_cast<const ParticleSystem&>(*item->component), projection);
                break;
        }
    }
}

// Asks the backend only the first time an asset is seen. An id of 0 is remembered like any other,
// so it is not asked for again. The sprite must not be null.
const TextureInfo& DrawListBuilder::SpriteTexture(const std::shared_ptr<const Sprite>& sprite) {
    auto [it, added] = textures_.try_emplace(sprite.get());
    if (added) it->second = {sprite, backend_.Texture(sprite->TexturePath())};
    return it->second.texture;
}

const TextureInfo& DrawListBuilder::TileSetTexture(const std::shared_ptr<const TileSet>& tileSet) {
    auto [it, added] = textures_.try_emplace(tileSet.get());
    if (added) it->second = {tileSet, backend_.Texture(tileSet->Layout().imagePath)};
    return it->second.texture;
}

// ---- the world ----

void DrawListBuilder::DrawSprite(const SpriteRenderer& renderer, const Projection& projection) {
    const Sprite& sprite = *renderer.sprite;
    const TextureInfo& texture = SpriteTexture(renderer.sprite);
    if (texture.id == 0) return;
    const Vector2 size = sprite.Size();
    // Puts the pivot at the object's origin: size 2 x 1 with pivot (0.5, 0) spans (-1, 0) to (1,
    // 1).
    const Vector2 low = -sprite.Pivot() * size;
    const Vector2 high = low + size;
    // A flip mirrors about the pivot, the object's origin.
    const Vector2 mirror{renderer.flipX ? -1.0f : 1.0f, renderer.flipY ? -1.0f : 1.0f};
    const Affine map = ObjectToPixels(renderer.GetTransform(), [&](Vector2 w) { return projection.ToPixels(w); });
    // The corners go around the sprite from its low corner, the order AddQuad needs. Mirroring
    // moves the positions while each corner keeps its UV, which is what flips the picture.
    Vector2 corners[4] = {map(Vector2(low.x, low.y) * mirror), map(Vector2(low.x, high.y) * mirror),
                          map(Vector2(high.x, high.y) * mirror), map(Vector2(high.x, low.y) * mirror)};
    // Rotation or a flip can make any corner the outermost, so the box is taken over all four.
    Vector2 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    Vector2 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    if (max.x < 0 || max.y < 0 || min.x > pixels_.x || min.y > pixels_.y) return;
    Vector2 uvMin, uvMax;
    PixelRectUv(sprite.Rect(), texture, inset_, uvMin, uvMax);
    const DrawColor color = ToDrawColor(renderer.color);
    // The sprite's y points up but v points down, so the low corners take the larger v.
    const DrawVertex quad[4] = {Vertex(corners[0], color, {uvMin.x, uvMax.y}), Vertex(corners[1], color, uvMin),
                                Vertex(corners[2], color, {uvMax.x, uvMin.y}), Vertex(corners[3], color, uvMax)};
    out_->AddQuad(texture.id, quad);
    ++stats_.sprites;
}

void DrawListBuilder::DrawTileMap(const TileMap& map, const Projection& projection) {
    // The size check keeps the index y * width + x within cells for every tile visited below.
    if (map.width <= 0 || map.height <= 0 || map.cells.size() != std::size_t(map.width) * map.height) return;
    const glm::mat4 toWorld = map.GetTransform().LocalToWorld();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The cells under the view: its bounding circle's box, brought into the map's own axes.
    const Vector2 half = projection.view.WorldSize() * 0.5f;
    // The circle's radius covers the view however the camera is turned: half sizes 8 and 4.5 give
    // about 9.18.
    const float reach = glm::length(half);
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (Vector2 corner : {Vector2(-reach, -reach), Vector2(reach, -reach), Vector2(-reach, reach), Vector2(reach, reach)}) {
        Vector2 local(toLocal * glm::vec4(projection.view.position + corner, 0, 1));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    const Vector2 cell = map.tileSize;
    if (cell.x == 0 || cell.y == 0) return;
    // Gives the half-open span of cells between two local coordinates, clamped to the map. With
    // step 1 and count 20, -2.5 to 7.2 gives 0 to 8, so cells 0 to 7. A negative step swaps the
    // ends, which min and max put right.
    auto range = [](float a, float b, float step, int count, int& from, int& to) {
        float p = a / step, q = b / step;
        from = std::clamp(static_cast<int>(std::floor(std::min(p, q))), 0, count);
        to = std::clamp(static_cast<int>(std::floor(std::max(p, q))) + 1, 0, count);
    };
    int x0, x1, y0, y1;
    range(low.x, high.x, cell.x, map.width, x0, x1);
    range(low.y, high.y, cell.y, map.height, y0, y1);
    // Takes cell coordinates rather than local units, so whole numbers land on tile corners and
    // neighbouring tiles share the same edge.
    const Affine toPixels = Affine::Sample([&](Vector2 p) {
        return projection.ToPixels(Vector2(toWorld * glm::vec4(p.x * cell.x, p.y * cell.y, 0, 1)));
    });
    const DrawColor color = ToDrawColor(map.color);
    setTextures_.clear();
    // Keeps one entry per tile set, an empty one for a null set, so that indices match
    // map.tileSets.
    for (const AssetRef<TileSet>& set : map.tileSets) setTextures_.push_back(set ? TileSetTexture(set) : TextureInfo{});
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Tile tile = TileMap::Unpack(map.cells[std::size_t(y) * map.width + x]);
            if (tile.id == 0) continue;
            int localId = 0;
            const TileSet* set = map.FindTileSet(tile.id, localId);
            if (!set) continue;
            // Needs FindTileSet to return a pointer held in map.tileSets; its position there
            // selects the texture.
            std::size_t index = 0;
            while (map.tileSets[index].get() != set) ++index;
            const TextureInfo& texture = setTextures_[index];
            if (texture.id == 0) continue;
            Vector2 uvMin, uvMax;
            PixelRectUv(set->TileRect(localId), texture, inset_, uvMin, uvMax);
            // Corners in picture order (x right, y down within the tile): diagonal flip first.
            auto uvAt = [&](float cx, float cy) {
                // Goes from the picture back to the texture, so the flips are undone before the
                // diagonal swap. With flipX and flipDiagonal, the picture's top-left (0, 0)
                // becomes (1, 0), then (0, 1): the tile's bottom-left, a quarter turn clockwise.
                float a = tile.flipX ? 1 - cx : cx, b = tile.flipY ? 1 - cy : cy;
                if (tile.flipDiagonal) std::swap(a, b);
                return Vector2(uvMin.x + a * (uvMax.x - uvMin.x), uvMin.y + b * (uvMax.y - uvMin.y));
            };
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const DrawVertex quad[4] = {Vertex(toPixels({fx, fy}), color, uvAt(0, 1)),
                                        Vertex(toPixels({fx, fy + 1}), color, uvAt(0, 0)),
                                        Vertex(toPixels({fx + 1, fy + 1}), color, uvAt(1, 0)),
                                        Vertex(toPixels({fx + 1, fy}), color, uvAt(1, 1))};
            out_->AddQuad(texture.id, quad);
            ++stats_.tiles;
        }
    }
}

void DrawListBuilder::DrawParticles(const ParticleSystem& system, const Projection& projection) {
    // Particle positions are used as world points; the system's own transform plays no part here.
    const Affine toPixels = Affine::Sample([&](Vector2 w) { return projection.ToPixels(w); });
    for (const Particle& particle : system.Particles()) {
        const Vector2 centre = toPixels(ToVector2(particle.position));
        // Half the particle's size along each world axis, in pixels: at 32 pixels per unit, size
        // 0.5 gives 8. Quads therefore turn with the camera.
        const Vector2 dx = toPixels.x * (particle.size * 0.5f), dy = toPixels.y * (particle.size * 0.5f);
        const DrawColor color = ToDrawColor(particle.color);
        const DrawVertex quad[4] = {Vertex(centre - dx - dy, color, {}), Vertex(centre - dx + dy, color, {}),
                                    Vertex(centre + dx + dy, color, {}), Vertex(centre + dx - dy, color, {})};
        // Texture 0 means vertex colour alone, so the empty UVs do not matter.
        out_->AddQuad(0, quad);
        ++stats_.particles;
    }
}

// ---- the screen overlay ----

void DrawListBuilder::DrawOverlay(const ScreenOverlay& overlay) {
    const Vector2 screen = overlay.ScreenSize();
    // Must be set before the overlay draws, since ScreenToPicture uses it. A screen size of 0
    // falls back to a scale of 1.
    uiScale_ = {screen.x > 0 ? pixels_.x / screen.x : 1.0f, screen.y > 0 ? pixels_.y / screen.y : 1.0f};
    overlay.DrawOverlay(*this);
}

// With a 640 x 360 overlay on a 1280 x 720 picture the scale is 2, and (10, 350) becomes (20, 20).
Vector2 DrawListBuilder::ScreenToPicture(Vector2 screen) const {
    return {screen.x * uiScale_.x, pixels_.y - screen.y * uiScale_.y};
}

TextureId DrawListBuilder::SpriteTexture(const std::shared_ptr<const Sprite>& sprite, Vector2& uvMin,
                                         Vector2& uvMax) {
    // The id can be 0; the UVs are filled in even then, and the caller decides what to draw.
    const TextureInfo& info = SpriteTexture(sprite);
    PixelRectUv(sprite->Rect(), info, inset_, uvMin, uvMax);
    return info.id;
}

GlyphImage DrawListBuilder::Glyph(char32_t codePoint, int pixelSize) {
    return backend_.Glyph(codePoint, pixelSize);
}

// Corners must already be in picture pixels, as ScreenToPicture gives them; nothing is converted,
// culled or counted here.
void DrawListBuilder::AddQuad(TextureId texture, const DrawVertex (&corners)[4]) {
    out_->AddQuad(texture, corners);
}

void DrawListBuilder::AddTriangles(TextureId texture, std::span<const DrawVertex> vertices,
                                   std::span<const int> indices) {
    out_->AddTriangles(texture, vertices, indices);
}

// The overlay reports its glyphs itself, as AddQuad cannot tell them from other quads. A missing
// glyph counts in both totals.
void DrawListBuilder::CountGlyph(bool missing) {
    ++stats_.glyphs;
    stats_.missingGlyphs += missing ? 1 : 0;
}

}  // namespace ember
