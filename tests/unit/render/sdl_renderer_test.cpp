// The SDL backend on an offscreen picture: upright quads are copied as rectangles (scaled copies
// made once), turned ones rotated, the rest filled as triangles; all must land where the draw list
// says, mirrored, tinted and in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>

#include "platform/render/detail/sdl_renderer.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/system/log.hpp"

namespace ember::test {
namespace {

namespace fs = std::filesystem;
using detail::OffscreenPicture;
using detail::SdlRenderBackend;

constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kBlack = 0xff000000, kGreen = 0xff00ff00;

DrawVertex V(float x, float y, float u, float v, DrawColor color = {}) { return {{x, y}, color, {u, v}}; }

/// An upright quad from (x0, y0) to (x1, y1) (y down) showing the texture from u0 to u1.
void AddRect(DrawList& list, TextureId texture, float x0, float y0, float x1, float y1, float u0 = 0, float u1 = 1,
             DrawColor color = {}) {
    const DrawVertex corners[4] = {V(x0, y1, u0, 1, color), V(x0, y0, u0, 0, color), V(x1, y0, u1, 0, color),
                                   V(x1, y1, u1, 1, color)};
    list.AddQuad(texture, corners);
}

/// Like AddRect, showing the texture from v0 at the top edge to v1 at the bottom edge.
void AddRectRows(DrawList& list, TextureId texture, float x0, float y0, float x1, float y1, float v0, float v1,
                 DrawColor color = {}) {
    const DrawVertex corners[4] = {V(x0, y1, 0, v1, color), V(x0, y0, 0, v0, color), V(x1, y0, 1, v0, color),
                                   V(x1, y1, 1, v1, color)};
    list.AddQuad(texture, corners);
}

/// Writes a picture one pixel wide, one row per colour (alpha 0 for a see-through row).
void WriteColumn(const fs::path& file, std::initializer_list<DrawColor> rows, Log& log) {
    OffscreenPicture column(1, static_cast<int>(rows.size()));
    SdlRenderBackend painter(column.Renderer(), file.parent_path(), log);
    DrawList list;
    list.AddClear({0, 0, 0, 0});
    float y = 0;
    for (const DrawColor& row : rows) {
        if (row.a != 0) AddRect(list, 0, 0, y, 1, y + 1, 0, 1, row);
        ++y;
    }
    painter.Render(list);
    std::string error;
    EXPECT_TRUE(column.SavePng(file, error)) << error;
}

class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackendTest() {
        log.SetEcho(false);
        fs::create_directories(root / "sprites");
        // A 2 x 1 picture: a red pixel, then a blue one, drawn by the backend itself.
        OffscreenPicture source(2, 1);
        SdlRenderBackend painter(source.Renderer(), root, log);
        DrawList list;
        AddRect(list, 0, 0, 0, 1, 1, 0, 1, {255, 0, 0, 255});
        AddRect(list, 0, 1, 0, 2, 1, 0, 1, {0, 0, 255, 255});
        painter.Render(list);
        std::string error;
        EXPECT_TRUE(source.SavePng(root / "sprites" / "pair.png", error)) << error;
    }
    ~SdlBackendTest() override { fs::remove_all(root); }

    /// Draws `build`'s list (over black) into a 64 x 64 picture.
    template <class Build>
    void Draw(Build build) {
        DrawList list;
        list.AddClear({0, 0, 0, 1});
        build(list, backend.Texture("sprites/pair.png").id);
        backend.Render(list);
    }

    static fs::path FolderOfThisTest() {
        return fs::temp_directory_path() /
               ("emberline_sdl_backend_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    Log log;
    fs::path root = FolderOfThisTest();
    OffscreenPicture picture{64, 64};
    SdlRenderBackend backend{picture.Renderer(), root, log};
};

TEST_F(SdlBackendTest, TheOffscreenRendererIsSoftwareAndLoadsTexturesOnce) {
    ASSERT_TRUE(picture.Ok());
    EXPECT_TRUE(backend.Software());
    TextureInfo first = backend.Texture("sprites/pair.png");
    EXPECT_NE(first.id, 0u);
    EXPECT_EQ(first.width, 2);
    EXPECT_EQ(backend.Texture("sprites/pair.png").id, first.id);
    EXPECT_EQ(backend.Texture("sprites/none.png").id, 0u);
    EXPECT_EQ(backend.Texture("../outside.png").id, 0u);
}

TEST_F(SdlBackendTest, UprightQuadsScaleMirrorAndTint) {
    struct Case {
        const char* name;
        float u0, u1;
        DrawColor tint;
        std::uint32_t left, right;
    };
    const Case cases[] = {
        {"as it is", 0, 1, {}, kRed, kBlue},
        {"mirrored by the texture", 1, 0, {}, kBlue, kRed},
        {"half of it", 0.5f, 1, {}, kBlue, kBlue},
        {"tinted green", 0, 1, {0, 255, 0, 255}, kBlack, kBlack},
        {"half see-through", 0, 1, {255, 255, 255, 128}, 0xff800000, 0xff000080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw([&](DrawList& list, TextureId pair) { AddRect(list, pair, 0, 0, 32, 32, c.u0, c.u1, c.tint); });
        EXPECT_EQ(picture.Pixel(8, 16), c.left);
        EXPECT_EQ(picture.Pixel(24, 16), c.right);
        EXPECT_EQ(picture.Pixel(40, 16), kBlack);  // nothing beyond the quad
    }
    // The quad drawn with its corners the other way round is the mirror image.
    Draw([](DrawList& list, TextureId pair) { AddRect(list, pair, 32, 0, 0, 32); });
    EXPECT_EQ(picture.Pixel(8, 16), kBlue);
    EXPECT_EQ(picture.Pixel(24, 16), kRed);
}

TEST_F(SdlBackendTest, TurnedQuadsAndFansKeepTheirPlaceAndOrder) {
    // A quarter turn clockwise (y down): the picture's left half ends up on top.
    Draw([](DrawList& list, TextureId pair) {
        const DrawVertex corners[4] = {V(0, 0, 0, 1), V(32, 0, 0, 0), V(32, 32, 1, 0), V(0, 32, 1, 1)};
        list.AddQuad(pair, corners);
    });
    EXPECT_EQ(picture.Pixel(16, 6), kRed);
    EXPECT_EQ(picture.Pixel(16, 26), kBlue);

    // A fan between two plain quads of one colour run: each is drawn, the later over the earlier.
    Draw([](DrawList& list, TextureId) {
        const DrawColor green{0, 255, 0, 255}, red{255, 0, 0, 255};
        AddRect(list, 0, 0, 0, 64, 64, 0, 1, green);
        const DrawVertex fan[4] = {V(32, 32, 0, 0, red), V(32, 0, 0, 0, red), V(64, 0, 0, 0, red), V(64, 32, 0, 0, red)};
        const int triangles[] = {0, 1, 2, 0, 2, 3};
        list.AddTriangles(0, fan, triangles);
        AddRect(list, 0, 40, 8, 56, 24, 0, 1, green);
    });
    EXPECT_EQ(picture.Pixel(10, 10), kGreen);
    EXPECT_EQ(picture.Pixel(60, 4), kRed);
    EXPECT_EQ(picture.Pixel(48, 16), kGreen);  // the last quad over the fan
    EXPECT_EQ(picture.Pixel(36, 60), kGreen);
}

// What a later opaque copy covers is not copied first, nor are a copy's wholly see-through rows;
// where the cover is see-through, tinted or narrower the earlier copy still shows, with its own rows.
TEST_F(SdlBackendTest, CopiesHiddenUnderLaterOpaqueRowsAreCutAway) {
    const DrawColor red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    WriteColumn(root / "sprites" / "stripes.png", {red, green, blue, white}, log);
    // Its top row see-through, the three below opaque: drawn 64 high, rows 16 to 63 cover.
    WriteColumn(root / "sprites" / "cover.png", {{0, 0, 0, 0}, green, green, green}, log);
    struct Case {
        const char* name;
        float v0, v1;  // the cover's rows, top to bottom
        std::uint8_t alpha;
        float coverRight;
        int x, y;
        std::uint32_t seen;
        std::size_t copied;
    };
    const Case cases[] = {
        {"under the cover's opaque rows", 0, 1, 255, 64, 8, 8, kRed, 64 * 16 + 64 * 48},
        {"under a cover upside down, the rows left are the last", 1, 0, 255, 64, 8, 56, 0xffffffff, 64 * 16 + 64 * 48},
        {"under a see-through tint", 0, 1, 200, 64, 8, 8, kRed, 64 * 64 + 64 * 48},
        {"beside a narrower cover", 0, 1, 255, 32, 40, 40, kBlue, 64 * 64 + 32 * 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.AddClear({0, 0, 0, 1});
        AddRect(list, backend.Texture("sprites/stripes.png").id, 0, 0, 64, 64);
        AddRectRows(list, backend.Texture("sprites/cover.png").id, 0, 0, c.coverRight, 64, c.v0, c.v1,
                    {255, 255, 255, c.alpha});
        backend.Render(list);
        EXPECT_EQ(picture.Pixel(c.x, c.y), c.seen);
        EXPECT_EQ(backend.CopiedPixels(), c.copied);
    }
}

// A window resized leaves its backdrop scaled to the old size unused: it goes at once, while
// small copies stay for when they are drawn again.
TEST_F(SdlBackendTest, BackdropsScaledForAnotherSizeAreFreedOnceTheNewSizeIsDrawn) {
    const auto frame = [&](float backdropWidth, float tileWidth) {
        DrawList list;
        const TextureId pair = backend.Texture("sprites/pair.png").id;
        AddRect(list, pair, 0, 0, backdropWidth, 1024);
        AddRect(list, pair, 0, 0, tileWidth, 24);
        backend.Render(list);
    };
    frame(1100, 48);
    EXPECT_EQ(backend.ScaledPixels(), 1100u * 1024 + 48 * 24);
    frame(1200, 36);
    EXPECT_EQ(backend.ScaledPixels(), 1200u * 1024 + 48 * 24 + 36 * 24);
    frame(1200, 48);  // a frame that draws the backdrop at its one size keeps it
    EXPECT_EQ(backend.ScaledPixels(), 1200u * 1024 + 48 * 24 + 36 * 24);
}

TEST_F(SdlBackendTest, SavedPicturesCanBeReadBack) {
    Draw([](DrawList& list, TextureId pair) { AddRect(list, pair, 0, 0, 64, 64); });
    std::string error;
    ASSERT_TRUE(picture.SavePng(root / "shot.png", error)) << error;
    EXPECT_GT(fs::file_size(root / "shot.png"), 50u);
    EXPECT_FALSE(picture.SavePng(root / "no" / "such" / "folder.png", error));
    EXPECT_NE(error.find("folder.png"), std::string::npos);
}

}  // namespace
}  // namespace ember::test
