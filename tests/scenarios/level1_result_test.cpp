// Level 1's end zone: the result of the recorded run, worked out here from the chests it opened and
// the coins it took, against what the dialog shows and the store keeps; then a second, poorer run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <sstream>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

constexpr int kFrames = 4800;  // the recorded run enters the end zone at about 4660
constexpr const char* kPanel = "Level/Progress/EndZone/Dialog/Panel";

/// What a run took: the chests of each kind it opened and the coins it picked up.
struct Taken {
    std::array<int, 3> chests{};
    int coins = 0;
    int Chests() const { return chests[0] + chests[1] + chests[2]; }
};

/// Counted from the level as it stands at the end, not from the counter the game keeps: the chests
/// are the objects tagged by kind that were opened, the coins the pickup sounds (each coin is worth
/// one with the starter loadout).
Taken TakenIn(const LevelRun& run) {
    Taken taken;
    for (const Json& object : run.report["objects"]) {
        for (int kind = 1; kind <= 3; ++kind) {
            if (object["tag"] == "Chest" + std::to_string(kind) &&
                Fields(&object, "chest")["itemPicked"] == true)
                ++taken.chests[kind - 1];
        }
    }
    taken.coins = static_cast<int>(run.SoundFrames("coin").size());
    return taken;
}

/// The rating of the result rules: the share of the 11 chests a level holds, its stored text (the
/// nearest whole number, halves to even, and "%") and its stars.
struct Rating {
    double percent;
    std::string stored;
    int stars;
};

Rating RatingOf(int chests) {
    const double percent = chests / 11.0 * 100.0;
    const int whole = static_cast<int>(std::nearbyint(percent));  // the default mode rounds halves to even
    const int stars = percent < 33 ? 0 : percent < 66 ? 1 : percent < 100 ? 2 : 3;
    return {percent, std::to_string(whole) + "%", stars};
}

Json Pref(const LevelRun& run, const char* key) {
    const Json& prefs = run.report["prefs"];
    return prefs.contains(key) ? prefs[key]["value"] : Json();
}

std::string Text(const LevelRun& run, const std::string& path) {
    return Fields(FindObject(run.report, path), "TextLabel")["text"];
}

bool Active(const LevelRun& run, const std::string& path) {
    const Json* object = FindObject(run.report, path);
    return object && (*object)["activeInScene"] == true;
}

/// The dialog shows the run's own chests against the level's, its percentage and its stars.
void ExpectDialogOf(const LevelRun& run, const Taken& taken, const Rating& rating) {
    EXPECT_TRUE(Active(run, "Level/Progress/EndZone/Dialog"));
    EXPECT_EQ(run.report["timeScale"], 0.0) << "the end zone stops the game";
    const std::array<int, 3> inLevel = {2, 4, 5};
    for (int kind = 1; kind <= 3; ++kind) {
        EXPECT_EQ(Text(run, std::string(kPanel) + "/Chest" + std::to_string(kind)),
                  std::to_string(taken.chests[kind - 1]) + " / " + std::to_string(inLevel[kind - 1]));
    }
    EXPECT_EQ(Text(run, std::string(kPanel) + "/Score"),
              std::to_string(static_cast<int>(std::nearbyint(rating.percent))) + " %");
    for (int star = 1; star <= 3; ++star) {
        const bool lit = star <= rating.stars;
        EXPECT_EQ(Active(run, std::string(kPanel) + "/StarLit" + std::to_string(star)), lit) << star;
        EXPECT_EQ(Active(run, std::string(kPanel) + "/StarUnlit" + std::to_string(star)), !lit) << star;
    }
    EXPECT_THAT(run.SoundFrames("level_finish"), ::testing::SizeIs(1));
}

TEST(Level1Result, TheFullRunEndsInTheDialogAndStoresWhatItsChestsAndCoinsEarned) {
    ScenarioFolder folder;
    // Coins kept from other levels: the run's are added to them.
    LevelRun run = PlayLevel(folder, FullRunUntil(), kFrames, {"dificulty=int:2", "coins=int:40"});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Taken taken = TakenIn(run);
    // The recording opens some chests on its way, not all, and takes coins.
    ASSERT_GT(taken.Chests(), 0);
    ASSERT_LT(taken.Chests(), 11);
    ASSERT_GT(taken.coins, 0);
    const Rating rating = RatingOf(taken.Chests());
    ExpectDialogOf(run, taken, rating);

    EXPECT_EQ(Pref(run, "Lv1"), rating.stars);
    EXPECT_EQ(Pref(run, "Chest1-1"), taken.chests[0]);
    EXPECT_EQ(Pref(run, "Chest2-1"), taken.chests[1]);
    EXPECT_EQ(Pref(run, "Chest3-1"), taken.chests[2]);
    EXPECT_EQ(Pref(run, "lvl-1%"), rating.stored);
    EXPECT_EQ(Pref(run, "coins1"), taken.coins) << "the run's coins";
    EXPECT_EQ(Pref(run, "coins"), 40 + taken.coins) << "the balance";
    EXPECT_EQ(Pref(run, "coinsTotal-1"), taken.coins) << "the level's first coins";
    // The heads-up counter counted the same.
    const Json counter =
        Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    EXPECT_EQ(counter["totalCoin"], taken.coins);
    EXPECT_EQ(counter["chest1Count"], taken.chests[0]);
    EXPECT_EQ(counter["chest2Count"], taken.chests[1]);
    EXPECT_EQ(counter["chest3Count"], taken.chests[2]);
}

/// The recorded run without its collect presses in `skipped` sections: those chests stay shut.
std::string FullRunWithoutCollecting(const std::set<std::string>& skipped) {
    std::istringstream lines(FullRunUntil());
    std::string script, section;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("# section ")) section = line.substr(10);
        if (skipped.contains(section) && line.ends_with(" press collect")) continue;
        script += line + "\n";
    }
    return script;
}

TEST(Level1Result, APoorerSecondRunKeepsTheBestResultsOverwritesThePercentageAndAddsItsCoins) {
    ScenarioFolder folder;
    LevelRun first = PlayLevel(folder, FullRunUntil(), kFrames);
    ASSERT_EQ(first.game.exitCode, 0) << first.game.err;
    const Taken best = TakenIn(first);
    ASSERT_GT(best.Chests(), 3);

    // The second run starts from a store holding the first one's results.
    std::vector<std::string> prefs = {"dificulty=int:2"};
    for (const char* key : {"Lv1", "Chest1-1", "Chest2-1", "Chest3-1", "coins", "coinsTotal-1"})
        prefs.push_back(std::string(key) + "=int:" + std::to_string(Pref(first, key).get<int>()));
    prefs.push_back("lvl-1%=string:" + Pref(first, "lvl-1%").get<std::string>());
    // It leaves the last three chests shut: the cliff's wooden, the gate's silver, the finish's gold.
    ScenarioFolder again;
    LevelRun second =
        PlayLevel(again, FullRunWithoutCollecting({"slug4", "archer", "finish"}), kFrames, prefs);
    ASSERT_EQ(second.game.exitCode, 0) << second.game.err;
    EXPECT_THAT(second.Problems(), ::testing::IsEmpty());
    const Taken poorer = TakenIn(second);
    for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(poorer.chests[kind], best.chests[kind] - 1) << kind + 1;
    const Rating rating = RatingOf(poorer.Chests());
    ASSERT_LT(rating.stars, RatingOf(best.Chests()).stars) << "the second run must earn fewer stars";
    ExpectDialogOf(second, poorer, rating);

    EXPECT_EQ(Pref(second, "Lv1"), Pref(first, "Lv1")) << "the stored stars never go down";
    EXPECT_EQ(Pref(second, "Chest1-1"), best.chests[0]);
    EXPECT_EQ(Pref(second, "Chest2-1"), best.chests[1]);
    EXPECT_EQ(Pref(second, "Chest3-1"), best.chests[2]);
    EXPECT_EQ(Pref(second, "lvl-1%"), rating.stored) << "the last run's percentage";
    EXPECT_EQ(Pref(second, "coins1"), poorer.coins);
    EXPECT_EQ(Pref(second, "coins"), best.coins + poorer.coins);
    EXPECT_EQ(Pref(second, "coinsTotal-1"), best.coins + poorer.coins);
}

}  // namespace
}  // namespace ember::scenario::level1
