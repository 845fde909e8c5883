// The frozen heights (levels 9 to 12): each recorded play-through finishes its level at every
// difficulty with all eleven chests, and what it earned reads the same on the heads-up counter, the
// result dialog and the difficulty screen; each map holds what the rating divides by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenarios/recorded_run.hpp"

namespace ember::scenario::frost {
namespace {

using level1::ActivePlayer;
using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

/// The frozen heights' levels built so far.
const std::vector<int> kLevels = {9, 10, 11, 12};

/// The decks and vines a level's player rides, where the trace finds it while it rides them.
std::vector<std::string> CarriersOf(int level) {
    switch (level) {
        case 9:
        case 12: return {"Level/Traps/MovingPlatform/Deck"};
        case 10:
            return {"Level/Traps/Liana", "Level/Traps/Vanishing_1/Deck", "Level/Traps/Vanishing_2/Deck",
                    "Level/Traps/Vanishing_3/Deck", "Level/Traps/Vanishing_4/Deck", "Level/Traps/Vanishing_5/Deck"};
        default: return {};
    }
}

std::string Text(const Json& report, const std::string& path) {
    const Json label = Fields(FindObject(report, path), "TextLabel");
    return label.is_null() ? "(no label at " + path + ")" : label["text"].get<std::string>();
}

Json Pref(const Json& report, const std::string& key) {
    const Json& prefs = report["prefs"];
    return prefs.contains(key) ? prefs[key]["value"] : Json();
}

struct FullRunCase {
    int level;
    int dificulty;
};

class FrostLevelFullRun : public ::testing::TestWithParam<FullRunCase> {};

TEST_P(FrostLevelFullRun, FinishesWithEveryChestAndTheCountsAgreeOnEveryScreen) {
    const auto [level, dificulty] = GetParam();
    const std::string n = std::to_string(level);
    ScenarioFolder folder;
    const std::string script = RecordedRunUntil("level" + n + "_full_run.txt");
    ASSERT_FALSE(script.empty());
    std::vector<std::string> traced = RiderPaths(CarriersOf(level));
    LevelRun run = PlayLevel(folder, script, LastFrame(script) + 60, {"dificulty=int:" + std::to_string(dificulty)},
                             traced, n + "Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());

    // The end: the dialog up, the game stopped, three stars and the full share stored.
    const Json* dialog = FindObject(run.report, "Level/Progress/EndZone/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((*dialog)["activeInScene"], true);
    EXPECT_EQ(run.report["timeScale"], 0.0);
    EXPECT_EQ(Pref(run.report, "Lv" + n), 3);
    EXPECT_EQ(Pref(run.report, "lvl-" + n + "%"), "100%");
    EXPECT_THAT(run.SoundFrames("level_finish"), ::testing::SizeIs(1));

    // Hit-free, so the same script holds where one hit kills.
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Fields(player, "PLayerRespawn")["respawnCount"], 0);
    ASSERT_FALSE(run.player.empty());
    EXPECT_EQ(run.player.back().health, 3) << "the run takes no hit";

    // The coins counted three ways: the pickup sounds, the counter, the store.
    const int coins = static_cast<int>(run.SoundFrames("coin").size());
    EXPECT_GT(coins, 20);
    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    EXPECT_EQ(counter["totalCoin"], coins);
    EXPECT_EQ(Pref(run.report, "coins" + n), coins);
    EXPECT_EQ(Pref(run.report, "coinsTotal-" + n), coins);

    // The heads-up counter and the result dialog show the same.
    const std::string hud = "Level/Progress/ChestCounter/Bar/";
    const std::string panel = "Level/Progress/EndZone/Dialog/Panel/";
    const std::vector<std::pair<std::string, std::string>> chests = {{"1", "2 / 2"}, {"2", "4 / 4"}, {"3", "5 / 5"}};
    for (const auto& [kind, shown] : chests) {
        EXPECT_EQ(Text(run.report, hud + "Chest" + kind + "/Count"), shown) << "heads-up, chest " << kind;
        EXPECT_EQ(Text(run.report, panel + "Chest" + kind), shown) << "dialog, chest " << kind;
    }
    EXPECT_EQ(Text(run.report, hud + "Coin/Count"), std::to_string(coins));

    // Then the level's difficulty screen reads the stored best back.
    const GameRun screen = RunGame({"--headless", "--scene", "Difficulty", "--frames", "3", "--data-dir",
                                    folder.File("data"), "--pref", "actualLvl=int:" + n, "--report",
                                    folder.File("difficulty.json")});
    ASSERT_EQ(screen.exitCode, 0) << screen.err;
    const Json report = ReadJson(folder.Path() / "difficulty.json");
    const std::string results = "Canvas/Panel/";
    for (const auto& [kind, shown] : chests)
        EXPECT_EQ(Text(report, results + "Chest" + kind + "/Count"), shown) << "difficulty screen, chest " << kind;
    EXPECT_EQ(Text(report, results + "Coins/Count"), std::to_string(coins));
    EXPECT_EQ(Text(report, results + "Percentage/Value"), "100%");
}

std::vector<FullRunCase> EveryLevelAndDificulty() {
    std::vector<FullRunCase> cases;
    for (int level : kLevels)
        for (int dificulty : {1, 2, 3}) cases.push_back({level, dificulty});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FrozenHeights, FrostLevelFullRun, ::testing::ValuesIn(EveryLevelAndDificulty()),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Dificulty" +
                                    std::to_string(info.param.dificulty);
                         });

/// A level's secret and the way a curious player takes it: the recorded run up to a section, then
/// `detour` (frames counted from the start of the run).
struct SecretCase {
    int level;
    const char* section;  ///< the recorded run up to this section, or "" for none of it
    const char* detour;
    int frames;
    bool hiddenChamber;  ///< behind a hidden wall, rather than a star chest set out of the way
};

class FrostLevelSecret : public ::testing::TestWithParam<SecretCase> {};

TEST_P(FrostLevelSecret, IsOffTheRecordedWayAndTheDetourTakesIt) {
    const SecretCase c = GetParam();
    const std::string n = std::to_string(c.level);
    const std::string file = "level" + n + "_full_run.txt";
    const std::string secret = "Level/Pickups/StarChest_1";
    ScenarioFolder folder;
    const std::string whole = RecordedRunUntil(file);
    LevelRun past = PlayLevel(folder, whole, LastFrame(whole) + 60, {"dificulty=int:3"}, {}, n + "Game");
    ASSERT_EQ(past.game.exitCode, 0) << past.game.err;
    ASSERT_NE(FindObject(past.report, secret), nullptr) << "the recorded run took the secret";
    if (c.hiddenChamber) {
        EXPECT_EQ(Fields(FindObject(past.report, "Level/Hidden"), "TileMap")["color"][3], 1.0) << "still hidden";
    }

    const std::string detour = (*c.section ? RecordedRunUntil(file, c.section) : std::string()) + c.detour;
    LevelRun found = PlayLevel(folder, detour, c.frames, {"dificulty=int:3"}, {}, n + "Game");
    ASSERT_EQ(found.game.exitCode, 0) << found.game.err;
    EXPECT_EQ(FindObject(found.report, secret), nullptr) << "the star chest was not reached";
    if (c.hiddenChamber) {
        EXPECT_EQ(Fields(FindObject(found.report, "Level/Hidden"), "TileMap")["color"][3], 0.0) << "the wall faded";
    }
    const Json* player = ActivePlayer(found.report);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Fields(player, "PLayerRespawn")["respawnCount"], 0) << "the detour is survivable";
}

INSTANTIATE_TEST_SUITE_P(
    FrozenHeights, FrostLevelSecret,
    ::testing::Values(
        // Left from the start, into the knoll.
        SecretCase{9, "", "0 axis move -1 0\n", 300, true},
        // Into the wind, staying in it, and an air jump at its top.
        SecretCase{10, "fan", "566 axis move 0 0\n963 axis move 1 0\n975 axis move 0 0\n1030 press jump\n", 1300,
                   false},
        // Down the steps, then back left into the lowest one.
        SecretCase{11, "golem", "2361 axis move -1 0\n2410 axis move 0 0\n", 2660, true},
        // A stop on the middle pillar, a jump and an air jump near its top.
        SecretCase{12, "gorge",
                   "874 axis move 1 0\n921 press jump\n963 press jump\n985 axis move 0 0\n1005 press jump\n"
                   "1021 press jump\n",
                   1140, false}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(FrostLevelMap, TheSecondPageCarriesLevels9To12WithTheirStarsAndItsButtonsOpenThem) {
    // Earned stars on the second page's levels count in the map's total of thirteen levels' three.
    ScenarioFolder folder;
    folder.Write("input.txt", "5 click Canvas/NextPage\n");
    const std::vector<std::string> stars = {"--pref", "Lv9=int:3", "--pref", "Lv10=int:2", "--pref", "Lv11=int:1"};
    std::vector<std::string> args = {"--headless", "--scene", "Selection", "--frames", "30", "--input",
                                     folder.File("input.txt"), "--data-dir", folder.File("data"), "--report",
                                     folder.File("map.json")};
    args.insert(args.end(), stars.begin(), stars.end());
    const GameRun map = RunGame(args);
    ASSERT_EQ(map.exitCode, 0) << map.err;
    const Json report = ReadJson(folder.Path() / "map.json");
    EXPECT_EQ(Text(report, "Canvas/StarTotal/Count"), "6/39");
    for (const int level : kLevels) {
        const int count = std::max(0, 12 - level);
        const std::string medallion = "Canvas/Maps/Map2/" + std::to_string(level);
        const Json* button = FindObject(report, medallion);
        ASSERT_NE(button, nullptr) << "no button for level " << level;
        EXPECT_EQ((*button)["activeInScene"], true) << level;
        for (int star = 0; star < 3; ++star) {
            const std::string sprite =
                Fields(FindObject(report, medallion + "/Star" + std::to_string(star)), "Image")["sprite"];
            EXPECT_EQ(sprite.find("ui_star_lit") != std::string::npos, star < count) << level << " star " << star;
        }
    }

    // Each button takes its level to the difficulty screen.
    for (const int level : kLevels) {
        folder.Write("input.txt", "5 click Canvas/NextPage\n20 click Canvas/Maps/Map2/" + std::to_string(level) + "\n");
        args[4] = "60";
        const GameRun pressed = RunGame(args);
        ASSERT_EQ(pressed.exitCode, 0) << pressed.err;
        const Json after = ReadJson(folder.Path() / "map.json");
        EXPECT_EQ(after["scene"]["name"], "Difficulty") << level;
        EXPECT_EQ(Pref(after, "actualLvl"), level);
    }
}

}  // namespace
}  // namespace ember::scenario::frost
