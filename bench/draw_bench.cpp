// Drawing one busy frame offscreen with the software renderer at 1280 x 720: 1,000 sprites, a tile
// layer of about 2,000 visible tiles and 50 texts, as a level shows them (16-pixel art at 16 pixels
// a unit, the camera at its default size of 15: 24 screen pixels a unit). Goal: under 4 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/detail/sdl_renderer.hpp"
#include "platform/render/display.hpp"
#include "platform/render/draw_list_builder.hpp"
#include "platform/render/draw_pass.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/render/tile_set.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kCameraSize = 15;

/// Writes a width x height PNG of one colour with a darker border, drawn by the renderer itself.
void WritePicture(const fs::path& file, int width, int height, Color colour, Log& log) {
    detail::OffscreenPicture picture(width, height);
    detail::SdlRenderBackend backend(picture.Renderer(), file.parent_path(), log);
    DrawList list;
    list.AddClear({colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, 1});
    const DrawColor c = ToDrawColor(colour);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const DrawVertex quad[4] = {{{1, h - 1}, c, {}}, {{1, 1}, c, {}}, {{w - 1, 1}, c, {}}, {{w - 1, h - 1}, c, {}}};
    list.AddQuad(0, quad);
    backend.Render(list);
    std::string error;
    picture.SavePng(file, error);
}

/// The busy frame's world: its data folder in the temp directory, its camera, sprites, tiles and texts.
class BusyFrame {
public:
    enum Parts { kSprites = 1, kTiles = 2, kTexts = 4, kAll = 7 };

    explicit BusyFrame(int parts = kAll) {
        log.SetEcho(false);
        root = fs::temp_directory_path() / "emberline_draw_bench";
        fs::create_directories(root / "sprites");
        const Color colours[] = {{0.9f, 0.4f, 0.2f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.9f, 0.8f, 0.2f, 1}};
        for (int i = 0; i < 4; ++i) WritePicture(root / "sprites" / ("s" + std::to_string(i) + ".png"), 16, 16, colours[i], log);
        WritePicture(root / "sprites" / "tiles.png", 64, 64, {0.5f, 0.4f, 0.3f, 1}, log);

        world.Provide<Display>(display);
        world.Provide<UiSystem>(ui);
        world.AddSystem(ui);
        world.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = kCameraSize;
        if (parts & kSprites) AddSprites(1000);
        if (parts & kTiles) AddTiles();
        if (parts & kTexts) AddTexts(50);
        world.RunFrame(1.0 / 60);
    }
    ~BusyFrame() {
        world.ClearScene();
        fs::remove_all(root);
    }

    void AddSprites(int count) {
        for (int i = 0; i < count; ++i) {
            auto sprite = std::make_shared<Sprite>("sprites/s" + std::to_string(i % 4) + ".png", PixelRect{0, 0, 16, 16},
                                                   Vector2(0.5f, 0.5f), 16.0f);
            SceneObject& object = world.CreateObject("Sprite" + std::to_string(i));
            // Spread over the view; every twentieth one turned (saws, thrown things), as levels have them.
            object.GetTransform().SetPosition(
                Vector3(std::fmod(i * 2.19f, 52.0f) - 26.0f, std::fmod(i * 1.11f, 28.0f) - 14.0f, 0));
            if (i % 20 == 0) object.GetTransform().SetEulerAngles({0, 0, float(i % 90)});
            SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.sortingOrder = i % 3;
        }
    }
    void AddTiles() {
        TileSetLayout layout{"bench", "sprites/tiles.png", 64, 64, 16, 16, 0, 0, 4, 16, 0, 0};
        auto set = std::make_shared<TileSet>(layout, std::unordered_map<int, TileInfo>{});
        SceneObject& object = world.CreateObject("Tiles");
        object.GetTransform().SetPosition(Vector3(-27, -15.3f, 0));
        TileMap& map = object.AddComponent<TileMap>();
        map.tileSets = {set};
        map.firstIds = {1};
        map.tileSize = {0.9f, 0.9f};
        map.sortingLayer = "Background";
        map.Resize(60, 34);
        for (std::size_t i = 0; i < map.cells.size(); ++i) map.cells[i] = 1 + static_cast<int>(i % 16);
    }
    void AddTexts(int count) {
        Canvas& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        canvas.designSize = {kWidth, kHeight};
        const char* samples[] = {"The ember hero leaps over the lava.", "Герой из уголька прыгает через лаву.",
                                 "余烬英雄跳过了熔岩。", "불씨 영웅이 용암을 뛰어넘는다.", "Score 001250  Coins 37"};
        for (int i = 0; i < count; ++i) {
            SceneObject& object = world.CreateObject("Text" + std::to_string(i), &canvas.GetObject());
            Rectangle& rect = object.AddComponent<Rectangle>();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetPivot({0, 0});
            rect.SetSizeOffset({600, 20});
            rect.SetAnchoredPosition({float(i % 2) * 640, float(i / 2) * 28});
            TextLabel& text = object.AddComponent<TextLabel>();
            text.SetText(samples[i % 5]);
            text.SetFontSize(16);
        }
    }

    Log log;
    fs::path root;
    Display display{{kWidth, kHeight}};
    World world{log};
    UiSystem ui{world};
};

void BM_DrawBusyFrame(benchmark::State& state) {
    BusyFrame frame(static_cast<int>(state.range(1)));
    detail::OffscreenPicture picture(kWidth, kHeight);
    detail::SdlRenderBackend backend(picture.Renderer(), frame.root, frame.log);
    DrawPass pass(backend);
    frame.display.SetQualityLevel(static_cast<int>(state.range(0)));
    pass.Draw(frame.world);  // textures and glyphs are loaded once, before the clock runs
    for (auto _ : state) {
        pass.Draw(frame.world);
        // The software renderer queues its work; the picture is done once it is flushed.
        benchmark::DoNotOptimize(picture.Pixel(0, 0));
    }
    state.counters["sprites"] = pass.Stats().sprites;
    state.counters["tiles"] = pass.Stats().tiles;
    state.counters["glyphs"] = pass.Stats().glyphs;
    state.counters["triangles"] = pass.List().TriangleCount();
}
// Quality 0 samples textures nearest, 5 linear; the second number picks the parts (1 sprites,
// 2 tiles, 4 texts, 7 all), to see what costs what.
BENCHMARK(BM_DrawBusyFrame)
    ->ArgNames({"quality", "parts"})
    ->Args({0, 7})
    ->Args({5, 7})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 4})
    ->Unit(benchmark::kMillisecond);

// Only the draw list, without the backend: what the frame costs before any pixel is touched.
void BM_BuildBusyDrawList(benchmark::State& state) {
    BusyFrame frame;
    detail::OffscreenPicture picture(kWidth, kHeight);
    detail::SdlRenderBackend backend(picture.Renderer(), frame.root, frame.log);
    DrawListBuilder builder(backend);
    DrawList list;
    builder.Build(frame.world, {kWidth, kHeight}, list);
    for (auto _ : state) {
        builder.Build(frame.world, {kWidth, kHeight}, list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
}
BENCHMARK(BM_BuildBusyDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
