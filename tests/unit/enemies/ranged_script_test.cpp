// The ranged enemy: facing, its firing period, its pool of shots, and the holder that mirrors them.
#include <gtest/gtest.h>

#include "enemies/enemy_fireball_holder.hpp"
#include "enemies/enemy_projectile2.hpp"
#include "enemies/ranged_script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/animator.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

// Each frame lasts 0.125 s, so a bolt flying 4 units/s covers 0.5 units per frame. Running frames
// turns the body and raises the attack trigger; the tests fire the shot itself by calling
// RangedAttack() directly.
class RangedScriptTest : public test::EnemiesWorld {
protected:
    /// An archer: a root with the body at the origin (fire point 0.6 in front) and a holder of
    /// `pool` bolts, each flying 4 units/s for at most 0.5 s.
    RangedScript& Archer(int pool, float playerX = 5) {
        player = &PlayerAt({playerX, 0});
        SceneObject& root = StageAt("Archer", {0, 0});
        body = &StageAt("Body", {0, 0}, &root);
        SceneObject& firepoint = StageAt("FirePoint", {0.6f, 1}, body);
        anim = &AddAnimator(*body, {"rangedAttack"});
        AudioSource& sound = body->AddComponent<AudioSource>();
        sound.clip = test::Clip("enemy_shot");
        RangedScript& archer = body->AddComponent<RangedScript>();
        archer.attackCooldown = 1;
        archer.firepoint = &firepoint.GetTransform();
        archer.fireballSound = &sound;
        holder = &StageAt("Fireballs", {0, 0}, &root);
        holder->AddComponent<EnemyFireballHolder>().enemy = &body->GetTransform();
        for (int i = 0; i < pool; ++i) {
            SceneObject& bolt = StageAt("Bolt", {0, 0}, holder);
            // A switched-off bolt is a free one, so the pool starts full. A bolt left on here
            // would be passed over as still in flight.
            bolt.SetActive(false);
            bolt.AddComponent<BoxCollider2D>().isTrigger = true;
            EnemyProjectile2& shot = bolt.AddComponent<EnemyProjectile2>();
            shot.Speed = 4;
            shot.resetTime = 0.5f;
            archer.fireballs.emplace_back(&bolt);
        }
        Live({&root});
        return archer;
    }
    SceneObject* player = nullptr;
    SceneObject* body = nullptr;
    SceneObject* holder = nullptr;
    Animator* anim = nullptr;
};

TEST_F(RangedScriptTest, FacesThePlayerAndTheHolderMirrorsWithIt) {
    struct Case {
        float playerX;
        float scaleX;
    };
    for (Case c : {Case{-2, -1}, Case{0, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.playerX);
        Archer(1, c.playerX);
        // Starting from 3 on every axis shows that the script writes the whole scale instead of
        // just flipping the sign of x.
        body->GetTransform().SetLocalScale(Vector3(3, 3, 3));
        Frames(1);
        EXPECT_EQ(body->GetTransform().LocalScale(), Vector3(c.scaleX, 1, 1));
        EXPECT_EQ(holder->GetTransform().LocalScale(), Vector3(c.scaleX, 1, 1));
        // Archer() stages a new root and player on each call, so the old pair is removed before
        // the next case builds its own.
        world.Destroy(*body->Parent());
        world.Destroy(*player);
        Frames(1);
    }
}

TEST_F(RangedScriptTest, TheFirstAttackStartsOnTheFirstFrameWhereverThePlayerIsAndThenEachPeriod) {
    RangedScript& archer = Archer(1, 500);
    Frames(1);
    EXPECT_TRUE(anim->GetBool("rangedAttack"));
    EXPECT_EQ(archer.cooldownTimer, 0);
    // Nothing consumes the trigger here, so it is cleared by hand; finding it set later then
    // proves a new attack.
    anim->ResetTrigger("rangedAttack");
    // Seven frames bring the timer to 0.875 s, short of the 1 s cooldown. The eighth makes it
    // exactly 1, which is enough to attack.
    Frames(7);
    EXPECT_FALSE(anim->GetBool("rangedAttack"));
    Frames(1);
    EXPECT_TRUE(anim->GetBool("rangedAttack"));
}

TEST_F(RangedScriptTest, AShotLeavesFromTheFirePointAndFliesTowardsThePlayersSide) {
    RangedScript& archer = Archer(2);
    Frames(1);
    // A non-zero timer makes the zero expected below the work of RangedAttack().
    archer.cooldownTimer = 0.5f;
    archer.RangedAttack();
    SceneObject& bolt = *archer.fireballs[0];
    EXPECT_TRUE(bolt.ActiveSelf());
    EXPECT_FALSE(archer.fireballs[1]->ActiveSelf());
    EXPECT_EQ(archer.cooldownTimer, 0);
    EXPECT_EQ(At(bolt), Vector3(0.6f, 1, 0));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"enemy_shot"});
    Frames(1);
    // One frame of flight from the fire point: 0.6 + 4 x 0.125 = 1.1.
    EXPECT_FLOAT_EQ(At(bolt).x, 1.1f);
}

TEST_F(RangedScriptTest, AnExhaustedPoolWarnsOnceSkipsTheShotAndAFreedShotIsTakenNextTime) {
    RangedScript& archer = Archer(2);
    Frames(1);
    // The lookup already claims the shot it returns: with index 0 handed out here, the next attack
    // takes index 1, and the one after it finds this pool of two empty.
    EXPECT_EQ(archer.FindFireball(), 0);
    archer.RangedAttack();  // takes the second
    archer.cooldownTimer = 0.5f;
    archer.RangedAttack();
    EXPECT_EQ(CountLogged(LogLevel::Warning, "No se encontraron fireballs inactivos."), 1);
    EXPECT_EQ(archer.cooldownTimer, 0) << "the cooldown is reset all the same";
    EXPECT_EQ(Sounds().size(), 2u) << "and the sound has played";

    archer.fireballs[1]->SetActive(false);  // its flight is over
    archer.RangedAttack();
    EXPECT_TRUE(archer.fireballs[1]->ActiveSelf());
    EXPECT_EQ(CountLogged(LogLevel::Warning, "No se encontraron fireballs inactivos."), 1);
}

TEST_F(RangedScriptTest, AShotTakenAgainFliesItsWholeFlightFromTheFirePoint) {
    RangedScript& archer = Archer(1);
    Frames(1);
    archer.RangedAttack();
    SceneObject& bolt = *archer.fireballs[0];
    Frames(5);  // past its 0.5 s
    ASSERT_FALSE(bolt.ActiveSelf());
    archer.RangedAttack();
    EXPECT_EQ(At(bolt), Vector3(0.6f, 1, 0));
    EXPECT_FLOAT_EQ(bolt.GetComponent<EnemyProjectile2>()->lifetime, 0);
    // Four frames are exactly 0.5 s, and the bolt is still on because it ends only past resetTime.
    // Had the time of the first flight been kept, it would have gone off on the first of these
    // frames.
    Frames(4);
    EXPECT_TRUE(bolt.ActiveSelf());
}

}  // namespace
}  // namespace ember
