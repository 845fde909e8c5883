// Screenshots of the widget gallery, taken by the real game binary and read back: each widget,
// sprite, tile and text must show what it is, where it is.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "tests/scenarios/run_game.hpp"

namespace ember::test {
namespace {

using scenario::GameRun;
using scenario::RunGame;
using scenario::ScenarioFolder;

struct Rgb {
    int r, g, b;
};

/// A PNG read back into 0xAARRGGBB pixels.
class Picture {
public:
    explicit Picture(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return;
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
    }
    bool Ok() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + std::size_t(y) * surface_->pitch;
        std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
    }
    /// Pixels within a box (x, y from the top-left; w, h) for which `test` holds.
    template <class Test>
    int Count(int x, int y, int w, int h, Test test) const {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) count += test(At(i, j)) ? 1 : 0;
        }
        return count;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

bool Close(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult ColourAt(const Picture& picture, int x, int y, Rgb expected) {
    Rgb seen = picture.At(x, y);
    if (Close(seen, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << seen.r << "," << seen.g << ","
                                         << seen.b << ", not " << expected.r << "," << expected.g << "," << expected.b;
}

bool Ink(Rgb p) { return p.r > 180 && p.g > 180 && p.b > 180; }

/// One screenshot of the gallery per test suite: the binary runs once.
class GalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new ScenarioFolder();
        run_ = new GameRun(Shoot(*folder_, "gallery.png", {}));
        picture_ = new Picture(folder_->File("gallery.png"));
    }
    static void TearDownTestSuite() {
        delete picture_;
        delete run_;
        delete folder_;
    }
    static GameRun Shoot(const ScenarioFolder& folder, const std::string& file, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--scene", "Gallery", "--frames", "10", "--screenshot",
                                         folder.File(file), "--data-dir", folder.File("store")};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGame(args);
    }
    void SetUp() override {
        ASSERT_EQ(run_->exitCode, 0) << run_->err;
        ASSERT_TRUE(picture_->Ok()) << IMG_GetError();
    }
    const Picture& Shot() const { return *picture_; }

    static ScenarioFolder* folder_;
    static GameRun* run_;
    static Picture* picture_;
};

ScenarioFolder* GalleryTest::folder_ = nullptr;
GameRun* GalleryTest::run_ = nullptr;
Picture* GalleryTest::picture_ = nullptr;

TEST_F(GalleryTest, TheShotHasTheAskedSizeAndNoErrors) {
    EXPECT_EQ(Shot().Width(), 1280);
    EXPECT_EQ(Shot().Height(), 720);
    EXPECT_EQ(run_->err.find("[error]"), std::string::npos) << run_->err;
}

// The canvas is designed for 1280 x 720, so at that size design units are pixels (y down here).
TEST_F(GalleryTest, ImagesShowTheirColourAndTheirFill) {
    const Rgb red{0xd0, 0x3a, 0x3a}, green{0x3a, 0xd0, 0x6a}, blue{0x3a, 0x7a, 0xd0}, yellow{0xe0, 0xc0, 0x20};
    const Rgb background{0x1d, 0x2a, 0x44};
    EXPECT_TRUE(ColourAt(Shot(), 60, 332, red));
    EXPECT_TRUE(ColourAt(Shot(), 25, 297, red));
    EXPECT_TRUE(ColourAt(Shot(), 130, 332, green));       // within the horizontal fill's 60%
    EXPECT_TRUE(ColourAt(Shot(), 185, 332, background));  // beyond it
    EXPECT_TRUE(ColourAt(Shot(), 252, 362, blue));        // the vertical fill's lower 40%
    EXPECT_TRUE(ColourAt(Shot(), 252, 300, background));
    EXPECT_TRUE(ColourAt(Shot(), 372, 304, yellow));      // radial from the top, clockwise: top right in
    EXPECT_TRUE(ColourAt(Shot(), 372, 360, yellow));
    EXPECT_TRUE(ColourAt(Shot(), 314, 304, background));  // the top-left quarter is the last 0.3, out
    EXPECT_TRUE(ColourAt(Shot(), 1000, 450, background));
}

TEST_F(GalleryTest, WidgetsShowTheirParts) {
    const Rgb fill{0xf0, 0x78, 0x2a}, track{0x2a, 0x24, 0x40}, check{0x3a, 0xd0, 0x6a};
    EXPECT_TRUE(ColourAt(Shot(), 100, 144, fill));   // the slider's fill up to 0.6 of 300 pixels
    EXPECT_TRUE(ColourAt(Shot(), 280, 144, track));
    EXPECT_GT(Shot().Count(185, 134, 30, 20, Ink), 80);  // its handle at 200
    EXPECT_GT(Shot().Count(20, 176, 36, 36, [&](Rgb p) { return Close(p, check, 20); }), 30);  // the toggle's mark
    EXPECT_GT(Shot().Count(40, 70, 160, 36, Ink), 60);   // "Button"
    EXPECT_GT(Shot().Count(32, 236, 150, 32, Ink), 40);  // the drop-down's caption, "High"
    EXPECT_GT(Shot().Count(20, 12, 400, 36, [](Rgb p) { return p.r > 200 && p.g > 180 && p.b < 200; }), 200);  // title
}

TEST_F(GalleryTest, TheWorldShowsSpritesTilesAndParticles) {
    auto flame = [](Rgb p) { return p.r > 180 && p.g > 60 && p.b < 120; };
    EXPECT_GT(Shot().Count(120, 470, 110, 106, flame), 400);  // the ember, 1.5 units high at x -6.5
    auto earth = [](Rgb p) { return p.r > p.g && p.g > p.b && p.r > 60 && p.r < 160; };
    EXPECT_GT(Shot().Count(0, 650, 1280, 70, earth), 1280 * 40);  // the tile map's dirt row
    auto water = [](Rgb p) { return p.b > 150 && p.r < 140; };
    EXPECT_GT(Shot().Count(432, 580, 144, 60, water), 144 * 40);  // two water tiles at x -3 to -1
    auto spark = [](Rgb p) { return p.r > 230 && p.g > 140 && p.b < 120; };
    EXPECT_GT(Shot().Count(1060, 520, 100, 60, spark), 10);
}

// Each language's sentence must draw real glyphs: a row of "missing" boxes would repeat one shape.
TEST_F(GalleryTest, EveryLanguageDrawsItsOwnGlyphs) {
    const char* languages[] = {"English", "Spanish", "French", "German", "Italian",
                               "Portuguese", "Russian", "Chinese", "Japanese", "Korean"};
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(languages[row]);
        const int top = 64 + 34 * row, left = 680;
        EXPECT_GT(Shot().Count(left, top, 560, 28, Ink), 150);
        // The narrow cell of the 24-pixel font is 12 pixels wide; wide characters take two.
        std::set<std::string> shapes;
        for (int cell = 0; cell < 560 / 12; ++cell) {
            std::string shape;
            for (int y = top; y < top + 24; ++y) {
                for (int x = left + cell * 12; x < left + cell * 12 + 12; ++x) shape += Ink(Shot().At(x, y)) ? '#' : '.';
            }
            if (shape.find('#') != std::string::npos) shapes.insert(shape);
        }
        EXPECT_GE(shapes.size(), 10u);
    }
}

TEST_F(GalleryTest, ASmallerShotLaysTheWidgetsOutForItsSize) {
    ScenarioFolder folder;
    GameRun run = Shoot(folder, "small.png", {"--size", "640x360"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Picture small(folder.File("small.png"));
    ASSERT_TRUE(small.Ok());
    EXPECT_EQ(small.Width(), 640);
    EXPECT_EQ(small.Height(), 360);
    EXPECT_TRUE(ColourAt(small, 30, 166, {0xd0, 0x3a, 0x3a}));  // the red image, at half scale
    EXPECT_TRUE(ColourAt(small, 500, 225, {0x1d, 0x2a, 0x44}));
}

TEST(ScreenshotTest, AnUnwritableScreenshotIsACommandLineError) {
    ScenarioFolder folder;
    GameRun run = RunGame({"--headless", "--scene", "Gallery", "--frames", "1", "--screenshot",
                           folder.File("no/such/folder/shot.png"), "--data-dir", folder.File("store")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("shot.png"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace ember::test
