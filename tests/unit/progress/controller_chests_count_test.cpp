// The run counter and the coins that feed it: what a coin is worth, the heads-up texts, the
// run's stored keys, and which touches take a coin (a star chest's coins included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collision.hpp"
#include "platform/store/store.hpp"
#include "progress/coin.hpp"
#include "progress/coin_collect.hpp"
#include "save/store_keys.hpp"
#include "tests/unit/progress/progress_world.hpp"

namespace ember {
namespace {

class ControllerChestsCountTest : public test::ProgressWorld {
protected:
    /// The counter, `chests[k]` objects tagged "Chest<k+1>", `coins` fixed coins in a row and the player.
    void MakeLevel(const std::vector<int>& chests, int coins) {
        // The counter is staged first because StageCoin hands it to each coin as it is built.
        std::vector<SceneObject*> roots{&StageCounter()};
        for (std::size_t kind = 0; kind < chests.size(); ++kind) {
            for (int i = 0; i < chests[kind]; ++i) {
                SceneObject& box = Staged("Chest" + std::to_string(kind + 1) + "_" + std::to_string(i));
                box.SetTag("Chest" + std::to_string(kind + 1));
                roots.push_back(&box);
            }
        }
        // The coins lie from x = 10 on, away from the player at the origin, so none is taken until
        // a test reports the contact itself.
        for (int i = 0; i < coins; ++i) roots.push_back(&StageCoin("Coin_" + std::to_string(i), 10.0f + i));
        player = &StagePlayer(0, 0);
        roots.push_back(player);
        Live(roots);
        // The counter finds the totals when it starts, so this frame has to pass before a test
        // reads texts or counts.
        Frames(1);
    }
    SceneObject& StageCoin(std::string name, float x) {
        SceneObject& object = StageAt(std::move(name), x, 0);
        object.SetTag("coin");
        object.AddComponent<BoxCollider2D>().isTrigger = true;
        coin& c = object.AddComponent<coin>();
        c.pickupSound = test::Clip("coin");
        c.chest = counter;
        return object;
    }
    // -1 means the key was never written, which a stored 0 would not show.
    int StoredCoins() const { return store->GetInt(keys::RunCoinsKey(kLevel), -1); }

    SceneObject* player = nullptr;
};

TEST_F(ControllerChestsCountTest, StartShowsNothingTakenOutOfEachKindsTotal) {
    // No silver chest in this level: its count reads "0 / 0".
    MakeLevel({2, 0, 1}, 3);
    EXPECT_EQ(Text(counter->chest1), "0 / 2");
    EXPECT_EQ(Text(counter->chest2), "0 / 0");
    EXPECT_EQ(Text(counter->chest3), "0 / 1");
    EXPECT_EQ(Text(counter->coin), "0");
    // coinCount is the number of coins placed in the level, while totalCoin is what the run has
    // earned so far.
    EXPECT_EQ(counter->coinCount, 3);
    EXPECT_EQ(counter->totalCoin, 0);
}

TEST_F(ControllerChestsCountTest, EachOpenedChestCountsForItsKindAndIsStored) {
    MakeLevel({2, 4, 5}, 0);
    struct Case {
        int chestNumber;
        const char* texts[3];
        int stored[3];  // "Chest<k>-Actual7"; -1 absent
    };
    // The rows run in order on one level and build on each other. The second opens another chest
    // of kind 2, so its text goes from "1 / 4" to "2 / 4" and its key holds 2, while kinds 1 and 3
    // still have no key.
    const Case cases[] = {
        {2, {"0 / 2", "1 / 4", "0 / 5"}, {-1, 1, -1}},  // only that kind is stored
        {2, {"0 / 2", "2 / 4", "0 / 5"}, {-1, 2, -1}},  // the run's count, not a 1
        {1, {"1 / 2", "2 / 4", "0 / 5"}, {1, 2, -1}},   // every text is rewritten
        {3, {"1 / 2", "2 / 4", "1 / 5"}, {1, 2, 1}},
        {0, {"1 / 2", "2 / 4", "1 / 5"}, {1, 2, 1}},  // not a kind: nothing counted
        {4, {"1 / 2", "2 / 4", "1 / 5"}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("UpdateChest(" + std::to_string(c.chestNumber) + ")");
        counter->UpdateChest(c.chestNumber);
        EXPECT_EQ(Text(counter->chest1), c.texts[0]);
        EXPECT_EQ(Text(counter->chest2), c.texts[1]);
        EXPECT_EQ(Text(counter->chest3), c.texts[2]);
        for (int kind = 1; kind <= 3; ++kind) {
            EXPECT_EQ(store->GetInt(keys::RunChestKey(kind, kLevel), -1), c.stored[kind - 1])
                << "kind " << kind;
        }
    }
}

TEST_F(ControllerChestsCountTest, ACoinIsWorthOnePlusTheWholePartOfTheReward) {
    struct Case {
        float coinReward;
        int perCoin;
    };
    // The fraction is dropped for each coin and never saved up: at a reward of 1.5 each coin gives
    // 1 + 1 = 2, so three give 6, where 2.5 apiece would have come to 7.5. At 0.99 a coin is still
    // worth 1.
    for (Case c : {Case{0, 1}, Case{0.5f, 1}, Case{0.99f, 1}, Case{1.5f, 2}, Case{2.0f, 3}}) {
        SCOPED_TRACE("coinReward " + std::to_string(c.coinReward));
        world.ClearScene();
        ForgetStored();
        MakeLevel({}, 3);
        // Set after the level has started, so the coin has to read the reward when it is taken and
        // not keep an earlier copy.
        values->coinReward = c.coinReward;
        for (int i = 0; i < 3; ++i) {
            world.FindByPath("Coin_" + std::to_string(i))
                ->GetComponent<coin>()
                ->OnTriggerEnter(ColliderOf(*player));
            EXPECT_EQ(counter->totalCoin, c.perCoin * (i + 1));
        }
        EXPECT_EQ(Text(counter->coin), std::to_string(3 * c.perCoin));
        EXPECT_EQ(StoredCoins(), 3 * c.perCoin);
        // A taken coin is still in the scene until the frame ends, so the search for leftovers has
        // to wait for one.
        Frames(1);
        EXPECT_EQ(world.FindAllWithTag("coin").size(), 0u) << "taken coins are destroyed";
    }
}

TEST_F(ControllerChestsCountTest, OnlyThePlayerTakesAFixedCoinAndOnlyOnce) {
    MakeLevel({}, 1);
    SceneObject& other = StageAt("Enemy", 10, 0);
    other.SetTag("Enemy");
    other.AddComponent<BoxCollider2D>();
    // The enemy joins a level that is already running; it stands on the coin's spot, yet its
    // contact must neither pay nor play the sound.
    Live({&other});
    coin& c = *world.FindByPath("Coin_0")->GetComponent<coin>();
    c.OnTriggerEnter(ColliderOf(other));
    EXPECT_EQ(counter->totalCoin, 0);
    EXPECT_TRUE(Sounds().empty());
    c.OnTriggerEnter(ColliderOf(*player));
    // A second contact before the coin is gone at the frame's end does not pay again.
    c.OnTriggerEnter(ColliderOf(*player));
    EXPECT_EQ(counter->totalCoin, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"coin"}));
}

TEST_F(ControllerChestsCountTest, ACoinWithoutItsCounterIsReportedAndStillGoes) {
    MakeLevel({}, 1);
    SceneObject& loose = *world.FindByPath("Coin_0");
    // Cleared after the level has started, so the missing counter is met only at the moment of the
    // touch. The error names the object and the field, and the coin is destroyed all the same.
    loose.GetComponent<coin>()->chest = nullptr;
    loose.GetComponent<coin>()->OnTriggerEnter(ColliderOf(*player));
    EXPECT_TRUE(Logged(LogLevel::Error, "Coin_0: field coin.chest: not set"));
    Frames(1);
    EXPECT_EQ(world.FindByPath("Coin_0"), nullptr);
}

class CoinCollectTest : public ControllerChestsCountTest {
protected:
    // With a body the coin's collider is solid and meets the player in a collision; without one it
    // is a trigger that the player enters. The two are never combined, so isTrigger is the
    // opposite of body.
    CoinCollect& StageCollect(SceneObject& object, bool body) {
        object.SetTag("coin");
        if (body) object.AddComponent<Rigidbody2D>();
        object.AddComponent<BoxCollider2D>().isTrigger = !body;
        CoinCollect& c = object.AddComponent<CoinCollect>();
        c.pickupSound = test::Clip("coin");
        c.chest = counter;
        return c;
    }
    /// A star chest at (x, 0) holding `coins` coins 0.4 apart.
    SceneObject& StageStarChest(float x, int coins) {
        // The coins are children of the star, which is what lets one taken coin remove the whole
        // group.
        SceneObject& star = StageAt("StarChest", x, 0);
        star.SetTag("starChest");
        for (int i = 0; i < coins; ++i)
            StageCollect(StageAt("Coin_" + std::to_string(i), x + 0.4f * i, 0, &star), false);
        return star;
    }
};

TEST_F(CoinCollectTest, ACoinWithABodyIsTakenByHittingThePlayerOneWithoutOnlyThroughItsTrigger) {
    struct Case {
        const char* what;
        bool body;
        bool byCollision;  // else through the trigger
        bool taken;
    };
    // The middle row is the one that must fail: a coin without a body ignores a collision even
    // with the player, and stays in the scene after the frame.
    const Case cases[] = {
        {"thrown coin hits the player", true, true, true},
        {"loose coin hit without a body", false, true, false},
        {"loose coin's trigger entered", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.ClearScene();
        ForgetStored();
        MakeLevel({}, 0);
        SceneObject& object = StageAt("Thrown", 3, 0);
        CoinCollect& collect = StageCollect(object, c.body);
        Live({&object});
        // StageCollect never sets rb, so the coin has to pick up the body on its own object, or
        // leave the reference empty when there is none.
        EXPECT_EQ(collect.rb.Get() != nullptr, c.body);
        if (c.byCollision) {
            collect.OnCollisionEnter(Collision{ColliderOf(*player), ColliderOf(object), nullptr});
        } else {
            collect.OnTriggerEnter(ColliderOf(*player));
        }
        EXPECT_EQ(counter->totalCoin, c.taken ? 1 : 0);
        Frames(1);
        // A coin that was not taken must still be found after the frame, so this checks both that
        // taken coins go and that others stay.
        EXPECT_EQ(world.FindByPath("Thrown") == nullptr, c.taken);
    }
}

TEST_F(CoinCollectTest, TakingOneCoinOfAStarChestRemovesItWithTheRestCountingOnlyThatOne) {
    // The player stands over the first two coins of the cluster at once, in real physics: both
    // triggers are entered in the same step, yet one coin is taken.
    std::vector<SceneObject*> roots{&StageCounter(), &StageStarChest(0, 4)};
    // At x = 0.2 the player is midway between the coins at 0 and 0.4. The last argument gives it a
    // floating body, so that physics reports the contacts instead of the test.
    roots.push_back(&StagePlayer(0.2f, 0, true));
    Live(roots);
    Frames(1);
    EXPECT_EQ(counter->totalCoin, 1);
    EXPECT_EQ(StoredCoins(), 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"coin"}));
    EXPECT_EQ(world.FindByPath("StarChest"), nullptr);
    // All four coins are gone although only one was paid for: the other three leave with their
    // parent.
    EXPECT_TRUE(world.FindAllWithTag("coin").empty());
}

TEST_F(CoinCollectTest, ACoinOutsideAStarChestLeavesItsParentAlone) {
    std::vector<SceneObject*> roots{&StageCounter()};
    // The shelf has no "starChest" tag, and it is the tag that decides whether a coin takes its
    // parent along; merely having a parent must not be enough.
    SceneObject& shelf = Staged("Shelf");
    StageCollect(StageAt("Coin", 5, 0, &shelf), false);
    roots.push_back(&shelf);
    player = &StagePlayer(0, 0);
    roots.push_back(player);
    Live(roots);
    Frames(1);
    // The coin at x = 5 is out of the player's reach, so the contact is reported by hand.
    world.FindByPath("Shelf/Coin")->GetComponent<CoinCollect>()->OnTriggerEnter(ColliderOf(*player));
    Frames(1);
    EXPECT_EQ(counter->totalCoin, 1);
    EXPECT_NE(world.FindByPath("Shelf"), nullptr);
    EXPECT_EQ(world.FindByPath("Shelf/Coin"), nullptr);
}

}  // namespace
}  // namespace ember
