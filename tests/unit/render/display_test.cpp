// The display settings: modes and resolution without a window, and what the quality levels change.
#include <gtest/gtest.h>

#include "platform/render/display.hpp"
#include "platform/render/draw_pass.hpp"
#include "platform/render/particle_simulation.hpp"
#include "tests/unit/render/draw_test_support.hpp"

namespace ember::test {
namespace {

// Checks that the resolution reported and the size drawn are separate values without a window:
// SetResolution() changes the first and leaves the second as constructed.
TEST(DisplayTest, WithoutAWindowTheModesAreThePictureSize) {
    Display display({640, 360});
    EXPECT_EQ(display.Modes(), (std::vector<DisplayMode>{{640, 360, 60}}));
    EXPECT_EQ(display.CurrentResolution(), (DisplayMode{640, 360, 60}));
    EXPECT_EQ(display.DrawableSize(), Vector2(640, 360));
    display.SetResolution(1920, 1080, true);
    EXPECT_EQ(display.CurrentResolution(), (DisplayMode{1920, 1080, 60}));
    EXPECT_TRUE(display.FullScreen());
    // The picture keeps its size: headless screenshots are what --size asks.
    EXPECT_EQ(display.DrawableSize(), Vector2(640, 360));
    // A width of 0 drops the whole call, including its full-screen argument, so the display stays
    // full screen.
    display.SetResolution(0, 1080, false);  // refused
    EXPECT_TRUE(display.FullScreen());
    display.SetFullScreen(false);
    EXPECT_FALSE(display.FullScreen());
    display.SetTargetFrameRate(75);
    EXPECT_EQ(display.TargetFrameRate(), 75);
}

TEST(DisplayTest, QualityLevelsAreNamedAndChangeParticlesAndFiltering) {
    struct Level {
        int index;
        const char* name;
        float particles;
        TextureFilter filter;
    };
    const Level levels[] = {
        {0, "Very Low", 0.25f, TextureFilter::Nearest}, {1, "Low", 0.5f, TextureFilter::Nearest},
        {2, "Medium", 0.75f, TextureFilter::Nearest},   {3, "High", 1.0f, TextureFilter::Nearest},
        {4, "Very High", 1.5f, TextureFilter::Linear},  {5, "Ultra", 2.0f, TextureFilter::Linear},
    };
    Display display;
    ParticleSimulation particles;
    EXPECT_EQ(display.QualityLevel(), 3);
    // The level is set before the particles are joined, so SetParticles() itself has to pass the
    // scale on. The loop below covers the other order, a level changed after joining.
    display.SetQualityLevel(0);
    display.SetParticles(&particles);
    EXPECT_FLOAT_EQ(particles.MaxParticlesScale(), 0.25f);  // applied when joined
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        display.SetQualityLevel(level.index);
        EXPECT_EQ(Display::QualityName(level.index), level.name);
        EXPECT_FLOAT_EQ(particles.MaxParticlesScale(), level.particles);
        EXPECT_EQ(display.Filter(), level.filter);
    }
    // Levels out of range are clamped to the nearest end and not refused: 17 becomes 5 and -2
    // becomes 0.
    display.SetQualityLevel(17);
    EXPECT_EQ(display.QualityLevel(), 5);
    display.SetQualityLevel(-2);
    EXPECT_EQ(display.QualityLevel(), 0);
}

class QualityDrawTest : public DrawTest {};

// Linear filtering blends neighbouring texels, so sampling right at a picture's edge would mix in
// whatever lies next to it in the texture. Nearest filtering has no such need and keeps the exact
// edge.
TEST_F(QualityDrawTest, SmoothedTexturesAreSampledInsideTheirPicture) {
    MakeCamera("Main Camera");
    MakeSprite("hero", "hero");
    DrawPass pass(backend);
    pass.Draw(world);
    EXPECT_EQ(backend.filter, TextureFilter::Nearest);
    EXPECT_FLOAT_EQ(pass.List().Vertices()[1].uv.x, 0);  // the top-left corner
    // The same DrawPass is used again, so a level changed between frames must take effect without
    // building a new one.
    display.SetQualityLevel(5);
    pass.Draw(world);
    EXPECT_EQ(backend.filter, TextureFilter::Linear);
    // A quarter of a pixel of the 64-pixel texture in from each edge.
    EXPECT_FLOAT_EQ(pass.List().Vertices()[1].uv.x, 0.25f / 64);
    // The picture is 16 pixels wide, so its right edge moves in from 16 to 15.75.
    EXPECT_FLOAT_EQ(pass.List().Vertices()[2].uv.x, 15.75f / 64);
}

}  // namespace
}  // namespace ember::test
