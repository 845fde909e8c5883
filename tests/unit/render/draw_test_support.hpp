#pragma once
// Fixtures of the drawing tests: a render backend that only takes notes, and a world with the
// display, camera brain and UI services a frame is drawn from.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_brain.hpp"
#include "platform/render/display.hpp"
#include "platform/render/draw_list_builder.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember::test {

/// Hands out a texture id per path (each texture 64 x 64) and one glyph texture, and keeps what
/// it was asked; characters in `missing` come back as the font's missing box.
class NoteBackend final : public RenderBackend {
public:
    static constexpr TextureId kGlyphTexture = 1000;

    Vector2 size{1280, 720};
    std::vector<std::string> paths;  // by id - 1
    std::set<char32_t> missing;
    int lastGlyphPixelSize = 0;
    TextureFilter filter = TextureFilter::Linear;
    int renders = 0;

    Vector2 OutputSize() const override { return size; }
    TextureInfo Texture(std::string_view path) override {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (paths[i] == path) return {static_cast<TextureId>(i + 1), 64, 64};
        }
        paths.emplace_back(path);
        return {static_cast<TextureId>(paths.size()), 64, 64};
    }
    GlyphImage Glyph(char32_t codePoint, int pixelSize) override {
        lastGlyphPixelSize = pixelSize;
        return {kGlyphTexture, {0, 0}, {0.5f, 0.5f}, missing.count(codePoint) > 0};
    }
    void SetTextureFilter(TextureFilter f) override { filter = f; }
    void Render(const DrawList&) override { ++renders; }

    std::string PathOf(TextureId id) const { return id > 0 && id <= paths.size() ? paths[id - 1] : "-"; }
};

/// A still picture of 16 x 16 pixels of `texture`, 16 pixels to the unit.
inline AssetRef<Sprite> Picture(const std::string& texture, Vector2 pivot = {0.5f, 0.5f}, PixelRect rect = {0, 0, 16, 16}) {
    auto sprite = std::make_shared<Sprite>(texture, rect, pivot, 16.0f);
    sprite->SetPath(texture);
    return sprite;
}

/// A world with a 1280 x 720 display, a camera brain and a UiSystem, drawn into a DrawList.
class DrawTest : public ::testing::Test {
protected:
    DrawTest() {
        log.SetEcho(false);
        world.Provide<Display>(display);
        world.Provide<CameraBrain>(brain);
        world.AddSystem(brain);
        world.Provide<UiSystem>(ui);
        world.AddSystem(ui);
        ui.SetScreenSize({1280, 720});
    }
    ~DrawTest() override { world.ClearScene(); }

    /// A camera at (x, y) showing `size` units above and below its centre.
    Camera& MakeCamera(const std::string& name, Vector2 at = {0, 0}, float size = 5) {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(Vector3(at, -10));
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographicSize = size;
        return camera;
    }
    SpriteRenderer& MakeSprite(const std::string& name, const std::string& texture, Vector2 at = {0, 0},
                               SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetPosition(Vector3(at, 0));
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Picture(texture);
        return renderer;
    }
    /// A canvas designed for 1280 x 720 (scale 1: design units are screen pixels).
    Canvas& MakeCanvas() {
        Canvas& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        canvas.designSize = {1280, 720};
        canvas.ApplyScreen(ui.ScreenSize());
        return canvas;
    }
    /// A rectangle on `canvas` with its lower-left corner at `area`'s (screen pixels, y up).
    Rectangle& Place(Canvas& canvas, const std::string& name, RectArea area) {
        SceneObject& object = world.CreateObject(name, &canvas.GetObject());
        Rectangle& rect = object.AddComponent<Rectangle>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeOffset(area.Size());
        rect.SetAnchoredPosition(area.Min());
        return rect;
    }

    const DrawList& Build() {
        builder.Build(world, backend.size, list);
        return list;
    }
    /// The texture paths of the list's triangle runs, in drawing order.
    std::vector<std::string> DrawnTextures() const {
        std::vector<std::string> drawn;
        for (const DrawCommand& command : list.Commands()) {
            if (command.kind == DrawCommand::Kind::Triangles) drawn.push_back(backend.PathOf(command.texture));
        }
        return drawn;
    }
    /// The vertices of the quads of one texture (four per quad, in list order).
    std::vector<DrawVertex> VerticesOf(TextureId texture) const {
        std::vector<DrawVertex> found;
        for (const DrawCommand& command : list.Commands()) {
            if (command.kind != DrawCommand::Kind::Triangles || command.texture != texture) continue;
            for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
                // Indices 0-1-3 1-2-3: corners 0, 1, 2, 3 are at places 0, 1, 4, 2.
                for (int k : {0, 1, 4, 2}) found.push_back(list.Vertices()[list.Indices()[i + k]]);
            }
        }
        return found;
    }

    Log log;
    Display display;
    CameraBrain brain;
    World world{log};
    UiSystem ui{world};
    NoteBackend backend;
    DrawListBuilder builder{backend};
    DrawList list;
};

}  // namespace ember::test
