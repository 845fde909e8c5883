// The two pooled straight shots: the arrow trap's (EnemyProjectile) and the ranged enemy's
// (EnemyProjectile2). What they fly through, what stops them, how long they live, which way they fly
// and how much they hurt.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_projectile.hpp"
#include "enemies/enemy_projectile2.hpp"
#include "platform/render/animator.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

enum class Kind { Arrow, Bolt };

const char* NameOf(Kind kind) {
    return kind == Kind::Arrow ? "EnemyProjectile" : "EnemyProjectile2";
}

/// One shot of either kind, read through the same few calls.
struct Shot {
    // Make sets exactly one of arrow and bolt. The calls below test arrow and otherwise use bolt,
    // so a Shot must come from Make before it is read. The animator stays null for a shot made
    // without one.
    SceneObject* object = nullptr;
    EnemyProjectile* arrow = nullptr;
    EnemyProjectile2* bolt = nullptr;
    Animator* anim = nullptr;

    // The cast gives both branches of the conditional the common base type; two unrelated pointer
    // targets would not compile.
    EnemyDamage& Damage() const { return arrow ? static_cast<EnemyDamage&>(*arrow) : *bolt; }
    bool Hit() const { return arrow ? arrow->hit : bolt->hit; }
    float Lifetime() const { return arrow ? arrow->lifetime : bolt->lifetime; }
    BoxCollider2D* Coll() const { return arrow ? arrow->coll.Get() : bolt->coll.Get(); }
    // Calls the contact handler directly, so a test can pick what is touched without bringing the
    // two bodies together.
    void Touch(Collider& other) {
        if (arrow)
            arrow->OnTriggerEnter(other);
        else
            bolt->OnTriggerEnter(other);
    }
    // The ranged enemy's pool switches a bolt on before launching it; the arrow switches itself on.
    void Launch() {
        if (arrow) {
            arrow->ActivateProjectile();
        } else {
            // Comes first, as ActivateProjectile does not switch a bolt's object on.
            object->SetActive(true);
            bolt->ActivateProjectile();
        }
    }
    float X() const { return object->GetTransform().Position().x; }
};

class EnemyProjectileTest : public test::EnemiesWorld {
protected:
    /// A shot of `kind` at x = `x`, speed 4, resetTime 0.5, switched off and live, its damage tuned by
    /// `values`. A bolt sits in the holder of an archer whose body stands at x = `bodyX`.
    Shot Make(Kind kind, float x, bool withAnimator = true, float bodyX = 0) {
        // Both stay null for an arrow, which is then staged as a root of its own.
        SceneObject* root = nullptr;
        SceneObject* holder = nullptr;
        if (kind == Kind::Bolt) {
            root = &StageAt("Archer", {bodyX, 0});
            // Must be staged before the holder: a bolt takes the first child of its holder's
            // parent as its enemy.
            StageAt("Body", {bodyX, 0}, root);
            holder = &StageAt("Fireballs", {bodyX, 0}, root);
        }
        Shot shot;
        shot.object = &StageAt("Shot", {x, 0}, holder);
        shot.object->SetLayer(kEnemyShotLayer);
        // Switched off before it goes live, like a shot waiting in a pool.
        shot.object->SetActive(false);
        Rigidbody2D& body = shot.object->AddComponent<Rigidbody2D>();
        // Moved by its own behaviour and not by forces or gravity.
        body.bodyType = BodyType::Kinematic;
        BoxCollider2D& box = shot.object->AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        if (withAnimator) shot.anim = &AddAnimator(*shot.object, {"explode"});
        if (kind == Kind::Arrow)
            shot.arrow = &shot.object->AddComponent<EnemyProjectile>();
        else
            shot.bolt = &shot.object->AddComponent<EnemyProjectile2>();
        EnemyDamage& damage = shot.Damage();
        // Given to both kinds, although the bolt leaves its damage as it is.
        damage.VarsValues = values;
        damage.sound = test::Clip("hit_by_shot");
        if (shot.arrow) {
            // At 0.125 s a frame, speed 4 makes 0.5 units per frame, and the reset time of 0.5 s
            // lasts four frames.
            shot.arrow->Speed = 4;
            shot.arrow->resetTime = 0.5f;
        } else {
            shot.bolt->Speed = 4;
            shot.bolt->resetTime = 0.5f;
        }
        // Making the archer live takes the holder and the shot along.
        Live({root ? root : shot.object});
        return shot;
    }
};

constexpr Kind kBothKinds[] = {Kind::Arrow, Kind::Bolt};

TEST_F(EnemyProjectileTest, PickupsZonesAndTrapsAreFlownThroughAndEverythingElseStopsTheShot) {
    struct Case {
        const char* tag;
        bool stops;
    };
    const Case cases[] = {
        {"Chest1", false}, {"Chest2", false}, {"Chest3", false}, {"coin", false},
        {"Checkpoint", false}, {"HealthCollectible", false}, {"traps", false}, {"starChest", false},
        {"Fan", false}, {"Balloon", false}, {"ActiveZone", false}, {"Jeweler", false},
        {"BoxFireTrap", false},
        {"Player", true}, {"TileMap", true}, {"Enemy", true}, {"EnemyThrowable", true},
        {"Untagged", true}, {"Globo", true},
        {"Coin", true},  // tags compare case-sensitively
    };
    for (Kind kind : kBothKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(kind)) + " touching " + c.tag);
            Shot shot = Make(kind, 0);
            shot.Launch();
            // Far from the flight path, so the contact made by hand below is the one that counts.
            SceneObject& other = BoxAt(c.tag, {20, 20});
            Frames(1);
            const float x = shot.X();
            shot.Touch(ColliderOf(other));
            EXPECT_EQ(shot.Hit(), c.stops);
            EXPECT_EQ(shot.Coll()->Enabled(), !c.stops);
            EXPECT_EQ(shot.anim->GetBool("explode"), c.stops);
            EXPECT_TRUE(shot.object->ActiveSelf()) << "the explosion's end switches it off";
            // One more frame tells the two outcomes apart: a stopped shot keeps its x, the other
            // gains 0.5.
            Frames(1);
            if (c.stops)
                EXPECT_FLOAT_EQ(shot.X(), x);
            else
                EXPECT_FLOAT_EQ(shot.X(), x + 0.5f);
            world.Destroy(other);
            // A bolt is two levels below its archer, so the archer is destroyed with everything
            // under it; an arrow has no parent and goes by itself.
            world.Destroy(shot.object->GetTransform().Parent() ? *shot.object->Parent()->Parent() : *shot.object);
            // Gives the destroyed objects a frame to leave the world before the next case builds
            // new ones.
            Frames(1);
        }
    }
}

TEST_F(EnemyProjectileTest, OnlyThePlayerIsHurtAndTheArrowTakesTheTunedDamageWhileTheBoltKeepsItsOwn) {
    struct Case {
        Kind kind;
        float damage;
    };
    // With the tuned value at 3, the arrow leaves the player 7 of 10 hit points and the bolt, with
    // its own 1, leaves 9.
    for (Case c : {Case{Kind::Arrow, kEnemyDamage}, Case{Kind::Bolt, 1}}) {
        SCOPED_TRACE(NameOf(c.kind));
        Shot shot = Make(c.kind, 0);
        shot.Launch();
        SceneObject& player = PlayerAt({30, 30});
        SceneObject& enemy = BoxAt("Enemy", {40, 40});
        enemy.AddComponent<Health>().VarsValues = values;
        // The healths start and the arrow picks up its tuned damage during this frame.
        Frames(1);
        EXPECT_FLOAT_EQ(shot.Damage().damage, c.damage);
        // Counted from here, so sounds played earlier in the loop do not matter.
        const std::size_t soundsBefore = Sounds().size();
        shot.Touch(ColliderOf(enemy));
        EXPECT_FLOAT_EQ(HealthOf(enemy), 10);
        EXPECT_EQ(Sounds().size(), soundsBefore);

        // Touching the enemy has stopped the shot and switched its collider off; launching makes
        // it ready to hit again.
        shot.Launch();
        shot.Touch(ColliderOf(player));
        EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - c.damage);
        // Fatal, as the next line reads the last sound.
        ASSERT_EQ(Sounds().size(), soundsBefore + 1);
        EXPECT_EQ(Sounds().back(), "hit_by_shot");
        for (SceneObject* object : {&player, &enemy}) world.Destroy(*object);
        Frames(1);
    }
}

// The limit is strict: after four frames the lifetime is 4 x 0.125 = 0.5, equal to the reset time,
// and the shot is still on at x 2. The fifth frame passes the limit and switches it off.
TEST_F(EnemyProjectileTest, AShotThatFlewExactlyItsResetTimeIsStillOnAndGoesOffTheNextFrame) {
    for (Kind kind : kBothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Shot shot = Make(kind, 0);
        shot.Launch();
        Frames(4);
        EXPECT_FLOAT_EQ(shot.Lifetime(), 0.5f);
        EXPECT_TRUE(shot.object->ActiveSelf());
        EXPECT_FLOAT_EQ(shot.X(), 2);
        Frames(1);
        EXPECT_FALSE(shot.object->ActiveSelf());

        // Launched again it has its whole flight ahead.
        shot.Launch();
        EXPECT_FLOAT_EQ(shot.Lifetime(), 0);
        Frames(4);
        EXPECT_TRUE(shot.object->ActiveSelf());
    }
}

TEST_F(EnemyProjectileTest, AShotIsStoppedOnceItsColliderIsOffAfterTheFirstContact) {
    for (Kind kind : kBothKinds) {
        SCOPED_TRACE(NameOf(kind));
        // A real flight: the shot runs into a wall, then the player walks into where it hangs.
        Shot shot = Make(kind, 0);
        // The wall's near face is at 1.2 - 0.5 = 0.7 and the shot reaches 0.25 ahead of its
        // centre, so they overlap from x 0.45 on, which the first frame's 0.5 already passes.
        SceneObject& wall = BoxAt("TileMap", {1.2f, 0}, kGroundLayer);
        shot.Launch();
        Frames(3);
        ASSERT_TRUE(shot.Hit());
        EXPECT_FALSE(shot.Coll()->Enabled());
        // Placed on the stopped shot itself, so an enabled collider would hurt the player here.
        SceneObject& player = PlayerAt({shot.X(), 0});
        Frames(3);
        EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth);
        EXPECT_TRUE(shot.anim->GetBool("explode"));
        for (SceneObject* object : {&wall, &player}) world.Destroy(*object);
        Frames(1);
    }
}

TEST_F(EnemyProjectileTest, WithoutAnAnimatorTheShotGoesOffAtTheMomentOfImpact) {
    for (Kind kind : kBothKinds) {
        SCOPED_TRACE(NameOf(kind));
        // With no explosion to wait for, nothing later would switch the shot off, so it does so
        // within the contact.
        Shot shot = Make(kind, 0, false);
        shot.Launch();
        SceneObject& wall = BoxAt("TileMap", {20, 20});
        Frames(1);
        shot.Touch(ColliderOf(wall));
        EXPECT_FALSE(shot.object->ActiveSelf());
        EXPECT_TRUE(shot.Hit());
        world.Destroy(wall);
        Frames(1);
    }
}

TEST_F(EnemyProjectileTest, TheArrowFliesAlongItsOwnRotationWhateverItsScale) {
    Shot shot = Make(Kind::Arrow, 0);
    // Half a turn points the arrow to the left, so two frames lead to -1. If the mirrored scale
    // counted as well, it would fly to +1.
    shot.object->GetTransform().SetEulerAngles(Vector3(0, 0, 180));
    shot.object->GetTransform().SetLocalScale(Vector3(-1, 1, 1));
    shot.Launch();
    Frames(2);
    // Compared with a tolerance, since turning by 180 degrees leaves small rounding errors in the
    // direction.
    EXPECT_NEAR(shot.X(), -1, 1e-5);
    EXPECT_NEAR(shot.object->GetTransform().Position().y, 0, 1e-5);
}

TEST_F(EnemyProjectileTest, TheArrowSwitchesItselfOnAndTheBoltLeavesThatToItsPool) {
    Shot arrow = Make(Kind::Arrow, 0);
    // Called directly and not through Launch, which would switch the bolt on itself and hide the
    // difference.
    arrow.arrow->ActivateProjectile();
    EXPECT_TRUE(arrow.object->ActiveSelf());
    EXPECT_TRUE(arrow.Coll()->Enabled());

    Shot bolt = Make(Kind::Bolt, 0);
    bolt.bolt->ActivateProjectile();
    EXPECT_FALSE(bolt.object->ActiveSelf());
}

TEST_F(EnemyProjectileTest, ABoltFliesAwayFromItsEnemyAndAtTheEnemysExactXItFliesRight) {
    struct Case {
        float x;  // the enemy body stands at 0
        bool left;
        float scaleX;
        float xAfterAFrame;
    };
    // The side is taken from where the bolt stands relative to the enemy's body at 0, and equal x
    // counts as right. Each frame adds 0.5 that way: -0.25 goes to -0.75, and 0.25 to 0.75.
    const Case cases[] = {
        {-0.25f, true, -0.7f, -0.75f},
        {0, false, 0.7f, 0.5f},
        {0.25f, false, 0.7f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Shot shot = Make(Kind::Bolt, c.x);
        shot.Launch();
        Frames(1);
        EXPECT_EQ(shot.bolt->left, c.left);
        EXPECT_EQ(shot.bolt->Enemy.Get(), shot.object->Parent()->Parent()->Children().front());
        // The bolt sets its own scale of 0.7 on launch and puts the direction in the sign of x.
        EXPECT_FLOAT_EQ(shot.object->GetTransform().LocalScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(shot.object->GetTransform().LocalScale().y, 0.7f);
        EXPECT_FLOAT_EQ(shot.X(), c.xAfterAFrame);
        world.Destroy(*shot.object->Parent()->Parent());
        Frames(1);
    }
}

TEST_F(EnemyProjectileTest, AnArrowWithoutTuningKeepsItsOwnDamageAndSaysSo) {
    // Built by hand because Make would fill in the tuning reference.
    SceneObject& object = StageAt("Arrow", {0, 0});
    object.SetActive(false);
    object.AddComponent<BoxCollider2D>().isTrigger = true;
    EnemyProjectile& arrow = object.AddComponent<EnemyProjectile>();
    // Differs from the tuned 3, so the check below shows which of the two was used.
    arrow.damage = 2;
    Live({&object});
    arrow.ActivateProjectile();
    Frames(1);
    EXPECT_FLOAT_EQ(arrow.damage, 2);
    // The message names the object as well as the type and field, so the entry can be found in the
    // level.
    EXPECT_TRUE(Logged(LogLevel::Error, "Arrow: field EnemyProjectile.VarsValues: not set"));
}

}  // namespace
}  // namespace ember
