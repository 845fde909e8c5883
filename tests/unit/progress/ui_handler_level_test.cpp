// The end of a level: the run keys zeroed at the start, the percentage and rating of the chests
// taken, what is stored (best stars and counts, last percentage, coins) and what the dialog shows.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/store.hpp"
#include "progress/level_rating.hpp"
#include "progress/ui_handler_level.hpp"
#include "save/store_keys.hpp"
#include "tests/unit/progress/progress_world.hpp"

namespace ember {
namespace {

// Builds a level end zone with its result dialog and drives its handler directly, by a trigger
// call or by ShowLevelDialog. What passes between tests and handler is the store: SetRun writes
// the run keys, the handler reads them, and Stored and StoredText read back what it wrote. The
// store outlives a Reload, which is how two runs of one level are compared, while handler and
// player are replaced by it. Loading zeroes the run keys, so SetRun has to follow MakeLevel or
// Reload.
class UiHandlerLevelTest : public test::ProgressWorld {
protected:
    /// The end zone with its dialog (switched off, with six switched-off stars and the texts),
    /// `chests[k]` objects tagged "Chest<k+1>", and the player.
    void MakeLevel(std::vector<int> chests = {2, 4, 5}) {
        SceneObject& zone = Staged("EndZone");
        zone.AddComponent<BoxCollider2D>().isTrigger = true;
        handler = &zone.AddComponent<UiHandlerLevel>();
        handler->levelIndex = kLevel;
        handler->finishSfx = test::Clip("level_finish");
        SceneObject& dialog = Staged("Dialog", &zone);
        // Off at the start, so a dialog found on later was switched on by the handler.
        dialog.SetActive(false);
        handler->levelDialog = &dialog;
        handler->chest1 = &StageLabel("Chest1", dialog);
        handler->chest2 = &StageLabel("Chest2", dialog);
        handler->chest3 = &StageLabel("Chest3", dialog);
        handler->scoreText = &StageLabel("Score", dialog);
        // The six stars are two rows of three. Stars 0 to 2 stand for earned ones and 3 to 5 for
        // missed ones in the same places, so the order in which they are added matters.
        for (int i = 0; i < 6; ++i) {
            SceneObject& star = Staged("Star_" + std::to_string(i), &dialog);
            star.SetActive(false);
            handler->stars.emplace_back(&star);
        }
        // Only the objects without a parent are listed; the dialog, its stars and its texts hang
        // below the zone.
        std::vector<SceneObject*> roots{&zone};
        for (std::size_t kind = 0; kind < chests.size(); ++kind) {
            for (int i = 0; i < chests[kind]; ++i) {
                SceneObject& box = Staged("Chest" + std::to_string(kind + 1) + "_" + std::to_string(i));
                box.SetTag("Chest" + std::to_string(kind + 1));
                roots.push_back(&box);
            }
        }
        // Placed without a body, so the tests hand the player's collider to OnTriggerEnter
        // themselves.
        player = &StagePlayer(0, 0);
        roots.push_back(player);
        Live(roots);
        Frames(1);
    }
    /// A new load of the level: the old scene goes, a fresh one is made.
    void Reload(std::vector<int> chests = {2, 4, 5}) {
        // The handler and player pointers refer to objects of the scene that goes; MakeLevel sets
        // both again, so a copy taken earlier must not be used after this.
        world.ClearScene();
        MakeLevel(std::move(chests));
    }
    // Stands in for collecting: writes the three chest counts and the coins of the current run
    // straight to the store. Nothing limits the counts, so 3 chests of a kind with 2 in the level
    // can be set too.
    void SetRun(int r1, int r2, int r3, int coins) {
        store->SetInt(keys::RunChestKey(1, kLevel), r1);
        store->SetInt(keys::RunChestKey(2, kLevel), r2);
        store->SetInt(keys::RunChestKey(3, kLevel), r3);
        store->SetInt(keys::RunCoinsKey(kLevel), coins);
    }
    // Gives the indices of the lit stars. A rating of n lights 0 to n-1 in the first row and n+3
    // to 5 in the second: one star gives {0, 4, 5}, two give {0, 1, 5}.
    std::set<int> StarsOn() const {
        std::set<int> on;
        for (std::size_t i = 0; i < handler->stars.size(); ++i) {
            if (handler->stars[i]->ActiveSelf()) on.insert(static_cast<int>(i));
        }
        return on;
    }
    // The fallback of -100 is a number no test here stores, so a key that was never written cannot
    // pass for a stored 0.
    int Stored(std::string_view key) const { return store->GetInt(key, -100); }
    std::string StoredText(std::string_view key) const { return store->GetString(key, "<absent>"); }

    UiHandlerLevel* handler = nullptr;
    SceneObject* player = nullptr;
};

TEST_F(UiHandlerLevelTest, TheRatingOfTheChestsTakenWhatItStoresAndWhatItShows) {
    struct Case {
        const char* what;
        int run[3];                    // chests taken; ignored when `percent` is given
        std::optional<float> percent;  // a percentage no chest count reaches, rated directly
        std::optional<int> best;       // stored "Lv7" before; empty: absent
        int stars;
        std::set<int> on;
        int storedStars;
        const char* storedText;
        const char* shownText;
    };
    // The percentage is the number taken out of 11: 4 chests give 400 / 11 = 36.36. A star is due
    // from 33, a second from 66 and the third from 100, each bound included. The stars follow the
    // unrounded value and the texts the rounded one, so 32.99 reads 33% with no star and 99.9
    // reads 100% with two. Nothing caps the value: 12 chests read 109%.
    const Case cases[] = {
        {"no chest", {0, 0, 0}, {}, {}, 0, {3, 4, 5}, 0, "0%", "0 %"},
        {"3 chests: 27.27", {1, 1, 1}, {}, {}, 0, {3, 4, 5}, 0, "27%", "27 %"},
        {"4 chests: 36.36", {2, 1, 1}, {}, {}, 1, {0, 4, 5}, 1, "36%", "36 %"},
        {"7 chests: 63.63", {2, 3, 2}, {}, {}, 1, {0, 4, 5}, 1, "64%", "64 %"},
        {"8 chests: 72.72", {2, 4, 2}, {}, {}, 2, {0, 1, 5}, 2, "73%", "73 %"},
        {"10 chests: 90.9", {2, 4, 4}, {}, {}, 2, {0, 1, 5}, 2, "91%", "91 %"},
        {"11 chests: 100", {2, 4, 5}, {}, {}, 3, {0, 1, 2}, 3, "100%", "100 %"},
        {"12 chests: over 100", {3, 4, 5}, {}, {}, 3, {0, 1, 2}, 3, "109%", "109 %"},
        {"exactly 33", {}, 33.0f, {}, 1, {0, 4, 5}, 1, "33%", "33 %"},
        {"just under 33: rated unrounded", {}, 32.99f, {}, 0, {3, 4, 5}, 0, "33%", "33 %"},
        {"exactly 66", {}, 66.0f, {}, 2, {0, 1, 5}, 2, "66%", "66 %"},
        {"just under 100", {}, 99.9f, {}, 2, {0, 1, 5}, 2, "100%", "100 %"},
        {"a worse run keeps 3 stars", {2, 1, 1}, {}, 3, 1, {0, 4, 5}, 3, "36%", "36 %"},
        {"a worse run keeps 2 stars", {0, 0, 1}, {}, 2, 0, {3, 4, 5}, 2, "9%", "9 %"},
        {"an equal run keeps 2", {2, 4, 2}, {}, 2, 2, {0, 1, 5}, 2, "73%", "73 %"},
        {"a better run raises 1 to 3", {2, 4, 5}, {}, 1, 3, {0, 1, 2}, 3, "100%", "100 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the previous case's best stars; otherwise a 3 stored by one case would hide a
        // lower result in the next.
        ForgetStored();
        if (c.best) store->SetInt(keys::LevelStarsKey(kLevel), *c.best);
        Reload();
        // A given percentage goes straight to ShowRating, which returns the stars, lights them and
        // stores the best. The chest cases take the whole way from the run keys through the
        // dialog.
        if (c.percent) {
            EXPECT_EQ(handler->ShowRating(*c.percent), c.stars);
            EXPECT_EQ(UiHandlerLevel::StoredPercentText(*c.percent), c.storedText);
            EXPECT_EQ(UiHandlerLevel::ShownPercentText(*c.percent), c.shownText);
        } else {
            // After Reload, because loading the level sets these keys to 0.
            SetRun(c.run[0], c.run[1], c.run[2], 0);
            handler->ShowLevelDialog("ignored");
            EXPECT_EQ(StoredText(keys::LevelPercentKey(kLevel)), c.storedText);
            EXPECT_EQ(Text(handler->scoreText), c.shownText);
            // Rates the same counts without the handler, which ties the dialog's result to the
            // rating functions.
            EXPECT_EQ(rating::RatingFor(rating::ChestPercent(c.run[0], c.run[1], c.run[2])).stars, c.stars);
        }
        // Both ways must end with the same lit stars and the same stored best. The lit ones show
        // this run, the stored number the better of this run and the earlier one.
        EXPECT_EQ(StarsOn(), c.on);
        EXPECT_EQ(Stored(keys::LevelStarsKey(kLevel)), c.storedStars);
    }
}

TEST_F(UiHandlerLevelTest, WalkingInStopsTheGameAndShowsTheRun) {
    // Nine chests rather than eleven, so the two totals can be told apart: the 4 taken are 36% of
    // 11 but would be 44% of 9.
    MakeLevel({2, 4, 3});
    SetRun(1, 3, 0, 12);
    handler->OnTriggerEnter(ColliderOf(*player));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"level_finish"}));
    EXPECT_EQ(world.Clock().TimeScale(), 0);
    EXPECT_TRUE(handler->levelDialog->ActiveSelf());
    // The counts are out of the chests found in the scene; the percentage out of 11.
    EXPECT_EQ(Text(handler->chest1), "1 / 2");
    EXPECT_EQ(Text(handler->chest2), "3 / 4");
    EXPECT_EQ(Text(handler->chest3), "0 / 3");
    EXPECT_EQ(Text(handler->scoreText), "36 %");
}

TEST_F(UiHandlerLevelTest, ComingBackIntoTheEndZoneDoesNotPayTheRunAgain) {
    MakeLevel();
    SetRun(1, 0, 0, 12);
    handler->OnTriggerEnter(ColliderOf(*player));
    // Checks that the first entry did pay; without it, the later comparison could not tell a
    // single payment from none.
    ASSERT_EQ(Stored(keys::kCoins), 12);
    // Paused and resumed over the result, the player walks out and back in.
    world.Clock().SetTimeScale(1);
    // The second entry with the same run keys: paying again would bring the balance to 24, and
    // finishing again would add a second sound.
    handler->OnTriggerEnter(ColliderOf(*player));
    EXPECT_EQ(Stored(keys::kCoins), 12);
    EXPECT_EQ(Stored(keys::CoinsTotalKey(kLevel)), 12);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"level_finish"}));
}

TEST_F(UiHandlerLevelTest, SomethingElseWalkingInEndsNothing) {
    MakeLevel();
    // Has a box collider like the player's but another name and tag, so the refusal does not come
    // from a missing collider.
    SceneObject& enemy = StageAt("Enemy", 0, 0);
    enemy.SetTag("Enemy");
    enemy.AddComponent<BoxCollider2D>();
    Live({&enemy});
    handler->OnTriggerEnter(ColliderOf(enemy));
    EXPECT_EQ(world.Clock().TimeScale(), 1);
    EXPECT_FALSE(handler->levelDialog->ActiveSelf());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(UiHandlerLevelTest, ASecondPoorerRunKeepsTheBestAndAddsItsCoins) {
    // The balance grows by each run's coins: 100 + 30 + 12 = 142. The level's own total starts
    // without the 100 and reaches 42.
    store->SetInt(keys::kCoins, 100);
    MakeLevel();
    SetRun(2, 4, 4, 30);
    handler->ShowLevelDialog("");
    Reload();
    // Three chests after ten: the stars and the best counts stay, while the stored percentage is
    // that of the last run, 300 / 11 = 27%.
    SetRun(1, 2, 0, 12);
    handler->ShowLevelDialog("");
    EXPECT_EQ(Stored(keys::LevelStarsKey(kLevel)), 2);
    EXPECT_EQ(Stored(keys::BestChestKey(1, kLevel)), 2);
    EXPECT_EQ(Stored(keys::BestChestKey(2, kLevel)), 4);
    EXPECT_EQ(Stored(keys::BestChestKey(3, kLevel)), 4);
    EXPECT_EQ(StoredText(keys::LevelPercentKey(kLevel)), "27%");
    EXPECT_EQ(Stored(keys::kCoins), 142);
    EXPECT_EQ(Stored(keys::CoinsTotalKey(kLevel)), 42);
    // A better kind in a worse run still raises that kind's best.
    Reload();
    // Five of the third kind beat the earlier 4, though the run has 5 chests against the first
    // run's 10. Each kind's best is kept by itself, so the first kind stays at 2.
    SetRun(0, 0, 5, 0);
    handler->ShowLevelDialog("");
    EXPECT_EQ(Stored(keys::BestChestKey(1, kLevel)), 2);
    EXPECT_EQ(Stored(keys::BestChestKey(3, kLevel)), 5);
    EXPECT_EQ(Stored(keys::kCoins), 142);
}

TEST_F(UiHandlerLevelTest, CreationStartsTheRunWithNothingTaken) {
    // Fills this level's run, the next level's run and this level's best before the level is made,
    // so a reset that reaches too far shows up.
    for (int kind = 1; kind <= 3; ++kind) {
        store->SetInt(keys::RunChestKey(kind, kLevel), 5);
        store->SetInt(keys::RunChestKey(kind, kLevel + 1), 5);
        store->SetInt(keys::BestChestKey(kind, kLevel), 5);
    }
    store->SetInt(keys::RunCoinsKey(kLevel), 9);
    store->SetInt(keys::RunCoinsKey(kLevel + 1), 9);
    store->SetInt(keys::kCoins, 9);
    MakeLevel();
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_EQ(Stored(keys::RunChestKey(kind, kLevel)), 0);
        EXPECT_EQ(Stored(keys::RunChestKey(kind, kLevel + 1)), 5) << "another level's run";
        EXPECT_EQ(Stored(keys::BestChestKey(kind, kLevel)), 5) << "the best counts";
    }
    EXPECT_EQ(Stored(keys::RunCoinsKey(kLevel)), 0);
    EXPECT_EQ(Stored(keys::RunCoinsKey(kLevel + 1)), 9);
    EXPECT_EQ(Stored(keys::kCoins), 9) << "the balance";
}

TEST_F(UiHandlerLevelTest, TheSharedInstanceIsTheFirstOneAndGoesWithItsLevel) {
    MakeLevel();
    UiHandlerLevel* first = handler;
    EXPECT_EQ(UiHandlerLevel::instance.Get(), first);
    SceneObject& second = Staged("SecondZone");
    UiHandlerLevel& other = second.AddComponent<UiHandlerLevel>();
    // A second handler goes live while the first one still exists; it must not take the shared
    // place.
    Live({&second});
    EXPECT_EQ(UiHandlerLevel::instance.Get(), first) << "kept while it lives";
    world.Destroy(first->GetObject());
    // The frame lets the destruction take effect. The second handler still exists at this point,
    // yet it does not move into the empty place.
    Frames(1);
    EXPECT_FALSE(UiHandlerLevel::instance) << "cleared, not left pointing at a destroyed one";
    (void)other;
    Reload();
    EXPECT_EQ(UiHandlerLevel::instance.Get(), handler) << "the next level's own";
}

TEST(LevelRatingTest, PercentagesRoundHalvesToTheEvenWholeNumber) {
    struct Case {
        float percent;
        const char* text;
    };
    // The halves used here are exact in a float, so they are true ties: 0.5 goes down to 0, 1.5 up
    // to 2, and 2.5 down to 2 again. The last case asks for "0" where a rounded negative could
    // print as "-0".
    for (Case c : {Case{0.5f, "0"}, Case{1.5f, "2"}, Case{2.5f, "2"}, Case{72.5f, "72"}, Case{73.5f, "74"},
                   Case{27.2727f, "27"}, Case{63.6363f, "64"}, Case{100.0f, "100"}, Case{-0.4f, "0"}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(rating::WholePercent(c.percent), c.text);
    }
}

}  // namespace
}  // namespace ember
