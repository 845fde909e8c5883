// The thrower and its thrown projectiles: the arc from thrower to player, arrival, the two-second
// limit, the player standing at the thrower's own x, explosions, and the thrower facing and throwing.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/enemy_throwable.hpp"
#include "enemies/throwable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/animator.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

// Each test calls Build(), and those that loop call it once per case, which points the members at
// the new scene. A frame lasts 0.125 s. The thrower switches a bomb on, and from then on the
// bomb's own Throwable moves it and switches it off again.
class ThrowableTest : public test::EnemiesWorld {
protected:
    /// A thrower at the origin with a bomb on each side (both switched off, at the thrower), and a
    /// player at `playerAt`. speed x 1.3 is the bomb's horizontal speed: 10 units/s, 1.25 a frame.
    void Build(Vector2 playerAt, float speed = 10 / 1.3f) {
        player = &PlayerAt(playerAt);
        SceneObject& root = StageAt("Bomber", {0, 0});
        thrower = &StageAt("Body", {0, 0}, &root);
        thrower->SetTag("EnemyThrowable");
        throwerAnim = &AddAnimator(*thrower, {"attack"});
        AudioSource& sound = thrower->AddComponent<AudioSource>();
        sound.clip = test::Clip("throw");
        throwing = &thrower->AddComponent<EnemyThrowable>();
        throwing->fireballSound = &sound;
        // The bombs are made last because Bomb() hands the current thrower and player members to
        // each arc, so both must already belong to this scene.
        right = &Bomb(root, "BombRight", speed);
        left = &Bomb(root, "BombLeft", speed);
        throwing->projectileRight = right;
        throwing->projectileLeft = left;
        Live({&root});
    }
    SceneObject& Bomb(SceneObject& root, const char* name, float speed) {
        SceneObject& bomb = StageAt(name, {0, 0}, &root);
        bomb.SetActive(false);
        AddAnimator(bomb, {"explode"});
        Throwable& arc = bomb.AddComponent<Throwable>();
        arc.enemy = thrower;
        arc.player = player;
        arc.speed = speed;
        return bomb;
    }
    static Throwable& Arc(SceneObject& bomb) { return *bomb.GetComponent<Throwable>(); }
    /// The arc's height above the straight line at `x`, for a throw from 0 to `target`.
    /// An angle in degrees brought into (-180, 180].
    static float Wrapped(float degrees) {
        // The remainder keeps the sign of its input and stays within 360 of zero, so a single
        // correction is enough: 270 becomes -90, and -180 becomes 180. Without it, a heading of
        // -10 from atan2 would not match the same rotation reported as 350.
        const float wrapped = std::fmod(degrees, 360.0f);
        if (wrapped > 180) return wrapped - 360;
        if (wrapped <= -180) return wrapped + 360;
        return wrapped;
    }
    // A parabola that is zero at both ends, x = 0 and x = target, and 2 at the midpoint: for
    // target 10 and x = 5 it is 2 x 5 x (-5) / -25 = 2. A negative target works as well, but zero
    // would divide by zero.
    static float ExpectedHeight(float x, float target) {
        return 2 * x * (x - target) / (-0.25f * target * target);
    }

    SceneObject* player = nullptr;
    SceneObject* thrower = nullptr;
    Animator* throwerAnim = nullptr;
    EnemyThrowable* throwing = nullptr;
    SceneObject* right = nullptr;
    SceneObject* left = nullptr;
};

TEST_F(ThrowableTest, TheArcRisesTwoUnitsAboveTheLineMidwayAndPointsAlongItsPath) {
    Build({10, 4});
    Frames(1);  // the thrower throws; the bomb flies from the next frame
    ASSERT_TRUE(right->ActiveSelf());
    Vector3 before = At(*right);
    // Seven frames take the bomb to x = 8.75; an eighth would reach the player's x of 10 and send
    // it back. In frame 1, x is 1.25, the line is at 0.5 and the arc adds 0.875, so y is 1.375.
    for (int frame = 1; frame <= 7; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1);
        const float x = 1.25f * static_cast<float>(frame);
        const float line = 4 * x / 10;
        EXPECT_FLOAT_EQ(At(*right).x, x);
        EXPECT_NEAR(At(*right).y, line + ExpectedHeight(x, 10), 1e-4);
        // The bomb must point along the step it has just made, from its previous position to the
        // present one, so `before` moves on at the end of every pass. The factor turns radians
        // into degrees.
        const float heading =
            std::atan2(At(*right).y - before.y, At(*right).x - before.x) * 57.29578f;
        EXPECT_NEAR(Wrapped(right->GetTransform().EulerAngles().z), heading, 1e-3);
        before = At(*right);
    }
    // Frame 4 was midway, x = 5: the line at 2 and the arc's top 2 above it.
    EXPECT_NEAR(ExpectedHeight(5, 10), 2, 1e-6);
}

TEST_F(ThrowableTest, ABombThatReachesThePlayersXGoesBackToTheThrowerAndIsThrownAgainAtOnce) {
    Build({5, 0});
    Frames(1);
    Frames(3);  // 1.25, 2.5, 3.75
    EXPECT_TRUE(right->ActiveSelf());
    Frames(1);  // 5: arrived
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_EQ(At(*right), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(Arc(*right).fireballTimer, 0);
    Frames(1);
    EXPECT_TRUE(right->ActiveSelf()) << "thrown again on the next frame";
    EXPECT_FALSE(left->ActiveSelf());
}

TEST_F(ThrowableTest, ABombAimedAtASkinThatIsNotInPlayFliesAtThePlayerWhoIs) {
    Build({5, 0});
    // The level named one skin's player; another skin is the one playing, 5 units to the left.
    player->SetActive(false);
    SceneObject& playing = PlayerAt({-5, 0});
    Frames(1);
    EXPECT_TRUE(left->ActiveSelf()) << "thrown to the side of the player in play";
    Frames(1);
    // Bomb() gave the arc the player that is now switched off, so this shows that the bomb
    // replaces its own reference, apart from the thrower's choice of side.
    EXPECT_EQ(Arc(*left).player.Get(), &playing);
    EXPECT_FLOAT_EQ(Arc(*left).targetX, -5);
    EXPECT_LT(At(*left).x, 0) << "flying left, towards the playing player";
}

TEST_F(ThrowableTest, ABombIsNeverInFlightForMoreThanTwoSeconds) {
    Build({10, 0}, 0.1f);  // 0.13 units a second: it never gets there
    Frames(1);
    Frames(16);  // exactly 2 seconds of flight
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_FLOAT_EQ(Arc(*right).fireballTimer, 2);
    // The limit is passed only by going over it: 16 frames make exactly 2 s and the bomb stays on,
    // while the 17th makes 2.125 s.
    Frames(1);
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_EQ(At(*right), Vector3(0, 0, 0));
}

// With no horizontal distance between thrower and player, the arc formula would divide zero by
// zero. The bomb is expected to drop the arc, take the player's y and step towards the player's x:
// from 2.5 it moves 1.25 to 1.25, and from 0 it has already arrived.
TEST_F(ThrowableTest, WithThePlayerAtTheThrowersOwnXTheBombAimsStraightAtThePlayer) {
    struct Case {
        const char* name;
        float startX;  // where the bomb is when the player stands at x 0
        float nextX;
        bool arrives;
    };
    const Case cases[] = {
        {"just thrown", 0, 0, true},
        {"in flight", 2.5f, 1.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({10, 3});
        Frames(1);
        // The bomb is put at y 1 and the player at y 3, so a bomb found at 3 can only have taken
        // the player's height.
        right->GetTransform().SetPosition(Vector3(c.startX, 1, 0));
        player->GetTransform().SetPosition(Vector3(0, 3, 0));
        Frames(1);
        const Throwable& arc = Arc(*right);
        EXPECT_FLOAT_EQ(arc.dist, 0);
        EXPECT_FLOAT_EQ(arc.nextX, c.nextX);
        EXPECT_FLOAT_EQ(arc.height, 0);
        EXPECT_FLOAT_EQ(arc.baseY, 3) << "the player's y";
        EXPECT_TRUE(std::isfinite(At(*right).x) && std::isfinite(At(*right).y));
        EXPECT_TRUE(std::isfinite(right->GetTransform().EulerAngles().z));
        EXPECT_EQ(right->ActiveSelf(), !c.arrives);
        // A bomb that arrives is switched off and sent back to the thrower, so its position says
        // something about the aim only while it is in flight.
        if (!c.arrives) {
            EXPECT_EQ(At(*right), Vector3(c.nextX, 3, 0));
        }
        world.Destroy(*thrower->Parent());
        world.Destroy(*player);
        Frames(1);
    }
}

TEST_F(ThrowableTest, OnlyThePlayerAndTheTilesMakeABombExplodeWhereItIs) {
    struct Case {
        const char* tag;
        bool explodes;
    };
    const Case cases[] = {{"Player", true}, {"TileMap", true}, {"Enemy", false}, {"coin", false},
                          {"Untagged", false}, {"tilemap", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Build({10, 0});
        // The box stands far from the bomb's path, so the one contact is the OnTriggerEnter call
        // made by hand below.
        SceneObject& other = BoxAt(c.tag, {30, 30});
        Frames(2);
        const Vector3 at = At(*right);
        Arc(*right).OnTriggerEnter(ColliderOf(other));
        EXPECT_EQ(Arc(*right).active, !c.explodes);
        EXPECT_EQ(right->GetComponent<Animator>()->GetBool("explode"), c.explodes);
        Frames(1);
        EXPECT_EQ(At(*right) == at, c.explodes) << "an exploding bomb stands still";
        EXPECT_TRUE(HealthOf(*player) == kPlayerHealth) << "the arc itself deals no damage";
        world.Destroy(*thrower->Parent());
        world.Destroy(*player);
        world.Destroy(other);
        Frames(1);
    }
}

TEST_F(ThrowableTest, AnExplodedBombFliesAgainWhenSwitchedOnAfterItsExplosion) {
    Build({10, 0});
    Frames(2);
    Arc(*right).OnTriggerEnter(ColliderOf(*player));
    // No animation runs to end the explosion, so the test makes the call itself. It must bring the
    // bomb home and leave it ready for the thrower, which would otherwise find it still switched
    // on.
    Arc(*right).Deactivate();  // the end of the explosion
    EXPECT_EQ(At(*right), Vector3(0, 0, 0));
    Frames(1);  // thrown again, and it flies in the same frame: it comes after the thrower
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_TRUE(Arc(*right).active);
    EXPECT_FLOAT_EQ(At(*right).x, 1.25f);
}

TEST_F(ThrowableTest, TheThrowerFacesThePlayerAndKeepsOneBombInFlightOnThatSide) {
    struct Case {
        float playerX;
        float scaleX;
        bool rightThrown;
    };
    for (Case c : {Case{-4, -0.5f, false}, Case{0, 0.5f, true}, Case{4, 0.5f, true}}) {
        SCOPED_TRACE(c.playerX);
        Build({c.playerX, 0});
        // Sounds pile up over the cases, so each case compares with the count it started from.
        const std::size_t sounds = Sounds().size();
        Frames(1);
        ASSERT_EQ(Sounds().size(), sounds + 1);
        EXPECT_EQ(Sounds().back(), "throw");
        EXPECT_EQ(thrower->GetTransform().LocalScale(), Vector3(c.scaleX, 0.5f, 1));
        EXPECT_EQ(right->ActiveSelf(), c.rightThrown);
        EXPECT_EQ(left->ActiveSelf(), !c.rightThrown);
        EXPECT_TRUE(throwerAnim->GetBool("attack"));
        // The trigger stays set until someone clears it; cleared here, it can be set again only by
        // a second throw.
        throwerAnim->ResetTrigger("attack");
        Frames(1);
        EXPECT_FALSE(throwerAnim->GetBool("attack")) << "no second throw while one is in flight";
        EXPECT_EQ(Sounds().size(), sounds + 1);
        world.Destroy(*thrower->Parent());
        world.Destroy(*player);
        Frames(1);
    }
}

TEST_F(ThrowableTest, ThePlayerChangingSidesBringsTheOtherBombWhileTheFirstFliesOn) {
    Build({6, 0});
    Frames(2);
    // The limit of one bomb in flight holds for each side separately: the right bomb is still
    // under way, yet the left one is thrown as soon as the player stands on the left.
    player->GetTransform().SetPosition(Vector3(-6, 0, 0));
    Frames(1);
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_TRUE(left->ActiveSelf());
}

TEST_F(ThrowableTest, AStoppedThrowerThrowsNoMoreAndItsBombsGoOff) {
    Build({10, 0});
    Frames(2);
    throwing->DeactivateThrowable();
    EXPECT_FALSE(right->ActiveSelf());
    // The player is still in place and both bombs are off, which would normally bring a new throw
    // on the next frame.
    Frames(3);
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_FALSE(left->ActiveSelf());
}

TEST_F(ThrowableTest, ABombWhoseThrowerIsOffOrGoneSwitchesItselfOff) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "switched off");
        Build({10, 0});
        Frames(2);
        // The thrower uses only the bomb on the player's side, so the left one is switched on by
        // hand to check both.
        left->SetActive(true);
        if (destroyed)
            world.Destroy(*thrower);
        else
            thrower->SetActive(false);
        Frames(2);
        EXPECT_FALSE(right->ActiveSelf());
        EXPECT_FALSE(left->ActiveSelf());
        // The root is reached through a bomb because in the second case the thrower no longer
        // exists.
        world.Destroy(*right->Parent());
        world.Destroy(*player);
        Frames(1);
    }
}

}  // namespace
}  // namespace ember
