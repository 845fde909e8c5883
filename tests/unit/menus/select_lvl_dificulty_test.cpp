/*
 * Plays the difficulty screen from stored level data to a finished scene load. Tests write the
 * store first, then build the screen, whose start reads the level and fills the texts. Pressing a
 * difficulty stores it and begins a load from a scene source that spreads the work over several
 * frames, so the loading screen and its bar can be watched frame by frame. The frame counts in the
 * tests depend on that pace: four frames to build and one to switch.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "menus/select_lvl_dificulty.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// A level scene built one object per frame, so its load takes `pieces` frames before it is
/// ready (the host reports 0.9 then) and one more to replace the current scene.
class SlowBuild final : public SceneBuild {
public:
    // The piece count must be above zero, because Step divides by it.
    SlowBuild(World& world, int pieces) : stage_(world), pieces_(pieces) {}
    float Step() override {
        // Builds at most one object a call, so four pieces give Piece0 to Piece3 and return 0.25,
        // 0.5, 0.75 and 1. Once all are built, a further call adds nothing and returns 1 again.
        if (built_ < pieces_) stage_.CreateObject("Piece" + std::to_string(built_++));
        return static_cast<float>(built_) / static_cast<float>(pieces_);
    }
    const std::vector<SceneObject*>& Roots() const override { return stage_.Roots(); }
    const std::vector<std::string>& Errors() const override { return none_; }

private:
    SceneStage stage_;
    int pieces_;
    int built_ = 0;
    // Errors returns a reference, so the empty list has to live as long as the build does.
    std::vector<std::string> none_;
};

class SlowScenes final : public SceneSource {
public:
    // The transparent comparator lets Begin look up a string_view without making a string of it.
    std::map<std::string, int, std::less<>> pieces;
    std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name) override {
        auto it = pieces.find(name);
        // A null build means this source does not have the scene, which is how 98Game comes to be
        // listed yet impossible to load.
        if (it == pieces.end()) return nullptr;
        return std::make_unique<SlowBuild>(world, it->second);
    }
};

/// The difficulty screen with its texts and a hidden loading screen holding the bar. Levels 17
/// and 15 have scenes that take four frames to build; "98Game" is listed but nothing builds it.
class DifficultyScreenTest : public GameWorld {
protected:
    DifficultyScreenTest()
        : GameWorld(kDefaultFrame, {"Start", "Selection", "Gallery", "Difficulty", "98Game", "17Game", "15Game"}) {
        AddScene("Selection", [](SceneStage& stage) { stage.CreateObject("MapRoot"); });
        levels.pieces = {{"17Game", 4}, {"15Game", 4}};
        runtime->Scenes().AddSource(levels);
    }
    /// Builds the screen for the stored level; its start has run.
    void Build() {
        // The store must be filled before this runs, and every field is bound before Live, since
        // the start that follows writes to the labels.
        SceneObject& root = Staged("Screen");
        screen = &root.AddComponent<SelectLVLDificulty>();
        auto text = [&](const char* name) {
            return &Staged(name, {0, 0, 0}, &root).AddComponent<TextLabel>();
        };
        screen->chest1collect = text("Chest1");
        screen->chest2collect = text("Chest2");
        screen->chest3collect = text("Chest3");
        screen->percentageText = text("Percentage");
        screen->coinsText = text("Coins");
        loading = &Staged("Loading", {0, 0, 0}, &root);
        loading->SetActive(false);
        screen->PantallaCarga = loading;
        bar = &Staged("Bar", {0, 0, 0}, loading).AddComponent<Slider>();
        screen->slider = bar;
        // Listening from before the start means that a stray change of the bar would be recorded
        // too, which makes an exact count of values meaningful.
        bar->onChange.Add([this](float value) { barValues.push_back(value); });
        Live();
        Frames(1);
    }
    /// chest1, chest2, chest3, coins, percentage as shown.
    std::vector<std::string> Texts() const {
        return {screen->chest1collect->Text(), screen->chest2collect->Text(), screen->chest3collect->Text(),
                screen->coinsText->Text(), screen->percentageText->Text()};
    }
    Store& Stored() { return runtime->GetStore(); }
    std::string Active() const { return runtime->Scenes().ActiveSceneName(); }

    SlowScenes levels;
    SelectLVLDificulty* screen = nullptr;
    SceneObject* loading = nullptr;
    Slider* bar = nullptr;
    std::vector<float> barValues;
};

// With just the level number stored, the counts, the coins and the percentage all come from the
// screen's fallbacks, while the chest totals 2, 4 and 5 still show.
TEST_F(DifficultyScreenTest, ALevelNeverPlayedShowsNothingEarned) {
    Stored().SetInt(keys::kActualLvl, 17);
    Build();
    EXPECT_EQ(screen->actualLvl, 17);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 / 2", "0 / 4", "0 / 5", "0", "0%"}));
    EXPECT_FALSE(loading->ActiveSelf());
}

TEST_F(DifficultyScreenTest, TheChosenLevelsResultsAreShownAndNoOtherLevels) {
    Stored().SetInt(keys::kActualLvl, 12);
    Stored().SetInt(keys::BestChestKey(1, 12), 2);
    Stored().SetInt(keys::BestChestKey(2, 12), 3);
    Stored().SetInt(keys::BestChestKey(3, 12), 1);
    Stored().SetInt(keys::CoinsTotalKey(12), 145);
    Stored().SetString(keys::LevelPercentKey(12), "54%");
    // Decoys under levels 1 and 2: a screen reading the wrong level would show 9 coins or 100%.
    Stored().SetInt(keys::BestChestKey(1, 1), 1);
    Stored().SetInt(keys::CoinsTotalKey(1), 9);
    Stored().SetString(keys::LevelPercentKey(2), "100%");
    Build();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"2 / 2", "3 / 4", "1 / 5", "145", "54%"}));
}

TEST_F(DifficultyScreenTest, NoStoredLevelReadsAsLevelZero) {
    // The 4 is stored under level 0 and shows up as "4 / 4", so the screen really reads level 0's
    // keys and does not merely show defaults.
    Stored().SetInt(keys::BestChestKey(2, 0), 4);
    Build();
    EXPECT_EQ(screen->actualLvl, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 / 2", "4 / 4", "0 / 5", "0", "0%"}));
}

TEST_F(DifficultyScreenTest, ANegativeStoredLevelReadsAsNeverPlayed) {
    Stored().SetInt(keys::kActualLvl, -4);
    Build();
    // The field keeps the raw -4; it is the results that fall back to those of an unplayed level.
    EXPECT_EQ(screen->actualLvl, -4);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 / 2", "0 / 4", "0 / 5", "0", "0%"}));
}

TEST_F(DifficultyScreenTest, EachDifficultyIsStoredAndTheLevelLoadsBehindTheLoadingScreen) {
    struct Case {
        const char* method;
        int dificulty;
    };
    for (const Case& c : {Case{"Easy", 1}, Case{"Normal", 2}, Case{"Extreme", 3}}) {
        SCOPED_TRACE(c.method);
        Stored().SetInt(keys::kActualLvl, 15);
        Build();
        // The call goes by name, so the name a button is bound to is checked along with the
        // effect. An empty string means the call went through.
        ASSERT_EQ(CallMethodByName(*screen, c.method), "");
        EXPECT_EQ(Stored().GetInt(keys::kDificulty), c.dificulty);
        EXPECT_TRUE(loading->ActiveSelf());
        Frames(1);
        EXPECT_NE(Active(), "15Game") << "the level is built over several frames";
        // With the frame above this makes five: four that build a piece and one that switches the
        // scene.
        Frames(4);
        EXPECT_EQ(Active(), "15Game");
        // Leaves 15Game before the next case; otherwise the check that the level is not yet active
        // would fail at once.
        runtime->Scenes().LoadNow("Selection");
    }
}

// The difficulty buttons write 1, 2 or 3 before loading. Called directly, LoadLevel must leave the
// 2 that is already there.
TEST_F(DifficultyScreenTest, LoadLevelKeepsTheStoredDifficulty) {
    Stored().SetInt(keys::kActualLvl, 17);
    Stored().SetInt(keys::kDificulty, 2);
    Build();
    ASSERT_EQ(CallMethodByName(*screen, "LoadLevel"), "");
    EXPECT_TRUE(loading->ActiveSelf());
    Frames(5);
    EXPECT_EQ(Active(), "17Game");
    EXPECT_EQ(Stored().GetInt(keys::kDificulty), 2);
}

// A build reports up to 0.9 before the switch, so the bar divides by 0.9: 0.225 becomes 0.25 and
// 0.9 becomes a full 1.
TEST_F(DifficultyScreenTest, TheBarReadsTheProgressOverNinetyHundredthsAndIsFullWhenReady) {
    Stored().SetInt(keys::kActualLvl, 17);
    Build();
    screen->Easy();
    // The host's progress goes 0.225, 0.45, 0.675, 0.9 over four frames; then the scene switches.
    Frames(4);
    // An assertion that stops the test, because the loop below indexes four values.
    ASSERT_EQ(barValues.size(), 4u);
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(barValues[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(bar->Value(), 1.0f);
    EXPECT_TRUE(loading->ActiveSelf());
    Frames(1);
    EXPECT_EQ(Active(), "17Game");
}

TEST_F(DifficultyScreenTest, ASecondPressRestartsTheLoadAndTheScreenStaysUp) {
    Stored().SetInt(keys::kActualLvl, 17);
    Build();
    screen->Easy();
    Frames(2);
    // Two of the four pieces are built by now. The new load starts from nothing, so the 1 + 4
    // frames that follow cover a whole build and the switch, and the stored difficulty becomes
    // that of the second press.
    screen->Extreme();
    Frames(1);
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_EQ(Stored().GetInt(keys::kDificulty), 3);
    Frames(4);
    EXPECT_EQ(Active(), "17Game");
}

TEST_F(DifficultyScreenTest, ALevelWithoutAScenePutsTheLoadingScreenAwayAgain) {
    struct Case {
        int level;
        const char* logged;
    };
    // 98Game is listed but nothing builds it; 99Game is not listed at all.
    for (const Case& c :
         {Case{98, "no scene file or built-in scene"}, Case{99, "no scene named \"99Game\""}}) {
        SCOPED_TRACE(c.level);
        Stored().SetInt(keys::kActualLvl, c.level);
        Build();
        screen->Normal();
        // Both failures must be noticed within two frames, or the player would be left behind a
        // loading screen that never ends.
        Frames(2);
        EXPECT_FALSE(loading->ActiveSelf());
        EXPECT_TRUE(Logged(LogLevel::Error, c.logged));
        // The fixture starts with no active scene, so an empty name shows that the failed load
        // changed nothing.
        EXPECT_EQ(Active(), "");
    }
}

TEST_F(DifficultyScreenTest, BackOpensTheLevelMap) {
    Build();
    ASSERT_EQ(CallMethodByName(*screen, "Back"), "");
    // One frame is enough here, as the map is a built-in scene and not one of the slow ones.
    Frames(1);
    EXPECT_EQ(Active(), "Selection");
    // The index check ties the screen's own constant to the scene list, which the name alone would
    // not.
    EXPECT_EQ(runtime->Scenes().ActiveSceneIndex(), SelectLVLDificulty::kLevelMapScene);
}

}  // namespace
}  // namespace ember::test
