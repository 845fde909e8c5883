#include "tests/unit/physics/physics_test_support.hpp"

namespace ember::test {
namespace {

class ContactsTest : public PhysicsTest {
protected:
    // Lines "frame A event B" then "frame B event A" for every frame in [from, to].
    static void Both(std::vector<std::string>& lines, int from, int to, const std::string& a, const std::string& event,
                     const std::string& b, const std::string& carrierOfB = "") {
        for (int frame = from; frame <= to; ++frame) {
            std::string f = std::to_string(frame) + " ";
            lines.push_back(f + a + " " + event + " " + b);
            lines.push_back(f + b + " " + event + " " + a);
            if (!carrierOfB.empty()) lines.push_back(f + carrierOfB + " " + event + " " + a);
        }
    }
};

// A 0.5 box at 5 units per second crosses a unit trigger. Box2D judges overlap from the poses at
// the start of each step, with a 0.01 skin on each box: the reach is 0.77, and x = -2 + 0.1 n at
// step n touches from n = 13 (x = -0.7) to n = 27 (x = 0.7).
TEST_F(ContactsTest, ABodyPassingThroughATriggerEntersStaysEveryStepAndExitsOnce) {
    SceneObject& zone = Wall("Zone", {0, 0}, {1, 1}, true);
    SceneObject& mover = Crate("Mover", {-2, 0}, {0.5f, 0.5f}, 0);
    Listen(zone);
    Listen(mover);
    BodyOf(mover).SetVelocity({5, 0});
    Step(40);
    std::vector<std::string> expected;
    Both(expected, 13, 13, "Zone", "trigger-enter", "Mover");
    Both(expected, 14, 27, "Zone", "trigger-stay", "Mover");
    Both(expected, 28, 28, "Zone", "trigger-exit", "Mover");
    EXPECT_EQ(journal, expected);
}

TEST_F(ContactsTest, ATriggerOnAChildOfTheBodysObjectReportsToBothObjects) {
    SceneObject& post = Wall("Post", {0, 0}, {1, 1});
    SceneObject& mover = Make("Mover", {-2, 0});
    AddBody(mover, BodyType::Dynamic, 0);
    SceneObject& sensor = Make("Sensor", {-2, 0}, &mover);
    BoxCollider2D& sensorBox = AddBox(sensor, {0.5f, 0.5f}, true);
    Listen(post);
    Listen(mover);
    Listen(sensor);
    EXPECT_EQ(sensorBox.AttachedRigidbody(), &BodyOf(mover));
    BodyOf(mover).SetVelocity({5, 0});
    Step(40);
    std::vector<std::string> expected;
    Both(expected, 13, 13, "Post", "trigger-enter", "Sensor", "Mover");
    Both(expected, 14, 27, "Post", "trigger-stay", "Sensor", "Mover");
    Both(expected, 28, 28, "Post", "trigger-exit", "Sensor", "Mover");
    EXPECT_EQ(journal, expected);
}

TEST_F(ContactsTest, ALandingEntersOnceWithItsFactsAndLiftingOffExits) {
    SceneObject& ground = Wall("Ground", {0, 0}, {10, 1});
    SceneObject& crate = Crate("Crate", {0, 3});
    ContactLog& groundLog = Listen(ground);
    ContactLog& crateLog = Listen(crate);
    Step(200);  // lands, settles and falls asleep
    ASSERT_TRUE(BodyOf(crate).IsSleeping());
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].substr(journal[0].find(' ')), " Ground collision-enter Crate");
    EXPECT_EQ(journal[1].substr(journal[1].find(' ')), " Crate collision-enter Ground");
    EXPECT_NEAR(crateLog.lastNormal.x, 0, 1e-4f);
    EXPECT_NEAR(crateLog.lastNormal.y, 1, 1e-4f);
    EXPECT_NEAR(groundLog.lastNormal.y, -1, 1e-4f);
    EXPECT_EQ(crateLog.lastPointCount, 2);
    // Falling about 1.5 units: some 5 units per second, downwards relative to the ground.
    EXPECT_LT(crateLog.lastRelativeVelocity.y, -4.0f);
    EXPECT_GT(groundLog.lastRelativeVelocity.y, 4.0f);
    EXPECT_EQ(crateLog.lastRigidbody, nullptr);
    EXPECT_EQ(groundLog.lastRigidbody, &BodyOf(crate));
    EXPECT_EQ(crateLog.lastOwnCollider, crate.GetComponent<BoxCollider2D>());

    journal.clear();
    crate.GetTransform().SetPosition(Vector3(0, 5, 0));
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"200 Ground collision-exit Crate", "200 Crate collision-exit Ground"}));
    EXPECT_EQ(crateLog.lastPointCount, 0);
}

TEST_F(ContactsTest, ASleepingBodyInATriggerStillStaysEveryStep) {
    Wall("Ground", {0, 0}, {10, 1});
    SceneObject& zone = Wall("Zone", {0, 1}, {3, 3}, true);
    SceneObject& crate = Crate("Crate", {0, 1.2f});
    Listen(zone);
    Step(100);
    ASSERT_TRUE(BodyOf(crate).IsSleeping());
    journal.clear();
    Step(50);
    EXPECT_TRUE(BodyOf(crate).IsSleeping());
    EXPECT_EQ(Lines("Zone trigger-stay Crate").size(), 50u);
    EXPECT_EQ(journal.size(), 50u);
}

// Sleeping bodies are not looked at by Box2D; a trigger put over one must wake it, in time for
// the very step after the move, as with an awake body.
TEST_F(ContactsTest, ATriggerPutOverASleepingBodyEntersAtTheNextStep) {
    Wall("Ground", {0, 0}, {40, 1});
    SceneObject& crate = Crate("Crate", {10, 1.0f});
    SceneObject& zone = Wall("Zone", {-10, 1}, {2, 2}, true);
    Listen(zone);
    Step(150);
    ASSERT_TRUE(BodyOf(crate).IsSleeping());
    zone.GetTransform().SetPosition(Vector3(10, 1, 0));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"150 Zone trigger-enter Crate"}));
    zone.GetTransform().SetPosition(Vector3(-10, 1, 0));
    Step();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "151 Zone trigger-exit Crate");
}

// What a moving collider meets as it crosses a still one, by the kinds of the two.
TEST_F(ContactsTest, KinematicAndStaticPairsGiveTriggerCallsOnly) {
    enum class Kind { Kinematic, MovedByCode, Dynamic, Static };
    struct Case {
        const char* name;
        Kind mover;
        bool moverTrigger;
        Kind target;
        bool targetTrigger;
        const char* expected;  // event prefix the target gets once each way, or "" for none
    };
    const Case cases[] = {
        {"kinematic solid, static solid", Kind::Kinematic, false, Kind::Static, false, ""},
        {"kinematic trigger, static solid", Kind::Kinematic, true, Kind::Static, false, "trigger"},
        {"kinematic solid, static trigger", Kind::Kinematic, false, Kind::Static, true, "trigger"},
        {"kinematic solid, kinematic trigger", Kind::Kinematic, false, Kind::Kinematic, true, "trigger"},
        {"kinematic solid, kinematic solid", Kind::Kinematic, false, Kind::Kinematic, false, ""},
        {"static trigger moved by code, static solid", Kind::MovedByCode, true, Kind::Static, false, ""},
        {"static trigger moved by code, sleeping dynamic", Kind::MovedByCode, true, Kind::Dynamic, false, "trigger"},
        {"kinematic trigger, sleeping dynamic", Kind::Kinematic, true, Kind::Dynamic, false, "trigger"},
    };
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        y += 10;
        SceneObject& target = Make("Target", {0, y});
        if (c.target != Kind::Static) AddBody(target, c.target == Kind::Kinematic ? BodyType::Kinematic : BodyType::Dynamic, 0);
        AddBox(target, {1, 1}, c.targetTrigger);
        SceneObject& mover = Make("Mover", {-3, y});
        if (c.mover == Kind::Kinematic) AddBody(mover, BodyType::Kinematic);
        AddBox(mover, {0.5f, 0.5f}, c.moverTrigger);
        Listen(target);
        Step(30);  // a dynamic target falls asleep meanwhile
        if (c.mover == Kind::Kinematic) BodyOf(mover).SetVelocity({5, 0});
        for (int i = 0; i < 60; ++i) {
            if (c.mover == Kind::MovedByCode) mover.GetTransform().Translate(Vector3(0.1f, 0, 0));
            Step();
        }
        std::string prefix = c.expected;
        EXPECT_EQ(Lines(" Target " + prefix + "-enter Mover").size(), prefix.empty() ? 0u : 1u);
        EXPECT_EQ(Lines(" Target " + prefix + "-exit Mover").size(), prefix.empty() ? 0u : 1u);
        if (prefix.empty()) {
            EXPECT_TRUE(journal.empty());
        }
        EXPECT_TRUE(Lines("collision").empty());
        world.Destroy(target);
        world.Destroy(mover);
        Step();
    }
}

TEST_F(ContactsTest, AKinematicBodyPushingADynamicOneCollides) {
    SceneObject& pusher = Make("Pusher", {-3, 0});
    AddBody(pusher, BodyType::Kinematic);
    AddBox(pusher, {1, 1});
    SceneObject& crate = Crate("Crate", {0, 0}, {1, 1}, 0);
    Listen(crate);
    BodyOf(pusher).SetVelocity({5, 0});
    Step(40);
    EXPECT_EQ(Lines("Crate collision-enter Pusher").size(), 1u);
    EXPECT_GT(Position(crate).x, 0.5f);
}

TEST_F(ContactsTest, ExitsComeBeforeEntersWithinAStep) {
    // Ids alone would put the enter first: Near's pair sorts before Far's.
    SceneObject& nearZone = Wall("Near", {0, 0}, {1, 1}, true);
    SceneObject& farZone = Wall("Far", {10, 0}, {1, 1}, true);
    SceneObject& visitor = Crate("Visitor", {10, 0}, {0.5f, 0.5f}, 0);
    Listen(nearZone);
    Listen(farZone);
    Listen(visitor);
    Step(2);
    journal.clear();
    visitor.GetTransform().SetPosition(Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"2 Far trigger-exit Visitor", "2 Visitor trigger-exit Far",
                                                 "2 Near trigger-enter Visitor", "2 Visitor trigger-enter Near"}));
}

TEST_F(ContactsTest, ATouchingColliderTurnedIntoATriggerEndsItsCollisionAndEntersAsATrigger) {
    SceneObject& ground = Wall("Ground", {0, 0}, {10, 1});
    SceneObject& crate = Crate("Crate", {0, 1.0f});
    Listen(crate);
    Step(20);
    journal.clear();
    ground.GetComponent<BoxCollider2D>()->isTrigger = true;
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"20 Crate collision-exit Ground", "20 Crate trigger-enter Ground"}));
    Step(30);
    EXPECT_LT(Position(crate).y, 0.0f);  // falls through
}

// Box2D drops a body's contacts when its type changes; pairs that still touch go on unbroken.
TEST_F(ContactsTest, ChangingABodysTypeKeepsThePairsThatStillTouch) {
    Wall("Ground", {0, 0}, {10, 1});
    SceneObject& lower = Crate("Lower", {0, 1.0f});
    SceneObject& upper = Crate("Upper", {0, 2.0f});
    Listen(upper);
    Listen(lower);
    Step(60);
    journal.clear();
    BodyOf(lower).bodyType = BodyType::Kinematic;  // no longer touches the static ground
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"60 Lower collision-exit Ground"}));
}

// A projectile that switches its own collider off as it hits: each side hears a matched enter and
// exit, or nothing, whichever side is called first.
TEST_F(ContactsTest, AHookThatSwitchesItsColliderOffLeavesEverySideMatched) {
    class Fuse final : public Behaviour {
    public:
        void OnTriggerEnter(Collider&) override { GetObject().GetComponent<BoxCollider2D>()->SetEnabled(false); }
    };
    for (bool projectileFirst : {true, false}) {
        SCOPED_TRACE(projectileFirst);
        journal.clear();
        float y = projectileFirst ? 0.0f : 10.0f;
        SceneObject* target = projectileFirst ? nullptr : &Wall("Target", {0, y}, {1, 1});
        SceneObject& projectile = Make("Projectile", {-2, y});
        AddBody(projectile, BodyType::Kinematic);
        AddBox(projectile, {0.5f, 0.5f}, true);
        Listen(projectile);
        projectile.AddComponent<Fuse>();
        if (!target) target = &Wall("Target", {0, y}, {1, 1});
        Listen(*target);
        BodyOf(projectile).SetVelocity({5, 0});
        Step(40);
        std::vector<std::string> events;
        for (const std::string& line : journal) events.push_back(line.substr(line.find(' ') + 1));
        std::vector<std::string> expected =
            // Whichever is called first, the target hears of the touch: a shot that bursts on it
            // cannot pass it unnoticed.
            projectileFirst ? std::vector<std::string>{"Projectile trigger-enter Target", "Projectile trigger-exit Target",
                                                       "Target trigger-enter Projectile", "Target trigger-exit Projectile"}
                            : std::vector<std::string>{"Target trigger-enter Projectile", "Projectile trigger-enter Target",
                                                       "Target trigger-exit Projectile", "Projectile trigger-exit Target"};
        EXPECT_EQ(events, expected);
        world.Destroy(projectile);
        world.Destroy(*target);
        Step();
    }
}

// Whatever takes a touching collider out, the other side hears of it at once, and only once.
enum class Leave { DisableCollider, SwitchOff, Destroy, StopSimulating };

class LeaveTest : public ContactsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveTest, ATouchingColliderTakenOutGivesOneExitAndComesBackWithAnEnter) {
    SceneObject& zone = Wall("Zone", {0, 0}, {1, 1}, true);
    SceneObject& visitor = Crate("Visitor", {0, 0}, {0.5f, 0.5f}, 0);
    Listen(zone);
    Listen(visitor);
    Step(3);  // enter at frame 0, stays at 1 and 2
    journal.clear();
    BoxCollider2D& box = *visitor.GetComponent<BoxCollider2D>();
    std::vector<std::string> expected;
    switch (GetParam()) {
        case Leave::DisableCollider:
            box.SetEnabled(false);
            // Its own object is still on, so its behaviours hear it too.
            expected = {"2 Zone trigger-exit Visitor", "2 Visitor trigger-exit Zone"};
            break;
        case Leave::SwitchOff:
            visitor.SetActive(false);
            expected = {"2 Zone trigger-exit Visitor"};
            break;
        case Leave::Destroy:
            // Destruction takes effect at the end of the frame: it still stays in that frame's step.
            world.Destroy(visitor);
            expected = {"3 Zone trigger-stay Visitor", "3 Visitor trigger-stay Zone", "3 Zone trigger-exit Visitor"};
            break;
        case Leave::StopSimulating:
            // A field: it takes effect at the next step.
            BodyOf(visitor).simulated = false;
            expected = {"3 Zone trigger-exit Visitor", "3 Visitor trigger-exit Zone"};
            break;
    }
    bool atOnce = GetParam() == Leave::DisableCollider || GetParam() == Leave::SwitchOff;
    if (atOnce) {
        EXPECT_EQ(journal, expected);
        Step();
    } else {
        Step();
        EXPECT_EQ(journal, expected);
    }
    journal.clear();
    Step(3);
    EXPECT_TRUE(journal.empty());
    if (GetParam() == Leave::Destroy) return;
    if (GetParam() == Leave::DisableCollider) box.SetEnabled(true);
    if (GetParam() == Leave::SwitchOff) visitor.SetActive(true);
    if (GetParam() == Leave::StopSimulating) BodyOf(visitor).simulated = true;
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"7 Zone trigger-enter Visitor", "7 Visitor trigger-enter Zone"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveTest,
                         ::testing::Values(Leave::DisableCollider, Leave::SwitchOff, Leave::Destroy,
                                           Leave::StopSimulating));

}  // namespace
}  // namespace ember::test
