/*
 * Tests what happens to an action's list of callbacks when it is changed while those callbacks are
 * running, and how subscriptions behave inside a World. The SubscriptionTest cases press jump
 * through planned frames and write the order of calls into a shared vector of strings. The
 * WorldInputTest cases register the fixture's InputSystem with a World, so RunFrame does the
 * polling and the same vector shows how callbacks and behaviours interleave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "tests/unit/input/input_fixture.hpp"

namespace ember::input_test {
namespace {

// The callbacks capture calls by reference, so they and the test body share one record of who ran
// and in what order.
class SubscriptionTest : public InputTest {
protected:
    void PressJump() {
        Next().actions = {Press("jump")};
        Poll(2);  // pressed, then released again
    }
    std::vector<std::string> calls;
};

TEST_F(SubscriptionTest, UnsubscribingInsideACallbackTakesEffectAtOnce) {
    InputAction& jump = Action("jump");
    // Declared ahead of the first callback because the lambda captures it by reference; its real
    // id is filled in below, before a poll can run the callback.
    InputAction::SubscriptionId second = 0;
    InputAction::SubscriptionId first = jump.Subscribe([&](const InputAction&) {
        calls.push_back("first");
        EXPECT_TRUE(jump.Unsubscribe(first));   // itself
        EXPECT_TRUE(jump.Unsubscribe(second));  // one not yet called this time
        EXPECT_FALSE(jump.Unsubscribe(second));
    });
    second = jump.Subscribe([&](const InputAction&) { calls.push_back("second"); });
    jump.Subscribe([&](const InputAction&) { calls.push_back("third"); });
    PressJump();
    PressJump();
    // On the first press "first" runs, removes itself and "second", and "third" still runs. On the
    // second press just "third" is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_EQ(jump.SubscriberCount(), 1u);
}

TEST_F(SubscriptionTest, SubscribingInsideACallbackJoinsFromTheNextPerformance) {
    InputAction& jump = Action("jump");
    jump.Subscribe([&](const InputAction&) {
        calls.push_back("outer");
        // True in the first call alone, so the second press adds no further subscribers.
        if (calls.size() == 1) {
            // Enough new ones to make the list reallocate under the running callback.
            for (int i = 0; i < 20; ++i)
                jump.Subscribe([&](const InputAction&) { calls.push_back("inner"); });
        }
    });
    PressJump();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    // One outer callback plus the 20 added while it ran; none of the 20 was called in that
    // performance.
    EXPECT_EQ(jump.SubscriberCount(), 21u);
    PressJump();
    // The first press logged 1 entry, and the second adds 1 outer and 20 inner ones, giving 22.
    EXPECT_EQ(calls.size(), 22u);
    EXPECT_EQ(calls[1], "outer");
    EXPECT_EQ(calls[2], "inner");
}

TEST_F(SubscriptionTest, UnsubscribingOneMadeDuringTheSameCallbacksCancelsIt) {
    InputAction& jump = Action("jump");
    jump.Subscribe([&](const InputAction&) {
        InputAction::SubscriptionId late =
            jump.Subscribe([&](const InputAction&) { calls.push_back("late"); });
        // The new subscription has not yet joined the running performance, but its id must already
        // be valid for Unsubscribe.
        EXPECT_TRUE(jump.Unsubscribe(late));
    });
    PressJump();
    PressJump();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(jump.SubscriberCount(), 1u);
}

TEST_F(SubscriptionTest, UnknownIdsAreRefused) {
    InputAction::SubscriptionId id = Action("jump").Subscribe([](const InputAction&) {});
    // An id that was not handed out, the id 0 and an id already removed must each return false and
    // leave the list as it is.
    EXPECT_FALSE(Action("attack").Unsubscribe(id + 100));
    EXPECT_FALSE(Action("jump").Unsubscribe(0));
    EXPECT_TRUE(Action("jump").Unsubscribe(id));
    EXPECT_FALSE(Action("jump").Unsubscribe(id));
}

// ---- inside a world ----

class Listener final : public Behaviour {
public:
    // Borrowed pointer to the test's vector; it must be set before the first frame, as OnFrame
    // uses it unchecked.
    std::vector<std::string>* journal = nullptr;
    void OnFrame() override { journal->push_back("frame"); }
};

class WorldInputTest : public InputTest {
protected:
    WorldInputTest() {
        // Provide makes the system reachable through world.Get, while AddSystem makes RunFrame
        // poll it.
        world.Provide(input);
        world.AddSystem(input);
    }
    // Being a member of the derived fixture, the world is destroyed before the log and the input
    // system of the base.
    World world{log};
    std::vector<std::string> calls;
};

TEST_F(WorldInputTest, CallbacksOfADestroyedOwnerAreNotCalled) {
    SceneObject& player = world.CreateObject("Player");
    Listener& listener = player.AddComponent<Listener>();
    listener.journal = &calls;
    // Passing the listener as owner ties the subscription to its lifetime; the next one has no
    // owner and must outlive the player.
    Action("jump").Subscribe(listener, [&](const InputAction&) { calls.push_back("owned"); });
    Action("jump").Subscribe([&](const InputAction&) { calls.push_back("free"); });
    world.Destroy(player);
    world.RunFrame(1.0 / 60);  // the destruction takes effect at the end of this frame
    // Drops whatever the frame of the destruction logged, so the check below sees the press alone.
    calls.clear();
    Next().actions = {Press("jump")};
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
    EXPECT_EQ(Action("jump").SubscriberCount(), 1u);
}

TEST_F(WorldInputTest, PerformedCallbacksRunBeforeTheFramesBehaviours) {
    SceneObject& player = world.CreateObject("Player");
    Listener& listener = player.AddComponent<Listener>();
    listener.journal = &calls;
    Action("jump").Subscribe(listener, [&](const InputAction&) { calls.push_back("jump"); });
    ASSERT_EQ(&world.Get<InputSystem>(), &input);
    world.RunFrame(1.0 / 60);
    Next().keys = {KeyDown("Space")};
    world.RunFrame(1.0 / 60);
    // The first frame has no input and logs "frame"; the second logs "jump" from the poll and then
    // "frame" from the behaviour.
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "jump", "frame"}));
}

}  // namespace
}  // namespace ember::input_test
