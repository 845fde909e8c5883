// Drawing runs every frame: once the textures and glyphs are known, building a frame's draw list
// must not allocate. Counts global allocations around the draws only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/transform.hpp"
#include "platform/render/draw_pass.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/render/tile_set.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "tests/unit/render/draw_test_support.hpp"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ember::test {
namespace {

class DrawAllocationTest : public DrawTest {};

TEST_F(DrawAllocationTest, ASteadyFrameBuildsWithoutAllocating) {
    MakeCamera("Main Camera");
    for (int i = 0; i < 50; ++i) MakeSprite("Sprite" + std::to_string(i), "sprite" + std::to_string(i % 3), {i * 0.2f - 5, 0});
    TileSetLayout layout{"test", "tiles.png", 64, 64, 16, 16, 0, 0, 4, 16, 0, 0};
    TileMap& map = world.CreateObject("Map").AddComponent<TileMap>();
    map.tileSets = {std::make_shared<TileSet>(layout, std::unordered_map<int, TileInfo>{})};
    map.firstIds = {1};
    map.Resize(20, 10);
    for (int& cell : map.cells) cell = 3;
    ParticleSystem& sparks = world.CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks.burstCount = 20;
    sparks.rateOverTime = 0;
    sparks.Play();
    sparks.Simulate(0.1f, 1, {0, 0});
    Canvas& canvas = MakeCanvas();
    Image& dial = Place(canvas, "Dial", {10, 10, 50, 50}).GetObject().AddComponent<Image>();
    dial.fillMode = FillMode::Radial;
    dial.SetFillFraction(0.6f);
    Place(canvas, "Text", {100, 100, 300, 40}).GetObject().AddComponent<TextLabel>().SetText("Coins 37 残り火");
    world.RunFrame(1.0 / 60);
    DrawPass pass(backend);
    for (int i = 0; i < 2; ++i) pass.Draw(world);  // the first draws meet every texture and glyph

    // The UiSystem's own walk over its canvases is not the drawing's to answer for.
    long long before = allocations.load();
    for (int i = 0; i < 10; ++i) ui.ForEachGraphic([](const Graphic&) {});
    const long long canvasWalk = allocations.load() - before;
    before = allocations.load();
    for (int i = 0; i < 10; ++i) pass.Draw(world);
    EXPECT_EQ(allocations.load() - before, canvasWalk);
    EXPECT_EQ(pass.Stats().sprites, 50);
    EXPECT_GT(pass.Stats().tiles, 0);
    EXPECT_EQ(pass.Stats().particles, 20);
    EXPECT_EQ(pass.Stats().glyphs, 10);
}

}  // namespace
}  // namespace ember::test
