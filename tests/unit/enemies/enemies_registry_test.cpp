// Level data reaches the enemies' fields and animation events reach their methods by name; the
// shots derived from the contact damage carry its fields too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/type_registry.hpp"

namespace ember {
namespace {

// Compares the registry with a table written out by hand, so renaming, adding or dropping a
// registered field calls for the same change here.
TEST(EnemiesRegistry, EveryFieldAndEventMethodIsReachableByName) {
    struct Case {
        const char* type;
        // Inherited fields are listed too: both projectile types repeat the three of EnemyDamage.
        std::vector<std::string> fields;
        std::vector<std::string> methods;
    };
    const Case cases[] = {
        {"EnemyDamage", {"VarsValues", "damage", "sound"}, {}},
        {"EnemyProjectile",
         {"VarsValues", "damage", "sound", "Speed", "resetTime", "lifetime", "anim", "coll", "hit"},
         {"ActivateProjectile", "Deactivate"}},
        {"EnemyProjectile2",
         {"VarsValues", "damage", "sound", "Speed", "resetTime", "lifetime", "anim", "coll", "hit", "left",
          "Enemy"},
         {"ActivateProjectile", "Deactivate"}},
        {"EnemyThrowable",
         {"player", "projectileRight", "projectileLeft", "anim", "fireballSound", "active"},
         {"DeactivateThrowable", "DeactivateProjectiles"}},
        {"Throwable",
         {"enemy", "player", "enemyThrowable", "speed", "enemyX", "targetX", "dist", "nextX", "baseY", "height",
          "anim", "active", "fireballTimer", "arrivalDistance"},
         {"Deactivate"}},
        {"FireballBoss2", {"direction", "speed", "velocity", "damage"}, {}},
        {"MeleeEnemy",
         {"VarsValues", "attackCooldown", "range", "colliderDistance", "boxCollider", "playerLayer",
          "cooldownTimer", "attackSound", "anim", "playerHealth", "enemyPatrol"},
         {"DamagePlayer"}},
        {"RangedScript",
         {"attackCooldown", "firepoint", "fireballs", "cooldownTimer", "fireballSound", "anim", "player"},
         {"RangedAttack", "FindFireball"}},
        {"EnemyFireballHolder", {"enemy"}, {}},
        {"Enemy", {"movementDistance", "speed", "damage", "movingLeft", "leftEdge", "rightEdge"}, {}},
    };
    for (const Case& c : cases) {
        // Names the type in each failure message, since all the types share the same checks.
        SCOPED_TRACE(c.type);
        const TypeInfo* info = TypeRegistry::Builtin().Find(c.type);
        // Fatal, because info is dereferenced below; the types after a missing one are then not
        // checked in that run.
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->create) << "level data can place it";
        // Together with the lookups below this pins the exact set: a fourth field on EnemyDamage
        // would make 4 against 3 even though the listed ones are all found.
        EXPECT_EQ(info->fields.size(), c.fields.size());
        for (const std::string& field : c.fields) EXPECT_NE(info->FindField(field), nullptr) << field;
        // Methods are checked for presence alone, so an extra one passes unnoticed and an empty
        // list checks nothing.
        for (const std::string& method : c.methods) EXPECT_NE(info->FindMethod(method), nullptr) << method;
    }
}

}  // namespace
}  // namespace ember
