#pragma once
// A level-sized world for the enemies and their shots: physics without gravity, recorded audio with
// a shared sound manager, a live tuning object and a player with health. Frames are 0.125 s, exact in
// binary, so timers reach their limits exactly.
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {

class EnemiesWorld : public GameWorld {
protected:
    static constexpr int kPlayerLayer = 10;
    static constexpr int kEnemyLayer = 11;
    static constexpr int kGroundLayer = 8;
    static constexpr int kEnemyShotLayer = 13;
    static constexpr float kEnemyDamage = 3;
    static constexpr float kPlayerHealth = 10;

    EnemiesWorld() : GameWorld(kEighth) {
        AddSoundManager();
        physics.SetGravity({0, 0});
        SceneObject& tuning = Staged("Tuning");
        values = &tuning.AddComponent<varValues>();
        Live({&tuning});
        values->damageEnenemy = kEnemyDamage;
        values->healthPlayer = static_cast<int>(kPlayerHealth);
        values->healthEnemy = 10;
    }

    SceneObject& StageAt(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        return Staged(name, position, parent);
    }
    /// A live player: a dynamic body with a 1 x 2 box centred on its position and full health, with no
    /// invulnerability after a hit. Its health starts with the next frame.
    SceneObject& PlayerAt(Vector2 position) {
        SceneObject& player = StageAt("Player", position);
        player.SetTag("Player");
        player.SetLayer(kPlayerLayer);
        player.AddComponent<Rigidbody2D>().freezeRotation = true;
        player.AddComponent<BoxCollider2D>().size = {1, 2};
        player.AddComponent<Health>().VarsValues = values;
        Live({&player});
        return player;
    }
    /// A live static box tagged `tag` on `layer`.
    SceneObject& BoxAt(const std::string& tag, Vector2 position, int layer = 0, Vector2 size = {1, 1}) {
        SceneObject& box = StageAt(tag, position);
        box.SetTag(tag);
        box.SetLayer(layer);
        box.AddComponent<BoxCollider2D>().size = size;
        Live({&box});
        return box;
    }
    static float HealthOf(const SceneObject& object) { return object.GetComponent<Health>()->currentHealth(); }
    static Vector3 At(const SceneObject& object) { return object.GetTransform().Position(); }
    static Collider& ColliderOf(SceneObject& object) { return *object.GetComponent<BoxCollider2D>(); }
    int CountLogged(LogLevel level, std::string_view fragment) const {
        int count = 0;
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == level && entry.message.find(fragment) != std::string::npos) ++count;
        }
        return count;
    }
    bool LogIsClean() const { return !log.HasAtLeast(LogLevel::Warning); }

    varValues* values = nullptr;
};

}  // namespace ember::test
