/*
 * Follows one level button from locked to open and on to the press that leads to the difficulty
 * screen. A test stores its stars first, then builds a button whose object name is the level, then
 * runs frames: the button starts locked, the first frame opens it if the name is a number, and the
 * second shows the stars. The fixture keeps pointers to the star images, so lit stars are counted
 * by comparing pictures. The press tests look at the stored level, the time scale and the active
 * scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/level_selection.hpp"
#include "platform/render/sprite.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

// Each call makes a new Sprite, so tests compare with the fixture's own lit and unlit rather than
// with a second Picture of the same file.
AssetRef<Sprite> Picture(const std::string& file) {
    return std::make_shared<Sprite>(file, PixelRect{0, 0, 1, 1}, Vector2(0.5f, 0.5f), 16.0f);
}

/// The level map with one level button, named as the level data names it, with a lock picture
/// and three unlit stars; the difficulty screen is scene 3.
class LevelButtonTest : public GameWorld {
protected:
    LevelButtonTest() : GameWorld(kDefaultFrame, {"Start", "Selection", "Gallery", "Difficulty"}) {
        AddScene("Difficulty", [](SceneStage& stage) { stage.CreateObject("DifficultyRoot"); });
    }

    /// Builds the button named `name`; no frame has run yet.
    void Build(const std::string& name) {
        SceneObject& object = Staged(name);
        selection = &object.AddComponent<LevelSelection>();
        selection->starSprite = lit;
        SceneObject& lock = Staged("Lock", {0, 0, 0}, &object);
        lockObject = &lock;
        selection->unlockImage = &lock.AddComponent<Image>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& star = Staged("Star" + std::to_string(i), {0, 0, 0}, &object);
            // Stars begin with the unlit picture, so a lit one later can only have come from the
            // button's starSprite.
            star.AddComponent<Image>().sprite = unlit;
            // The list grows with every Build. A test that builds several buttons clears it first,
            // or the stars of earlier buttons would be counted too.
            starImages.push_back(star.GetComponent<Image>());
            selection->stars.push_back(&star);
        }
        Live();
    }
    Store& Stored() { return runtime->GetStore(); }
    int LitStars() const {
        int count = 0;
        for (const Image* star : starImages) count += star->sprite == lit;
        return count;
    }
    bool StarsShown() const {
        bool all = true;
        for (const Image* star : starImages) all = all && star->GetObject().ActiveSelf();
        return all;
    }
    // Not the opposite of StarsShown: with one star shown and two hidden, both return false.
    bool StarsHidden() const {
        bool none = true;
        for (const Image* star : starImages) none = none && !star->GetObject().ActiveSelf();
        return none;
    }
    // Empty until a scene has been opened, which is how the tests see that a press led nowhere.
    std::string Active() const { return runtime->Scenes().ActiveSceneName(); }

    AssetRef<Sprite> lit = Picture("sprites/ui_star_lit.png");
    AssetRef<Sprite> unlit = Picture("sprites/ui_star_unlit.png");
    LevelSelection* selection = nullptr;
    SceneObject* lockObject = nullptr;
    std::vector<Image*> starImages;
};

TEST_F(LevelButtonTest, ALevelNeverPlayedOpensWithNoEarnedStars) {
    Build("4");
    Frames(2);
    EXPECT_TRUE(selection->unlocked);
    EXPECT_FALSE(lockObject->ActiveSelf());
    EXPECT_TRUE(StarsShown());
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

TEST_F(LevelButtonTest, LockedOnlyInTheFirstFrameThenOpenWithItsStars) {
    Stored().SetInt(keys::LevelStarsKey(6), 2);
    Build("6");
    EXPECT_FALSE(selection->unlocked);
    Frames(1);
    // The first frame draws the lock, then opens the button for the next.
    EXPECT_TRUE(lockObject->ActiveSelf());
    EXPECT_TRUE(StarsHidden());
    EXPECT_EQ(LitStars(), 0);
    EXPECT_TRUE(selection->unlocked);
    Frames(1);
    EXPECT_FALSE(lockObject->ActiveSelf());
    EXPECT_TRUE(StarsShown());
    // Two earned stars: the first two turn, the third keeps the level data's picture.
    EXPECT_EQ(starImages[0]->sprite, lit);
    EXPECT_EQ(starImages[1]->sprite, lit);
    EXPECT_EQ(starImages[2]->sprite, unlit);
}

TEST_F(LevelButtonTest, StoredStarsLightThatManyPicturesAndNoMore) {
    struct Case {
        int stored;
        int lit;
    };
    // The stored number is not trusted to fit the three pictures: 5 lights three, and -2 lights
    // none.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{5, 3}, Case{-2, 0}}) {
        SCOPED_TRACE(c.stored);
        starImages.clear();
        Stored().SetInt(keys::LevelStarsKey(9), c.stored);
        Build("9");
        Frames(2);
        EXPECT_EQ(LitStars(), c.lit);
    }
}

TEST_F(LevelButtonTest, TheStarKeyIsTheButtonsNameUnchanged) {
    // "07" opens as a number but reads "Lv07", not level 7's "Lv7".
    Stored().SetInt(keys::LevelStarsKey(7), 3);
    Stored().SetInt("Lv07", 1);
    Build("07");
    Frames(2);
    EXPECT_TRUE(selection->unlocked);
    // Reading the key by number would find level 7's three stars; a single lit star shows that the
    // name went into the key as written.
    EXPECT_EQ(LitStars(), 1);
}

TEST_F(LevelButtonTest, WhichNamesOpenTheButton) {
    struct Case {
        const char* name;
        bool opens;
    };
    // The whole name has to read as a 32-bit integer, with a minus sign allowed. 2147483647 is the
    // largest that fits and one more is refused, as are a plus sign, a leading space, a decimal
    // point and a trailing letter.
    const Case cases[] = {{"1", true},      {"15", true},         {"-3", true},  {"2147483647", true},
                          {"Bonus", false}, {"1.5", false},       {"3a", false}, {" 3", false},
                          {"+3", false},    {"2147483648", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starImages.clear();
        Build(c.name);
        Frames(2);
        EXPECT_EQ(selection->unlocked, c.opens);
        EXPECT_EQ(lockObject->ActiveSelf(), !c.opens);
        EXPECT_EQ(StarsHidden(), !c.opens);
    }
}

TEST_F(LevelButtonTest, ANameThatIsNoNumberStaysLockedIgnoresPressesAndIsLoggedEachFrame) {
    // Stars stored under this very name must not open the button either.
    Stored().SetInt("LvBonus", 3);
    Build("Bonus");
    Frames(3);
    EXPECT_FALSE(selection->unlocked);
    EXPECT_TRUE(lockObject->ActiveSelf());
    EXPECT_TRUE(StarsHidden());
    EXPECT_EQ(Count(LogLevel::Error), 3);
    EXPECT_TRUE(Logged(LogLevel::Error, "\"Bonus\" is not a level number"));
    // An accepted press sets the time scale to 1, so a scale still at 0 afterwards shows that the
    // press had no effect.
    W().Clock().SetTimeScale(0);
    selection->PressSelection(2);
    Frames(1);
    EXPECT_EQ(Active(), "");
    EXPECT_FALSE(Stored().HasKey(keys::kActualLvl));
    EXPECT_EQ(W().Clock().TimeScale(), 0);
}

TEST_F(LevelButtonTest, APressBeforeTheFirstFrameIsIgnored) {
    Build("2");
    // The name is a valid level, but the button is still locked until a frame has run. The early
    // press is dropped, not kept for later: the frame that follows opens no scene.
    selection->PressSelection(2);
    Frames(1);
    EXPECT_EQ(Active(), "");
    EXPECT_FALSE(Stored().HasKey(keys::kActualLvl));
}

TEST_F(LevelButtonTest, AClickStoresTheLevelItPassesAndOpensTheDifficultyScreenAtNormalSpeed) {
    Build("12");
    SceneObject& widget = Make("ButtonWidget");
    Button& click = widget.AddComponent<Button>();
    // The level number comes from the click list's argument, not from the object's name.
    ASSERT_EQ(click.onClickBindings.Add(*selection, "PressSelection", MethodArg(13)), "");
    // This frame opens the button; without it the click would be ignored, as in the test above.
    Frames(1);
    W().Clock().SetTimeScale(0);
    click.Click();
    // Time scale and level are set within the click itself, while the scene is looked for only
    // after another frame.
    EXPECT_EQ(W().Clock().TimeScale(), 1);
    EXPECT_EQ(Stored().GetInt(keys::kActualLvl, -1), 13);
    Frames(1);
    EXPECT_EQ(Active(), "Difficulty");
    EXPECT_EQ(runtime->Scenes().ActiveSceneIndex(), LevelSelection::kDifficultyScene);
}

}  // namespace
}  // namespace ember::test
