// The melee enemy's sight box, its strikes and its patrol.
#include <gtest/gtest.h>

#include "enemies/enemy_patrol.hpp"
#include "enemies/melee_enemy.hpp"
#include "platform/render/animator.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

// Checks how a knight sees, strikes and patrols by moving a player in and out of the box in front
// of it. Seeing the player starts the attack, subject to a cooldown, and switches the patrol off;
// damage comes from a separate call standing for the animation's hit frame, which looks into the
// box again. The knight is a child of a patrol root, so passing the root makes the whole group
// live, and destroying the body's parent clears it between cases.
class MeleeEnemyTest : public test::EnemiesWorld {
protected:
    /// A knight: a patrol root with a body at the origin whose box is 1 x 2 above its feet. The sight
    /// box is range 2 times the body's width (2 wide) pushed range x scale x 0.5 = scale units forward,
    /// so an unmirrored knight sees x 0 to 2 and a mirrored one x -2 to 0, y 0 to 2.
    MeleeEnemy& Knight(float scaleX = 1, bool withPatrol = true) {
        SceneObject& root = StageAt("Knight", {0, 0});
        body = &StageAt("Body", {0, 0}, &root);
        body->SetTag("Enemy");
        body->SetLayer(kEnemyLayer);
        body->GetTransform().SetLocalScale(Vector3(scaleX, 1, 1));
        BoxCollider2D& box = body->AddComponent<BoxCollider2D>();
        box.size = {1, 2};
        box.offset = {0, 1};
        anim = &AddAnimator(*body, {"meleeAttack"});
        MeleeEnemy& knight = body->AddComponent<MeleeEnemy>();
        knight.VarsValues = values;
        knight.attackCooldown = 1;
        knight.range = 2;
        knight.colliderDistance = 0.5f;
        knight.boxCollider = &box;
        knight.playerLayer = LayerMask::Of(kPlayerLayer);
        knight.attackSound = test::Clip("melee_swing");
        if (withPatrol) {
            // A patrol with no speed: it only stands for being switched off and on.
            patrol = &root.AddComponent<EnemyPatrol>();
            patrol->leftEdge = &StageAt("Left", {-3, 0}, &root).GetTransform();
            // The patrol and its edges hang on the root rather than on the body, so the knight has
            // to look up its ancestors to find the patrol.
            patrol->rightEdge = &StageAt("Right", {3, 0}, &root).GetTransform();
            patrol->enemy = &body->GetTransform();
        }
        Live({&root});
        return knight;
    }
    SceneObject* body = nullptr;
    Animator* anim = nullptr;
    EnemyPatrol* patrol = nullptr;
};

TEST_F(MeleeEnemyTest, TheSightBoxLiesInFrontOfTheEnemyOnTheSideItsScaleFaces) {
    struct Case {
        float scaleX;
        float playerX;  // the player's box is 1 wide
        bool seen;
    };
    // The player reaches half a unit to each side of its centre. At 3.0 it spans 2.5 to 3.5 and
    // misses a box ending at 2; at -1.5 it spans -2 to -1, wholly behind an unmirrored knight.
    const Case cases[] = {
        {1, 1.5f, true},   {1, -1.5f, false}, {1, 3.0f, false},
        {-1, -1.5f, true}, {-1, 1.5f, false}, {-1, -3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << ", player at " << c.playerX);
        MeleeEnemy& knight = Knight(c.scaleX, false);  // a patrol would face it the way it walks
        SceneObject& player = PlayerAt({c.playerX, 1});
        Frames(1);
        EXPECT_EQ(knight.PlayerInSight(), c.seen);
        // The knight is new in each case, so a health reference can only come from this sighting,
        // and it stays null when the player is not seen.
        EXPECT_EQ(knight.playerHealth.Get() != nullptr, c.seen);
        world.Destroy(*body->Parent());
        world.Destroy(player);
        Frames(1);
    }
}

TEST_F(MeleeEnemyTest, ANonPlayerColliderOnThePlayerLayerMetFirstHidesThePlayer) {
    struct Case {
        const char* name;
        int blockerLayer;
        bool seen;
    };
    const Case cases[] = {
        {"blocker on the player layer", kPlayerLayer, false},
        {"blocker on another layer", kGroundLayer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeleeEnemy& knight = Knight();
        // Both objects overlap the box. On the player layer the blocker is the one collider the
        // check goes by, and since it is not the player, nothing is seen; on the ground layer the
        // mask leaves it out.
        SceneObject& blocker = BoxAt("Untagged", {1, 1}, c.blockerLayer);  // made first: met first
        SceneObject& player = PlayerAt({1.5f, 1});
        Frames(1);
        EXPECT_EQ(knight.PlayerInSight(), c.seen);
        EXPECT_EQ(anim->GetBool("meleeAttack"), c.seen);
        for (SceneObject* object : {body->Parent(), &blocker, &player}) world.Destroy(*object);
        Frames(1);
    }
}

TEST_F(MeleeEnemyTest, TheFirstStrikeComesAtOnceAndTheNextAfterTheCooldown) {
    MeleeEnemy& knight = Knight();
    PlayerAt({1.5f, 1});
    Frames(1);
    EXPECT_TRUE(anim->GetBool("meleeAttack"));
    // This timer counts up from 0 after a strike, and the next one is due when it reaches
    // attackCooldown.
    EXPECT_EQ(knight.cooldownTimer, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"melee_swing"});
    anim->ResetTrigger("meleeAttack");
    // Eight times 0.125 is exactly 1 in floating point, so this also shows that a timer equal to
    // the cooldown is enough.
    Frames(8);  // 1 s: exactly the cooldown
    EXPECT_TRUE(anim->GetBool("meleeAttack"));
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(MeleeEnemyTest, TheStrikeHurtsOnlyAPlayerStillInTheBox) {
    struct Case {
        const char* name;
        Vector2 playerAtHitFrame;
        bool hurt;
    };
    // The attack has already begun in each case, so the outcome rests on where the player is at
    // the hit frame. At y 4 its lower side is near 3, above the box's top at 2.
    const Case cases[] = {
        {"still in front", {1.5f, 1}, true},
        {"stepped behind", {-1.5f, 1}, false},
        {"jumped over", {1.5f, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeleeEnemy& knight = Knight();
        SceneObject& player = PlayerAt({1.5f, 1});
        Frames(1);  // seen: the attack starts
        player.GetTransform().SetPosition(Vector3(c.playerAtHitFrame, 0));
        Frames(1);
        knight.DamagePlayer();  // the attack's hit frame
        EXPECT_FLOAT_EQ(HealthOf(player), c.hurt ? kPlayerHealth - kEnemyDamage : kPlayerHealth);
        world.Destroy(*body->Parent());
        world.Destroy(player);
        Frames(1);
    }
}

TEST_F(MeleeEnemyTest, AnEnemyStandingInTheBoxIsNeverStruck) {
    MeleeEnemy& knight = Knight();
    // With every layer in the mask the other enemy is no longer filtered out by its layer, so
    // sparing it depends on the check for the player.
    knight.playerLayer = LayerMask::All();
    SceneObject& other = BoxAt("Enemy", {1.5f, 1}, kEnemyLayer);
    other.AddComponent<Health>().VarsValues = values;
    Frames(1);
    knight.DamagePlayer();
    EXPECT_FLOAT_EQ(HealthOf(other), 10);
    EXPECT_FALSE(anim->GetBool("meleeAttack"));
}

TEST_F(MeleeEnemyTest, ThePatrolStopsWhileThePlayerIsSeenAndWalksOnWhenItLeaves) {
    MeleeEnemy& knight = Knight();
    // The reference is set as soon as the knight is live, before a frame has run.
    EXPECT_EQ(knight.enemyPatrol.Get(), patrol) << "found on the nearest ancestor";
    SceneObject& player = PlayerAt({6, 1});
    Frames(1);
    EXPECT_TRUE(patrol->Enabled());
    // The patrol has no speed, so the knight stays at x 0 and only the player's moves between 6
    // and 1.5 decide what is seen.
    player.GetTransform().SetPosition(Vector3(1.5f, 1, 0));
    Frames(2);
    EXPECT_FALSE(patrol->Enabled());
    player.GetTransform().SetPosition(Vector3(6, 1, 0));
    Frames(2);
    EXPECT_TRUE(patrol->Enabled());
}

TEST_F(MeleeEnemyTest, WithoutAPatrolItAttacksInPlace) {
    MeleeEnemy& knight = Knight(1, false);
    EXPECT_EQ(knight.enemyPatrol.Get(), nullptr);
    PlayerAt({1.5f, 1});
    Frames(1);
    EXPECT_TRUE(anim->GetBool("meleeAttack"));
    // A missing patrol is an accepted setup: the knight attacks as usual and nothing is logged
    // about it.
    EXPECT_TRUE(LogIsClean());
}

}  // namespace
}  // namespace ember
