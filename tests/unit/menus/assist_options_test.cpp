/*
 * Checks the assist settings from their menu page through to the store and the game clock. The
 * fixture builds a page with one slider and two toggles; the tests move these controls and read
 * the outcome back through Assists::Read and the world's clock. A last test drives the clock's
 * speed directly, without a page.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menus/assist_options.hpp"
#include "platform/core/game_clock.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "save/assists.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

class AssistOptionsTest : public GameWorld {
protected:
    // May be called again after the scene is cleared: the store is not touched here, so a second
    // page shows what the first one saved.
    AssistOptions& Page() {
        SceneObject& page = Staged("Page");
        AssistOptions& options = page.AddComponent<AssistOptions>();
        Slider& speed = Staged("Speed", &page).AddComponent<Slider>();
        speed.SetMinValue(0.5f);
        options.speedSlider = &speed;
        options.respawnsToggle = &Staged("Respawns", &page).AddComponent<Toggle>();
        options.calmToggle = &Staged("Calm", &page).AddComponent<Toggle>();
        Live();
        Frames();
        return options;
    }
};

TEST_F(AssistOptionsTest, OffByDefaultAndOpeningThePageStoresNothing) {
    AssistOptions& options = Page();
    EXPECT_FLOAT_EQ(options.speedSlider->Value(), 1);
    EXPECT_FALSE(options.respawnsToggle->IsOn());
    EXPECT_FALSE(options.calmToggle->IsOn());
    EXPECT_FALSE(Assists::Read(*store).AnyOn());
    EXPECT_EQ(Assists::Read(*store).NoteId(), "");
    // Reading back defaults cannot tell an unset key from a stored default, so the keys themselves
    // are checked.
    for (std::string_view key : {keys::kAssistSpeed, keys::kAssistRespawns, keys::kAssistCalm}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
}

TEST_F(AssistOptionsTest, ChoicesAreStoredAndTheSpeedSlowsTheGameAtOnce) {
    AssistOptions& options = Page();
    options.speedSlider->SetValue(0.7f);
    options.respawnsToggle->SetIsOn(true);
    options.calmToggle->SetIsOn(true);
    const Assists stored = Assists::Read(*store);
    EXPECT_FLOAT_EQ(stored.gameSpeed, 0.7f);
    EXPECT_TRUE(stored.unlimitedRespawns);
    EXPECT_TRUE(stored.calmScreen);
    EXPECT_EQ(stored.NoteId(), "result.assisted");
    EXPECT_FLOAT_EQ(world.Clock().GameSpeed(), 0.7f);
    Frames(1, 0.125);
    // A frame of 0.125 s at speed 0.7 advances game time by 0.0875 s.
    EXPECT_NEAR(world.Clock().FrameTime(), 0.125 * 0.7, 1e-6);

    // Shown again on the next visit.
    world.ClearScene();
    AssistOptions& again = Page();
    EXPECT_FLOAT_EQ(again.speedSlider->Value(), 0.7f);
    EXPECT_TRUE(again.respawnsToggle->IsOn());
    EXPECT_TRUE(again.calmToggle->IsOn());
}

TEST(GameSpeed, SlowsGameTimeOnTopOfTheTimeScaleAndRefusesNonsense) {
    Log log;
    World world(log);
    GameClock& clock = world.Clock();
    // Zero, negative, above 1 and NaN are each ignored, leaving the speed at 1.
    for (float refused : {0.f, -1.f, 1.5f, std::nanf("")}) {
        clock.SetGameSpeed(refused);
        EXPECT_EQ(clock.GameSpeed(), 1) << refused;
    }
    clock.SetGameSpeed(0.5f);
    clock.SetTimeScale(1);
    world.RunFrame(0.25);
    // Speed and time scale multiply: 0.25 × 0.5 × 1 = 0.125, while the real frame time stays 0.25.
    EXPECT_FLOAT_EQ(clock.FrameTime(), 0.125f);
    EXPECT_FLOAT_EQ(clock.RealFrameTime(), 0.25f);
    clock.SetTimeScale(0);
    world.RunFrame(0.25);
    EXPECT_FLOAT_EQ(clock.FrameTime(), 0);
    EXPECT_EQ(clock.GameSpeed(), 0.5f) << "pausing keeps the chosen speed";
}

}  // namespace
}  // namespace ember::test
