// The bat and its chasing and returning states, the green wraith's releases, the waypoint flyer
// and the facing of a path-following enemy's graphic.
#include <gtest/gtest.h>

#include "enemies/bat.hpp"
#include "enemies/bat_back.hpp"
#include "enemies/bat_follow.hpp"
#include "enemies/enemy_gfx.hpp"
#include "enemies/patrol.hpp"
#include "enemies/wraith_green_attack.hpp"
#include "platform/navigation/path_agent.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/tile_map.hpp"
#include "tests/unit/enemies/enemies_world.hpp"
#include "tests/unit/enemies/special_enemies_support.hpp"

namespace ember {
namespace {

// Checks enemies that fly or follow a path, mixing whole frames with direct calls. The bat's chase
// and return are animator states, built here as local objects and stepped by hand against a live
// bat's animator, while the wraith runs through frames and has its release event called directly.
// A frame lasts 0.125 s, so a speed of 8 gives 1 unit a step. Where a test loops over freshly
// staged enemies, each round destroys them and runs a frame before the next.
class FlyersTest : public test::EnemiesWorld {
protected:
    SceneObject& MakeBat(Vector3 home) {
        SceneObject& object = Staged("Bat");
        object.GetTransform().SetPosition(home);
        object.AddComponent<SpriteRenderer>();
        Animator& animator = object.AddComponent<Animator>();
        animator.controller = test::ControllerWith({"arrived"}, {}, {"Distance"});
        object.AddComponent<bat>();
        Live({&object});
        return object;
    }
    // The state callbacks require this argument; a default one is enough for what these tests
    // expect.
    static AnimatorStateInfo State() { return {}; }
};

TEST_F(FlyersTest, TheBatReportsThePlayersDistanceAndTheChaseFliesAtThePlayerWithoutOvershooting) {
    SceneObject& player = PlayerAt({3, 4});
    SceneObject& object = MakeBat({0, 0, 0});
    Frames(1);
    Animator& animator = *object.GetComponent<Animator>();
    EXPECT_FLOAT_EQ(object.GetComponent<bat>()->distance, 5);
    EXPECT_FLOAT_EQ(animator.GetFloat("Distance"), 5);
    Bat_Follow chase;
    chase.movementSpeed = 8;  // 1 unit a frame
    chase.OnStateEnter(animator, State());
    // The first step covers 1 of the 5 units along (3, 4), which gives (0.6, 0.8).
    chase.OnStateUpdate(animator, State());
    EXPECT_NEAR(At(object).x, 0.6f, 1e-5f);
    EXPECT_NEAR(At(object).y, 0.8f, 1e-5f);
    EXPECT_TRUE(object.GetComponent<SpriteRenderer>()->flipX) << "left of the player: mirrored";
    // With these ten the steps add up to 11 units over a distance of 5, so the bat must be stopped
    // at the player's position rather than carried past it.
    for (int i = 0; i < 10; ++i) chase.OnStateUpdate(animator, State());
    EXPECT_EQ(At(object), At(player)) << "it stops on the player";
}

TEST_F(FlyersTest, TheReturnSetsArrivedAtHomeButNeverForAHomeOffThePlane) {
    for (float z : {0.0f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "home z " << z);
        SceneObject& object = MakeBat({2, 2, z});
        Frames(1);
        // The bat is moved only after a frame has run at home, so home stays at x 2. From x -1,
        // steps of 2 lead to 1 and then to 2, the second cut short.
        object.GetTransform().SetPosition({-1, 2, 0});
        Animator& animator = *object.GetComponent<Animator>();
        bat_back back;
        back.movementSpeed = 16;  // 2 units a frame
        back.OnStateEnter(animator, State());
        back.OnStateUpdate(animator, State());
        EXPECT_FALSE(animator.GetBool("arrived"));
        EXPECT_TRUE(object.GetComponent<SpriteRenderer>()->flipX);
        back.OnStateUpdate(animator, State());
        EXPECT_EQ(At(object), Vector3(2, 2, 0));
        // Arrival takes z into account: the bat ends at z 0, so it matches a home at z 0 but not
        // one at z 0.5, although x and y agree in both cases.
        EXPECT_EQ(animator.GetBool("arrived"), z == 0);
        world.Destroy(object);
        Frames(1);
    }
}

class WraithTest : public test::EnemiesWorld {
protected:
    WraithGreenAttack& MakeWraith(float reach, int itemCount = 0) {
        // The template is switched off, so it takes no part as a bat itself; the wraith's copies
        // have to be active to be counted as released.
        batTemplate = &StageAt("BatTemplate", {0, -40});
        batTemplate->SetActive(false);
        wraith = &StageAt("Wraith", {0, 0});
        Animator& animator = wraith->AddComponent<Animator>();
        animator.controller = test::ControllerWith({}, {}, {}, {"attack"});
        WraithGreenAttack& w = wraith->AddComponent<WraithGreenAttack>();
        w.bat = batTemplate;
        w.distancePlayer = reach;
        w.itemCount = itemCount;
        w.fireballSound = &wraith->AddComponent<AudioSource>();
        w.fireballSound->clip = test::Clip("wraith_attack");
        Live({batTemplate, wraith});
        return w;
    }
    int Released() const {
        int n = 0;
        // Copies keep the template's name, so the template is told apart by its address.
        for (SceneObject* o : world.SceneRoots()) n += o->Name() == "BatTemplate" && o != batTemplate && o->ActiveInScene();
        return n;
    }
    SceneObject* wraith = nullptr;
    SceneObject* batTemplate = nullptr;
};

TEST_F(WraithTest, ReleasesABatOnlyWithThePlayerInReach) {
    struct Case {
        const char* name;
        float playerX;
        int itemCount;
        bool attacks;
    };
    // The reach is a strict limit: with a reach of 6, a player exactly 6 away is not attacked. An
    // itemCount of 1 holds the attack back even at distance 2.
    const Case cases[] = {
        {"in reach", -4, 0, true},
        {"at the reach's edge", 6, 0, false},
        {"in reach, but itemCount above 0", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WraithGreenAttack& w = MakeWraith(6, c.itemCount);
        SceneObject& player = PlayerAt({c.playerX, 0});
        // Sounds from earlier cases stay in the list, so only its growth during this case is
        // compared.
        const std::size_t before = Sounds().size();
        Frames(3);
        Animator& animator = *wraith->GetComponent<Animator>();
        EXPECT_EQ(animator.CurrentStateName() == "attack", c.attacks);
        EXPECT_EQ(Sounds().size() - before, c.attacks ? 1u : 0u) << "the sound plays once as the attack begins";
        // Facing does not depend on attacking: the scale is expected in the cases without an
        // attack too, negative when the player is on the left.
        EXPECT_FLOAT_EQ(wraith->GetTransform().LocalScale().x, c.playerX < 0 ? -0.5f : 0.5f);
        if (c.attacks) {
            w.SpawnBat();  // the attack's event
            EXPECT_EQ(w.cooldownTimerFireball, 0);
            Frames(1);
            EXPECT_EQ(Released(), 1);
        }
        world.Destroy(player);
        world.Destroy(*wraith);
        world.Destroy(*batTemplate);
        // The released bats go too, but not the fixture's tuning: the next case's player reads it.
        for (SceneObject* o : world.SceneRoots()) {
            if (o != &values->GetObject()) world.Destroy(*o);
        }
        Frames(1);
    }
}

TEST_F(WraithTest, AWraithInsideSolidTilesReleasesNoBatAndSaysSoOnce) {
    WraithGreenAttack& w = MakeWraith(6);
    SceneObject& rock = BoxAt("TileMap", {0, 0}, kGroundLayer, {4, 4});
    rock.AddComponent<TileMap>();
    // At 30 units the player is far outside the reach of 6, so releases come only from the direct
    // SpawnBat calls.
    PlayerAt({30, 0});
    Frames(1);
    w.SpawnBat();
    w.SpawnBat();
    Frames(1);
    EXPECT_EQ(Released(), 0);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "inside solid tiles"), 1);
    world.Destroy(rock);
    Frames(1);
    w.SpawnBat();
    Frames(1);
    EXPECT_EQ(Released(), 1) << "out in the open again, it releases";
}

TEST_F(WraithTest, ADeactivatedWraithNeverAttacksAgain) {
    WraithGreenAttack& w = MakeWraith(6);
    w.DeactivateWraith();
    // One unit away is well within the reach of 6, so only the deactivation can hold the attack
    // back.
    PlayerAt({1, 0});
    Frames(3);
    EXPECT_NE(wraith->GetComponent<Animator>()->CurrentStateName(), "attack");
}

TEST_F(FlyersTest, TheWaypointFlyerReachesAPointAndDrawsTheNextAndOneWaypointHoldsIt) {
    SceneObject& a = StageAt("A", {4, 0});
    SceneObject& flyer = StageAt("Flyer", {0, 0});
    flyer.AddComponent<SpriteRenderer>();
    flyer.AddComponent<Animator>().controller = test::ControllerWith({"arrived"});
    patrol& p = flyer.AddComponent<patrol>();
    p.movementSpeed = 8;
    p.minDistance = 0.1f;
    p.movementPoints = {&a.GetTransform()};
    Live({&a, &flyer});
    Frames(1);
    // This is already set after the first frame, with the flyer still 3 units short of the point.
    EXPECT_TRUE(flyer.GetComponent<Animator>()->GetBool("arrived"));
    EXPECT_TRUE(flyer.GetComponent<SpriteRenderer>()->flipX);
    EXPECT_EQ(At(flyer), Vector3(1, 0, 0));
    // Five more steps would lead to x 6, but the flyer stops on the point at 4. With a single
    // waypoint, 0 is the only index that can be drawn.
    Frames(5);
    EXPECT_EQ(At(flyer), Vector3(4, 0, 0)) << "a single waypoint: it stays on it";
    EXPECT_EQ(p.randomNumber, 0);
    patrol& empty = StageAt("Lost", {0, 0}).AddComponent<patrol>();
    Live({&empty.GetObject()});
    // Two frames run but one warning is expected, so an empty list is not reported on every frame.
    Frames(2);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "field patrol.movementPoints: empty"), 1);
}

TEST_F(FlyersTest, ThePathFollowersGraphicFacesTheWayItsAgentWantsToGoAndKeepsItBelowTheDeadZone) {
    SceneObject& enemy = StageAt("Rhino", {0, 0});
    PathAgent& agent = enemy.AddComponent<PathAgent>();
    // The agent is kept from moving, since the test sets its desired velocity by hand.
    agent.moves = false;
    agent.targetTag = "";
    SceneObject& graphic = StageAt("Graphic", {0, 0}, &enemy);
    EnemyGFX& gfx = graphic.AddComponent<EnemyGFX>();
    gfx.aIPath = &agent;
    Live({&enemy});
    struct Step {
        float vx;
        float scaleX;
    };
    // The order matters, because each step starts from the scale the previous one left. Both
    // limits are inclusive: 0.01 turns the graphic to -5 and -0.01 turns it to 5, while 0.005,
    // -0.009 and 0 keep what was there.
    const Step steps[] = {{0.01f, -5}, {0.005f, -5}, {-0.009f, -5}, {-0.01f, 5}, {0, 5}, {3, -5}};
    for (const Step& s : steps) {
        agent.desiredVelocity = {s.vx, 0};
        gfx.OnFrame();
        EXPECT_EQ(graphic.GetTransform().LocalScale(), Vector3(s.scaleX, 5, 5)) << "vx " << s.vx;
    }
}

}  // namespace
}  // namespace ember
