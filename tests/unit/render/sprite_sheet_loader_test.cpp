/*
 * Writes small PNG images and JSON sheet descriptions into a temporary data folder, loads them
 * through LoadSpriteSheet, and checks the resulting frames or the error text. Frames can be
 * described in two ways, as a uniform grid cut from the image or as a list of rectangles, and both
 * go through the same result type. A good sheet is checked by frame count, rectangle, pivot and
 * size in units. A bad one is checked by the messages in its errors list. Each test makes its own
 * data folder, so no files carry over between tests.
 */
#include "platform/render/sprite_sheet_loader.hpp"

#include <gtest/gtest.h>

#include "tests/unit/render/render_test_support.hpp"

namespace ember {
namespace {

using test::TempDataRoot;

TEST(SpriteSheetLoader, GridIsCutLeftToRightThenTopToBottom) {
    TempDataRoot data;
    data.WritePng("sprites/hero.png", 64, 32);
    data.Write("sprites/hero.json",
               R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})");
    LoadResult<SpriteSheet> sheet = LoadSpriteSheet(data.Path(), "sprites/hero.json");
    // The asset is dereferenced below, so a failed load has to end the test here. The errors list
    // may be empty, hence the check before its first entry is printed.
    ASSERT_TRUE(sheet.Ok()) << (sheet.errors.empty() ? "" : sheet.errors[0]);
    EXPECT_EQ(sheet.asset->ImageWidth(), 64);
    EXPECT_EQ(sheet.asset->ImageHeight(), 32);
    // Without a frameCount the whole grid is used: 64 / 16 = 4 columns and 32 / 16 = 2 rows give 8
    // frames.
    ASSERT_EQ(sheet.asset->FrameCount(), 8);
    // Indexes start at 0, so Frame(5) is the sixth cell. With 4 columns, 5 is row 1, column 1,
    // which puts its corner at x 16, y 16.
    const Sprite& fifth = *sheet.asset->Frame(5);
    EXPECT_EQ(fifth.Rect(), (PixelRect{16, 16, 16, 16}));
    EXPECT_EQ(fifth.TexturePath(), "sprites/hero.png");
    // A frame is identified by the path of its sheet, "#" and its index, while TexturePath names
    // the shared image.
    EXPECT_EQ(fifth.Path(), "sprites/hero.json#5");
    // The sheet gives no pivot, so this is the default, the centre of the frame.
    EXPECT_EQ(fifth.Pivot(), Vector2(0.5f, 0.5f));
    // Size is in units, not pixels: 16 pixels / 16 pixels per unit = 1.
    EXPECT_EQ(fifth.Size(), Vector2(1, 1));
}

TEST(SpriteSheetLoader, FrameCountAndRectanglesWithTheirOwnPivots) {
    TempDataRoot data;
    data.WritePng("sprites/hero.png", 64, 32);
    // The grid has 2 columns and 2 rows, so a frameCount of 3 leaves the last of its 4 cells out.
    data.Write("sprites/grid.json", R"({"image": "sprites/hero.png", "pixelsPerUnit": 32, "pivot": [0.5, 0],
                                        "frameWidth": 32, "frameHeight": 16, "frameCount": 3})");
    data.Write("sprites/rects.json", R"({"image": "sprites/hero.png", "pixelsPerUnit": 8, "pivot": [0, 0],
        "frames": [{"x": 0, "y": 0, "width": 64, "height": 8}, {"x": 8, "y": 8, "width": 8, "height": 24, "pivot": [0.5, 1]}]})");
    LoadResult<SpriteSheet> grid = LoadSpriteSheet(data.Path(), "sprites/grid.json");
    ASSERT_TRUE(grid.Ok());
    ASSERT_EQ(grid.asset->FrameCount(), 3);
    // With 2 columns, index 2 is the first cell of the second row: x 0, y 16.
    EXPECT_EQ(grid.asset->Frame(2)->Rect(), (PixelRect{0, 16, 32, 16}));
    EXPECT_EQ(grid.asset->Frame(2)->Pivot(), Vector2(0.5f, 0));

    LoadResult<SpriteSheet> rects = LoadSpriteSheet(data.Path(), "sprites/rects.json");
    ASSERT_TRUE(rects.Ok());
    ASSERT_EQ(rects.asset->FrameCount(), 2);
    // At 8 pixels per unit, 64x8 pixels become 8x1 units.
    EXPECT_EQ(rects.asset->Frame(0)->Size(), Vector2(8, 1));
    EXPECT_EQ(rects.asset->Frame(0)->Pivot(), Vector2(0, 0));
    // The rectangle ends at y 8 + 24 = 32, exactly the image height, so touching the edge is still
    // inside.
    EXPECT_EQ(rects.asset->Frame(1)->Rect(), (PixelRect{8, 8, 8, 24}));
    // A pivot on the frame replaces the one of the sheet, which frame 0 above still uses.
    EXPECT_EQ(rects.asset->Frame(1)->Pivot(), Vector2(0.5f, 1));
}

TEST(SpriteSheetLoader, EveryKindOfBadSheetNamesFileAndField) {
    // The expected text is a fragment looked for inside the messages, not a whole message.
    struct Case {
        const char* json;
        const char* expected;
    };
    // The limits depend on the 64x32 hero image: a frameWidth of 65 is one pixel too wide, a
    // frameCount of 9 is one more than its 8 cells, and a frame at x 56 with width 16 ends at 72,
    // past 64. Giving both a grid and a frames list is refused just like giving neither.
    const Case cases[] = {
        {R"([1, 2])", "expected an object"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 16)", "parse error at line 1, column 68"},
        {R"({"pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})", "field \"image\": missing"},
        {R"({"image": "../secret.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})",
         "field \"image\": the path may not have"},
        {R"({"image": "/etc/hero.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})",
         "field \"image\": the path must be relative"},
        {R"({"image": "sprites/none.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})",
         "field \"image\": sprites/none.png cannot be read"},
        {R"({"image": "sprites/text.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})",
         "field \"image\": sprites/text.png is not a PNG image"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 0, "frameWidth": 16, "frameHeight": 16})",
         "field \"pixelsPerUnit\": must be greater than 0"},
        {R"({"image": "sprites/hero.png", "frameWidth": 16, "frameHeight": 16})",
         "field \"pixelsPerUnit\": missing"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": "16", "frameWidth": 16, "frameHeight": 16})",
         "field \"pixelsPerUnit\": expected a number, got \"16\""},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "pivot": [0.5], "frameWidth": 16, "frameHeight": 16})",
         "field \"pivot\": expected [x, y]"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16})", "give either"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16, "frames": []})",
         "give either"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 65, "frameHeight": 16})",
         "field \"frameWidth\": must be 1 to the image width 64"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16.5})",
         "field \"frameHeight\": expected a whole number"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16, "frameCount": 9})",
         "field \"frameCount\": must be 1 to the 8 cells of the grid"},
        {R"({"image": "sprites/big.png", "pixelsPerUnit": 16, "frameWidth": 1, "frameHeight": 1})",
         "the grid cuts more than 4096 frames"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frames": []})",
         "field \"frames\": expected a list"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16,
             "frames": [{"x": 0, "y": 0, "width": 16, "height": 16}, {"x": 56, "y": 0, "width": 16, "height": 16}]})",
         "frames[1]: the rectangle must be non-empty and lie inside the 64x32 image"},
        {R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frames": [{"x": 0, "y": 0, "width": 16}]})",
         "frames[0]: field \"height\": missing"},
        {R"({"image": "sprites/hero.png", "pixelPerUnit": 16, "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})",
         "field \"pixelPerUnit\": unknown field"},
    };
    TempDataRoot data;
    data.WritePng("sprites/hero.png", 64, 32);
    // Cut into 1x1 frames this image has 128 * 64 = 8192 cells, twice the limit of 4096.
    data.WritePng("sprites/big.png", 128, 64);
    // The file exists and has a .png name, so only its contents can show that it is not an image.
    data.Write("sprites/text.png", "not really an image, only a name");
    for (const Case& c : cases) {
        // The same sheet file is overwritten for each case while the images stay, so the JSON is
        // all that changes.
        data.Write("sprites/bad.json", c.json);
        LoadResult<SpriteSheet> sheet = LoadSpriteSheet(data.Path(), "sprites/bad.json");
        EXPECT_FALSE(sheet.Ok()) << c.json;
        bool found = false;
        for (const std::string& error : sheet.errors) {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            // It holds for each message, whereas the expected fragment needs to be in just one of
            // them.
            EXPECT_EQ(error.rfind("sprites/bad.json: ", 0), 0u) << error;
            found = found || error.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.json << "\n  expected: " << c.expected
                           << "\n  got: " << (sheet.errors.empty() ? "(no error)" : sheet.errors[0]);
    }
}

TEST(SpriteSheetLoader, RefusesSheetPathsOutsideTheDataRoot) {
    TempDataRoot data;
    // One path for each refused form: a step to the parent, an absolute path, an empty segment and
    // a backslash.
    for (const char* path : {"../outside.json", "/tmp/outside.json", "sprites//x.json", "sprites\\x.json"}) {
        LoadResult<SpriteSheet> sheet = LoadSpriteSheet(data.Path() / "sprites", path);
        // Exactly one error is wanted, and the ASSERT also keeps errors[0] below from reading an
        // empty list.
        ASSERT_EQ(sheet.errors.size(), 1u) << path;
        EXPECT_EQ(sheet.errors[0].rfind(std::string(path) + ": ", 0), 0u) << sheet.errors[0];
    }
}

}  // namespace
}  // namespace ember
