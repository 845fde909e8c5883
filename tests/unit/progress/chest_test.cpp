// Opening a chest with the collect button: where the player must stand, that it opens once, what
// it counts by its tag, and the items it throws out one delay apart above itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/animator.hpp"
#include "platform/render/animator_controller.hpp"
#include "platform/store/store.hpp"
#include "progress/chest.hpp"
#include "save/store_keys.hpp"
#include "tests/unit/progress/progress_world.hpp"

namespace ember {
namespace {

/// Closed, then "openChest" when played.
AssetRef<AnimatorController> ChestController() {
    // The order matters twice: a state names its clip by index, so 1 means "open", and the first
    // state is the one the animator enters by itself, which is why "Closed" is added before
    // "openChest".
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"closed", "open"}) {
        AnimationClip clip;
        clip.name = name;
        controller->clips.push_back(std::move(clip));
    }
    AnimatorState closed;
    closed.name = "Closed";
    AnimatorState open;
    open.name = "openChest";
    open.clip = 1;
    controller->states.push_back(std::move(closed));
    controller->states.push_back(std::move(open));
    return controller;
}

class ChestTest : public test::ProgressWorld {
protected:
    static constexpr float kX = 5;
    static constexpr float kY = 3;

    /// The counter, the player, and one chest at (kX, kY) tagged `tag` whose item template waits
    /// in a switched-off holder.
    void MakeLevel(const std::string& tag, int itemAmount, float chestDelay = 0.25f) {
        // Everything is staged first and goes live together at the end, so the chest already has
        // its fields when it starts.
        SceneObject& hud = StageCounter();
        SceneObject& box = StageAt("Chest", kX, kY);
        box.SetTag(tag);
        box.AddComponent<BoxCollider2D>().isTrigger = true;
        box.AddComponent<Animator>().controller = ChestController();
        SceneObject& holder = Staged("Templates", &box);
        // The template carries the same "coin" tag as the items made from it. Switching its holder
        // off keeps it out of Items(), which would otherwise count one item too many.
        holder.SetActive(false);
        SceneObject& item = Staged("Item", &holder);
        item.SetTag("coin");
        theChest = &box.AddComponent<chest>();
        theChest->chestController = counter;
        theChest->pickupSound = test::Clip("chest_open");
        theChest->chestItem = &item;
        theChest->chestDelay = chestDelay;
        theChest->itemAmount = itemAmount;
        theChest->collect = InputActionRef("collect");
        player = &StagePlayer(kX, kY);
        Live({&hud, &box, player});
        Frames(1);
    }
    // The player is staged on the chest's spot but without the floating body that physics tests
    // ask for, so contact is reported by hand. That lets a case stand at the chest, leave it, or
    // never touch it.
    void StepIn() { theChest->OnTriggerEnter(ColliderOf(*player)); }
    void StepOut() { theChest->OnTriggerExit(ColliderOf(*player)); }
    std::vector<SceneObject*> Items() const { return world.FindAllWithTag("coin"); }
    std::string OpenState() {
        // The world's animation pass has entered the first state already; a pass of a moment
        // applies what was played since, as the next frame's would.
        Animator& animator = *theChest->GetObject().GetComponent<Animator>();
        animator.Advance(1.0f / 1024);
        return std::string(animator.CurrentStateName());
    }

    chest* theChest = nullptr;
    SceneObject* player = nullptr;
};

TEST_F(ChestTest, OpensOnlyWhenThePlayerStandsAtIt) {
    struct Case {
        const char* what;
        bool enter;
        bool leave;
        bool opens;
    };
    const Case cases[] = {
        {"never came near", false, false, false},
        {"came and left again", true, true, false},
        {"standing at it", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh scene and an empty store, or the chest counted by one case could
        // show up in the next.
        world.ClearScene();
        ForgetStored();
        // The list of played sounds runs on across the cases, so each case compares only what it
        // added.
        const std::size_t soundsBefore = Sounds().size();
        MakeLevel("Chest1", 2);
        if (c.enter) StepIn();
        if (c.leave) StepOut();
        PressCollect();
        EXPECT_EQ(theChest->itemPicked, c.opens);
        EXPECT_EQ(OpenState(), c.opens ? "openChest" : "Closed");
        EXPECT_EQ(counter->chest1Count, c.opens ? 1 : 0);
        EXPECT_EQ(Sounds().size() - soundsBefore, c.opens ? 1u : 0u);
    }
}

TEST_F(ChestTest, PressingTwiceOpensItOnce) {
    MakeLevel("Chest2", 3);
    StepIn();
    PressCollect();
    Frames(1);
    PressCollect();
    // Enough frames for all three items to come out, so a second opening would show as more than
    // three.
    Frames(20);
    EXPECT_EQ(counter->chest2Count, 1);
    // The fallback of -1 tells a key that was never written from a stored count.
    EXPECT_EQ(store->GetInt(keys::RunChestKey(2, kLevel), -1), 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"chest_open"}));
    EXPECT_EQ(Items().size(), 3u);
}

TEST_F(ChestTest, ItsTagSaysWhichKindItCountsFor) {
    struct Case {
        const char* tag;
        int counts[3];
    };
    const Case cases[] = {
        {"Chest1", {1, 0, 0}},
        {"Chest2", {0, 1, 0}},
        {"Chest3", {0, 0, 1}},
        {"chest1", {0, 0, 0}},  // tags compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        world.ClearScene();
        ForgetStored();
        MakeLevel(c.tag, 1);
        StepIn();
        PressCollect();
        // Even the tag that matches no kind opens the chest; only the counting is skipped.
        EXPECT_TRUE(theChest->itemPicked);
        EXPECT_EQ(counter->chest1Count, c.counts[0]);
        EXPECT_EQ(counter->chest2Count, c.counts[1]);
        EXPECT_EQ(counter->chest3Count, c.counts[2]);
    }
}

TEST_F(ChestTest, ItemsComeOutOneDelayApartTwoUnitsAboveTheChest) {
    MakeLevel("Chest3", 3, 0.25f);
    StepIn();
    PressCollect();
    const double opened = world.Clock().GameTime();
    // Gets one entry per item, stamped in the frame where it is first seen, so two items in one
    // frame would give two equal times. The first entry is 0.25 and not 0 because the delay also
    // comes before the first item.
    std::vector<double> times;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        while (times.size() < Items().size()) times.push_back(world.Clock().GameTime() - opened);
    }
    EXPECT_EQ(times, (std::vector<double>{0.25, 0.5, 0.75}));
    for (SceneObject* item : Items()) {
        // The chest stands at (5, 3), so each item appears at (5, 5); nothing here moves them
        // afterwards.
        EXPECT_EQ(item->GetTransform().Position(), Vector3(kX, kY + 2, 0));
        EXPECT_EQ(item->Parent(), nullptr) << "a thrown item belongs to the level, not the chest";
    }
    EXPECT_EQ(theChest->itemCount, 3);
}

TEST_F(ChestTest, AChestWithNoItemsPlaysItsSoundAndThrowsNothing) {
    MakeLevel("Chest1", 0);
    StepIn();
    PressCollect();
    // The same number of frames brings out three items in the timing test, so an item thrown by
    // mistake would have appeared by now.
    Frames(12);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"chest_open"}));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(counter->chest1Count, 1);
    EXPECT_FALSE(Logged(LogLevel::Error, ""));
}

TEST_F(ChestTest, ASwitchedOffChestIgnoresTheButton) {
    MakeLevel("Chest1", 1);
    StepIn();
    // Being switched off blocks the button but does not forget the contact: after switching on
    // again, the second press opens the chest without another StepIn.
    theChest->SetEnabled(false);
    PressCollect();
    EXPECT_FALSE(theChest->itemPicked);
    theChest->SetEnabled(true);
    PressCollect();
    EXPECT_TRUE(theChest->itemPicked);
}

}  // namespace
}  // namespace ember
