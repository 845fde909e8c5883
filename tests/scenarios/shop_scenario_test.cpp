// The shop through the real binary: what a purchase takes and gives, that the next level plays
// with what was equipped, and the menu music that plays on from the main menu into the shop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::shop {
namespace {

using level1::ActivePlayer;
using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

// Looks the key up first, because a setting with no entry in the report must not be read as a
// number. The default of -1 differs from every value these tests expect, so a missing key can't
// pass for a stored one.
int Pref(const Json& report, const std::string& key, int absent = -1) {
    const Json& prefs = report["prefs"];
    return prefs.contains(key) ? prefs[key]["value"].get<int>() : absent;
}

// Each Action click meets a price above the balance: 499 is one coin short of the two 500 items
// and 101 short of the skin. The weapons page is opened from the skins page and the bonuses page
// from the weapons page, so the script's order matters.
TEST(ShopScenario, BuyingWithTooFewCoinsChangesNothing) {
    ScenarioFolder folder;
    // Skin 1 costs 600, weapon 1 500, bonus 1 500; the player has 499.
    const std::string script =
        "5 click Canvas/Skins/Next\n8 click Canvas/Skins/Action\n9 key Return tap\n"
        "12 click Canvas/Skins/Weapons\n15 click Canvas/Weapons/Thumbs/Thumb1\n18 click "
        "Canvas/Weapons/Action\n"
        "21 click Canvas/Weapons/Bonuses\n24 click Canvas/Bonuses/Next\n27 click Canvas/Bonuses/Action\n";
    // The last click comes at frame 27; running to 32 gives it a few frames to take effect before
    // the report is judged.
    LevelRun run = PlayLevel(folder, script, 32, {"coins=int:499"}, {}, "Shop");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_EQ(run.report["scene"]["name"], "Shop");
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    EXPECT_EQ(Pref(run.report, "coins"), 499);
    // Here an absent key counts as not owned, hence the 0; only a stored nonzero value fails.
    for (const char* key : {"ownSkin1", "ownWeapon1", "ownBonus1"})
        EXPECT_EQ(Pref(run.report, key, 0), 0) << key;
    // The single Next click did move the page on to bonus 1, so the untouched balance doesn't come
    // from clicks that missed.
    EXPECT_EQ(Pref(run.report, "selectedBonus"), 1);
    const Json caption = Fields(FindObject(run.report, "Canvas/Bonuses/Action/Label"), "TextLabel");
    EXPECT_EQ(caption["text"], "BUY");
    EXPECT_EQ(Fields(FindObject(run.report, "Canvas/Bonuses/Action"), "Button")["interactive"], false);
    EXPECT_EQ(Fields(FindObject(run.report, "Canvas/Bonuses/Balance/Count"), "TextLabel")["text"], "499");
}

TEST(ShopScenario, APurchaseTakesThePriceOnceAndTheNextLevelPlaysWithWhatIsEquipped) {
    ScenarioFolder folder;
    // Skin 2 (800), weapon 3 (900) and bonus 2 (700), each bought and equipped; the action button
    // pressed once more after equipping does nothing.
    const std::string script =
        "5 click Canvas/Skins/Thumbs/Thumb2\n8 click Canvas/Skins/Action\n11 click Canvas/Skins/Action\n"
        "14 click Canvas/Skins/Action\n"
        "17 click Canvas/Skins/Weapons\n20 click Canvas/Weapons/Thumbs/Thumb3\n23 click "
        "Canvas/Weapons/Action\n"
        "26 click Canvas/Weapons/Action\n"
        "29 click Canvas/Weapons/Bonuses\n32 click Canvas/Bonuses/Next\n33 click Canvas/Bonuses/Next\n"
        "36 click Canvas/Bonuses/Action\n39 click Canvas/Bonuses/Action\n"
        "42 click Canvas/Bonuses/Back\n";
    // 3000 coins cover the 2400 that the three items cost together. Each item gets one click to
    // buy and a second to equip; the skin's third, at frame 14, must neither charge again nor undo
    // the choice.
    LevelRun shop = PlayLevel(folder, script, 46, {"coins=int:3000"}, {}, "Shop");
    ASSERT_EQ(shop.game.exitCode, 0) << shop.game.err;
    EXPECT_THAT(shop.Problems(), ::testing::IsEmpty());
    EXPECT_EQ(shop.report["scene"]["name"], "Selection") << "Back leads to the level map";
    EXPECT_EQ(Pref(shop.report, "coins"), 3000 - 800 - 900 - 700);
    EXPECT_EQ(Pref(shop.report, "ownSkin2"), 1);
    EXPECT_EQ(Pref(shop.report, "ownWeapon3"), 1);
    EXPECT_EQ(Pref(shop.report, "ownBonus2"), 1);
    EXPECT_EQ(Pref(shop.report, "equipedSkin"), 2);
    EXPECT_EQ(Pref(shop.report, "equipedWeapon"), 3);
    EXPECT_EQ(Pref(shop.report, "equipedBonus"), 2);

    // The same data folder: the next level started.
    LevelRun level = PlayLevel(folder, "", 2, {"dificulty=int:2"});
    ASSERT_EQ(level.game.exitCode, 0) << level.game.err;
    EXPECT_EQ(Pref(level.report, "coins"), 600) << "the price was taken once";
    // The expected values are written as sums to keep each addition visible: health 3 + 1 = 4,
    // fireball speed 10 + 5 + 5 = 20, jump 18 + 3 = 21. Speed and damage have no added term.
    const Json tuning = Fields(FindObject(level.report, level1::kTuning), "varValues");
    EXPECT_EQ(tuning["healthPlayer"], 3 + 1);
    EXPECT_EQ(tuning["fireballSpeed"], 10 + 5 + 5);
    EXPECT_FLOAT_EQ(tuning["playerSpeed"].get<float>(), 15);
    EXPECT_EQ(tuning["playerJump"], 18 + 3);
    EXPECT_FLOAT_EQ(tuning["coinReward"].get<float>(), 0.5f + 0.5f);
    EXPECT_FLOAT_EQ(tuning["damagePlayer"].get<float>(), 1);
    const Json* player = ActivePlayer(level.report);
    ASSERT_NE(player, nullptr);
    // The equipped numbers select objects by name: skin 2 makes Player_2 the active player, and
    // weapon 3 makes the attack below use Weapon_3 under that same player.
    EXPECT_EQ((*player)["path"], "Level/Actors/Players/Player_2/Player");
    // Only the start of the sprite's name is compared, so whatever follows the sheet is left open.
    EXPECT_THAT(Fields(player, "SpriteRenderer")["sprite"].get<std::string>(),
                ::testing::StartsWith("sprites/player_2.sheet.json"))
        << "the skin's look";
    // The 4 is the tuning's 3 + 1 from above, now found on the player's own component.
    EXPECT_EQ(Fields(player, "Health")["startingHealth"], 4);
    EXPECT_EQ(Fields(player, "PlayerAttack")["test"], "Level/Actors/Players/Player_2/Fireballs/Weapon_3");
}

// Opening is tested once, then each way back gets a fresh folder and its own run. Those runs
// switch to the weapons page at frame 3 before going back at frame 6, so the return is tried from
// a page other than the one the shop opens on, and the Back button clicked is that page's own.
TEST(ShopScenario, TheMapsShopButtonOpensItAndEscapeEastOrBackReturn) {
    ScenarioFolder folder;
    LevelRun open = PlayLevel(folder, "5 click Canvas/Maps/Map1/Shop\n", 10, {}, {}, "Selection");
    ASSERT_EQ(open.game.exitCode, 0) << open.game.err;
    EXPECT_EQ(open.report["scene"]["name"], "Shop");
    for (const char* back : {"key Escape tap", "gamepad 0 button b down", "click Canvas/Weapons/Back"}) {
        SCOPED_TRACE(back);
        ScenarioFolder again;
        LevelRun run = PlayLevel(again, "3 click Canvas/Skins/Weapons\n6 " + std::string(back) + "\n", 10, {},
                                 {}, "Shop");
        ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
        EXPECT_EQ(run.report["scene"]["name"], "Selection");
    }
}

// Walks the per-frame trace, counting the frames that hold the music object and collecting the
// distinct clips it had. The count is reset first, so the caller's old value doesn't matter. Both
// callers name MenuMusic in the list they pass to PlayLevel just before the scene.
std::set<std::string> MusicFrames(const LevelRun& run, int& framesWithMusic) {
    std::set<std::string> tracks;
    framesWithMusic = 0;
    for (const Json& line : run.trace) {
        const Json* music = FindObject(line, "MenuMusic");
        if (!music) continue;
        ++framesWithMusic;
        tracks.insert(Fields(music, "AudioSource")["clip"].get<std::string>());
    }
    return tracks;
}

TEST(ShopScenario, TheMenuMusicPlaysOnFromTheMainMenuIntoTheShopAndStopsInALevel) {
    ScenarioFolder folder;
    LevelRun menus = PlayLevel(folder, "5 click Canvas/Main/Start\n15 click Canvas/Maps/Map1/Shop\n", 30, {},
                               {"MenuMusic"}, "Start");
    ASSERT_EQ(menus.game.exitCode, 0) << menus.game.err;
    EXPECT_EQ(menus.report["scene"]["name"], "Shop");
    int frames = 0;
    const std::set<std::string> tracks = MusicFrames(menus, frames);
    // The run lasts 30 frames, so a count of 30 leaves no gap at the scene changes that the clicks
    // at frames 5 and 15 set off.
    EXPECT_EQ(frames, 30) << "one music object in every frame of Start, Selection and the shop";
    EXPECT_EQ(tracks.size(), 1u);
    int plays = 0;
    // Counts how often the object started a sound. Restarting the same clip would still leave one
    // track in the set above, but would raise this count to 2.
    for (const Json& sound : menus.report["sounds"]) plays += sound["source"] == "MenuMusic";
    EXPECT_EQ(plays, 1) << "the track never started over";
    const Json* music = FindObject(menus.report, "MenuMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ((*music)["tag"], "GameMusic");

    ScenarioFolder level;
    LevelRun played = PlayLevel(level, "5 click Canvas/Maps/Map1/Level1\n12 click Canvas/Panel/Easy\n", 120,
                                {}, {"MenuMusic"}, "Selection");
    ASSERT_EQ(played.game.exitCode, 0) << played.game.err;
    EXPECT_EQ(played.report["scene"]["name"], "1Game");
    // The object itself must be gone by the last frame, not merely silent.
    EXPECT_EQ(FindObject(played.report, "MenuMusic"), nullptr);
    int seen = 0;
    MusicFrames(played, seen);
    // The click on Easy comes at frame 12, so more than 12 frames with music means it was still
    // there up to that choice. The returned tracks are ignored; only the count matters here.
    EXPECT_GT(seen, 12) << "it played on the map and the difficulty screen";
}

}  // namespace
}  // namespace ember::scenario::shop
