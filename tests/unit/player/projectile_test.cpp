// A fireball's flight, its lifetime, and what each kind of thing it touches does to it and to the
// thing: hurt, destroyed, switched off, burst, or flown through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/transform.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "player/health.hpp"
#include "player/projectile.hpp"
#include "player/var_values.hpp"
#include "tests/support/game_world.hpp"
#include "traps/globo.hpp"

namespace ember {
namespace {

// Checks what a fireball does to the things it meets, mostly by calling its trigger handler
// directly and once through real contacts. The constructor stages a switched-off fireball with a
// trigger collider, an animator and its tuning; SetDirection launches it, switching it on and
// clearing the state of the last flight. Target supplies something to hit, Touch delivers its
// collider, and Exploded reads the signs of a hit. Tests that launch again and look at the explode
// trigger reset it themselves in between.
class ProjectileTest : public test::GameWorld {
protected:
    ProjectileTest() : GameWorld(kEighth) {
        AddSoundManager();
        SceneObject& tuning = Staged("Tuning");
        values = &tuning.AddComponent<varValues>();
        fireballObject = &Staged("Fireball");
        fireballObject->SetActive(false);
        box = &fireballObject->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        anim = &AddAnimator(*fireballObject, {"explode"});
        fireball = &fireballObject->AddComponent<Projectile>();
        fireball->VarsValues = values;
        // At an eighth of a second per frame this is one unit per frame, which keeps the expected
        // positions whole.
        fireball->speed = 8;
        Live({&tuning, fireballObject});
        // Set after going live, so nothing the tuning component does as it starts can replace it.
        values->damagePlayer = 2;
    }

    /// A live object tagged `tag` with a collider and a Health of 10 hit points (its start has run).
    SceneObject& Target(const std::string& tag, SceneObject* parent = nullptr) {
        SceneObject& target = Staged("Target", parent);
        target.SetTag(tag);
        target.AddComponent<BoxCollider2D>();
        Health& health = target.AddComponent<Health>();
        health.VarsValues = values;
        // A child is left staged: the caller makes it live together with its parent.
        if (!parent) Live({&target});
        return target;
    }
    // Only for objects that have a Health, such as those made by Target; the pointer is not
    // checked.
    static float HealthOf(const SceneObject& target) {
        return target.GetComponent<Health>()->currentHealth();
    }
    void Touch(SceneObject& target) { fireball->OnTriggerEnter(*target.GetComponent<BoxCollider2D>()); }
    // A hit shows in three places that must agree: the flag that stops the flight, the collider
    // switched off so that nothing more is touched, and the animation trigger.
    bool Exploded() const { return fireball->hit && !box->Enabled() && anim->GetBool("explode"); }

    varValues* values = nullptr;
    SceneObject* fireballObject = nullptr;
    BoxCollider2D* box = nullptr;
    Animator* anim = nullptr;
    Projectile* fireball = nullptr;
};

TEST_F(ProjectileTest, EachTagExplodesHurtsDestroysOrLetsTheFireballThrough) {
    struct Case {
        const char* tag;
        bool explodes;
        bool hurt;       // loses damagePlayer hit points
        bool destroyed;  // the touched object
    };
    // Exploding is the default: a tag with no rule of its own, such as Untagged, still stops the
    // fireball, and only the listed exceptions are flown through.
    const Case cases[] = {
        {"Enemy", true, true, false},
        {"BOSS", true, true, false},
        {"EnemyThrowable", true, true, false},
        {"Boss", true, false, false},  // bosses are hurt by their health tag only
        {"Player", true, false, false},
        {"Untagged", true, false, false},
        {"TileMap", true, false, false},
        {"Balloon", true, false, false},  // only enemy shots fly through balloons
        {"FireballGoblin", true, false, false},
        {"Boss2AttackFireball", true, false, true},
        {"DefensiveFireballBoss2", true, false, true},
        {"AreaBoss2", false, false, false},
        {"Chest1", false, false, false},
        {"Chest2", false, false, false},
        {"Chest3", false, false, false},
        {"coin", false, false, false},
        {"Checkpoint", false, false, false},
        {"HealthCollectible", false, false, false},
        {"traps", false, false, false},
        {"starChest", false, false, false},
        {"Fan", false, false, false},
        {"ActiveZone", false, false, false},
        {"Jeweler", false, false, false},
        {"BoxFireTrap", false, false, false},
        {"enemy", true, false, false},  // tags compare case-sensitively
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // One fireball serves all the cases, so each launch has to undo the explosion a previous
        // case may have left behind.
        fireball->SetDirection(1);
        anim->ResetTrigger("explode");
        SceneObject& target = Target(c.tag);
        Frames(1);
        const float before = HealthOf(target);
        // The target needs more than 2 points, so that the full damage shows as an exact
        // difference and the hit doesn't kill it.
        ASSERT_GT(before, 2);
        Touch(target);
        EXPECT_EQ(fireball->hit, c.explodes);
        EXPECT_EQ(box->Enabled(), !c.explodes);
        EXPECT_EQ(anim->GetBool("explode"), c.explodes);
        EXPECT_FLOAT_EQ(HealthOf(target), c.hurt ? before - 2 : before);
        // Destruction is only marked at this point, so the object and its health can still be
        // read.
        EXPECT_EQ(target.IsMarkedForDestruction(), c.destroyed);
        // Removes the target before the next case, so that a single target is in the scene at a
        // time.
        world.Destroy(target);
        Frames(1);
    }
}

TEST_F(ProjectileTest, TheFirstBossFireballIsSwitchedOffThroughItsParent) {
    fireball->SetDirection(1);
    SceneObject& bossBall = Staged("BossFireball");
    SceneObject& body = Target("FireballBoss", &bossBall);
    // Makes the child live as well, since Target skipped that step for it.
    Live({&bossBall});
    Frames(1);
    Touch(body);
    // The tag and the collider are on the child, but it is the parent that gets switched off.
    EXPECT_FALSE(bossBall.ActiveSelf());
    EXPECT_TRUE(Exploded());

    // Without a parent there is nothing to switch off; the fireball still explodes.
    fireball->SetDirection(1);
    // Clears the first hit's trigger, so that the second Exploded check proves a new explosion.
    anim->ResetTrigger("explode");
    SceneObject& loose = Target("FireballBoss");
    Frames(1);
    Touch(loose);
    EXPECT_TRUE(loose.ActiveSelf());
    EXPECT_TRUE(Exploded());
}

TEST_F(ProjectileTest, ATargetBalloonBursts) {
    fireball->SetDirection(1);
    SceneObject& balloon = Staged("Globo");
    balloon.SetTag("Globo");
    balloon.AddComponent<BoxCollider2D>();
    // The balloon's trigger is spelled with a capital E, unlike the fireball's own "explode".
    Animator& balloonAnim = AddAnimator(balloon, {"Explode"});
    balloon.AddComponent<Globo>();
    Live({&balloon});
    Frames(1);
    fireball->OnTriggerEnter(*balloon.GetComponent<BoxCollider2D>());
    EXPECT_TRUE(balloonAnim.GetBool("Explode"));
    EXPECT_TRUE(Exploded());
}

TEST_F(ProjectileTest, TheDamageIsTheTuningValueAtTheMomentOfTheHit) {
    fireball->SetDirection(1);
    SceneObject& enemy = Target("Enemy");
    Frames(1);
    const float before = HealthOf(enemy);
    // Changed after the launch: a loss of 1.5 instead of 2 shows that the value is read at the hit
    // and not stored at the start of the flight.
    values->damagePlayer = 1.5f;
    Touch(enemy);
    EXPECT_FLOAT_EQ(HealthOf(enemy), before - 1.5f);
}

TEST_F(ProjectileTest, AnInvulnerableEnemyIsNotHurtButTheFireballExplodes) {
    fireball->SetDirection(1);
    SceneObject& enemy = Target("Enemy");
    Frames(1);
    const float before = HealthOf(enemy);
    enemy.GetComponent<Health>()->invulnerable = true;
    Touch(enemy);
    EXPECT_FLOAT_EQ(HealthOf(enemy), before);
    EXPECT_TRUE(Exploded());
}

TEST_F(ProjectileTest, WithoutTuningAHitExplodesAndDealsNoDamage) {
    // Only the fireball loses its tuning; the enemy's Health keeps its own reference, so the
    // missing damage comes from the fireball's side.
    fireball->VarsValues = nullptr;
    fireball->SetDirection(1);
    SceneObject& enemy = Target("Enemy");
    Frames(1);
    const float before = HealthOf(enemy);
    Touch(enemy);
    EXPECT_FLOAT_EQ(HealthOf(enemy), before);
    EXPECT_TRUE(Exploded());
    EXPECT_TRUE(Logged(LogLevel::Error, "Fireball: field Projectile.VarsValues: not set"));
}

TEST_F(ProjectileTest, FliesAlongItsDirectionAndStandsStillWhileExploding) {
    struct Case {
        float direction;
        float xAfterTwoFrames;
    };
    for (Case c : {Case{1, 2}, Case{-1, -2}}) {
        SCOPED_TRACE(c.direction);
        fireballObject->GetTransform().SetPosition(Vector3(0, 0, 0));
        fireball->SetDirection(c.direction);
        Frames(2);
        // Two frames of 0.125 s at speed 8 cover 2 units, with the sign taken from the direction.
        EXPECT_FLOAT_EQ(fireballObject->GetTransform().Position().x, c.xAfterTwoFrames);
        // Sets the flag by hand, which shows that it alone is enough to stop the movement and the
        // lifetime clock.
        fireball->hit = true;
        Frames(2);
        EXPECT_FLOAT_EQ(fireballObject->GetTransform().Position().x, c.xAfterTwoFrames);
        // Still the 2 x 0.125 s flown before the hit. In the second case it also shows that a
        // launch restarts the clock, which would otherwise read 0.5.
        EXPECT_FLOAT_EQ(fireball->lifetime, 0.25f);  // the clock stops while exploding, too
    }
}

TEST_F(ProjectileTest, ALaunchResetsAnExplodedFireball) {
    fireball->SetDirection(1);
    SceneObject& wall = Target("Untagged");
    Frames(1);
    Touch(wall);
    fireball->Deactivate();
    EXPECT_FALSE(fireballObject->ActiveSelf());
    // Launches the other way, so that the direction checked below can't be left over from the
    // first launch.
    fireball->SetDirection(-1);
    EXPECT_TRUE(fireballObject->ActiveSelf());
    EXPECT_FALSE(fireball->hit);
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(fireball->lifetime, 0.0f);
    EXPECT_EQ(fireball->direction, -1.0f);
}

TEST_F(ProjectileTest, GoesBackToThePoolAfterMoreThanFiveSecondsOfFlight) {
    fireball->SetDirection(1);
    // 40 x 0.125 s adds up to 5 without rounding, so this tests the limit itself: at 5 s the
    // fireball still flies, and the next frame, at 5.125 s, switches it off.
    Frames(40);  // exactly 5 s
    EXPECT_TRUE(fireballObject->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(fireballObject->ActiveSelf());
    EXPECT_FALSE(fireball->hit);  // no explosion on the way back
}

// The same rules through real contacts: a coin and a checkpoint on the way are flown through, the
// enemy behind them is hurt once.
TEST_F(ProjectileTest, InFlightItPassesPickupsAndStopsAtTheFirstEnemy) {
    fireballObject->GetTransform().SetPosition(Vector3(0, 0, 0));
    // Gives the fireball a body so that physics reports its contacts; being kinematic, it isn't
    // pulled off its line by gravity.
    fireballObject->AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
    std::vector<SceneObject*> row;
    const std::vector<std::pair<const char*, float>> layout = {
        {"coin", 2}, {"Checkpoint", 4}, {"Enemy", 6}, {"Enemy", 7}};
    for (const auto& [tag, x] : layout) {
        SceneObject& target = Target(tag);
        target.GetTransform().SetPosition(Vector3(x, 0, 0));
        // Narrow boxes leave a gap between the two enemies, which stand only one unit apart.
        target.GetComponent<BoxCollider2D>()->size = Vector2(0.5f, 2);
        row.push_back(&target);
    }
    // Runs while the fireball is still switched off, so the health read next is from before any
    // hit.
    Frames(1);
    std::vector<float> before;
    for (SceneObject* target : row) before.push_back(HealthOf(*target));
    fireball->SetDirection(1);
    // Enough for ten units of flight, past both enemies, if nothing stopped it.
    Frames(10);
    EXPECT_TRUE(fireball->hit);
    EXPECT_LT(fireballObject->GetTransform().Position().x, 7);
    EXPECT_FLOAT_EQ(HealthOf(*row[2]), before[2] - 2);
    // The second enemy keeps its health because the fireball stopped, with its collider off, at
    // the first.
    EXPECT_FLOAT_EQ(HealthOf(*row[3]), before[3]);
}

}  // namespace
}  // namespace ember
