#pragma once
// A gameplay world for traps and interactables: the shared tuning, the collect action, and a
// player (dynamic body, box, Health) that tests walk into and out of triggers.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/input_system.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {

class TrapWorld : public GameWorld {
protected:
    static constexpr double kFrame = kDefaultFrame;
    static constexpr double kSixteenth = 1.0 / 16;  // exact in binary: waits end on whole frames
    static constexpr int kZone = 15;
    /// Where the player stands when it is in no trigger.
    static constexpr Vector2 kAway{-50, 0};

    TrapWorld() {
        StillLevel();
        input.AddAction("collect", ActionKind::Button);
        store->SetInt(keys::kDificulty, dificulty::kExtreme);
        tuning = &world.CreateObject("Tuning").AddComponent<varValues>();
        tuning->healthPlayer = 10;
        tuning->healthEnemy = 300;
        tuning->damageEnenemy = 2;
    }

    /// A creature of `tag` (Player or Enemy) with `iFrames` seconds of invulnerability after a hit,
    /// live and started after one frame.
    Health& Creature(const std::string& tag, Vector2 at = kAway, float iFrames = 0.5f) {
        SceneObject& object = Staged(tag, at);
        object.SetTag(tag);
        object.SetLayer(tag == "Player" ? 10 : 11);
        object.AddComponent<Rigidbody2D>().gravityScale = 0;
        object.AddComponent<BoxCollider2D>().size = {1, 1};
        auto& health = object.AddComponent<Health>();
        health.VarsValues.Reset(tuning);
        health.iFramesDuration = iFrames;
        health.numberofFlashes = 1;
        health.deathSound = Clip("death");
        world.MakeLive({&object});
        Frames(1, kSixteenth);
        return health;
    }
    Health& Player(Vector2 at = kAway) { return Creature("Player", at); }

    /// A trigger box on the zone layer, staged: add the component under test, then MakeLive.
    SceneObject& TriggerBox(const std::string& name, Vector2 at, Vector2 size = {2, 2}) {
        SceneObject& object = Staged(name, at);
        object.SetLayer(kZone);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = true;
        return object;
    }

    /// Moves `object` and runs one frame, so its contacts are reported.
    void MoveTo(SceneObject& object, Vector2 at, double seconds = kFrame) {
        object.GetTransform().SetPosition(Vector3(at, 0));
        Frames(1, seconds);
    }
    /// Presses collect in the next frame and runs it.
    void Press(double seconds = kFrame) {
        queued.Press("collect");
        Frames(1, seconds);
    }
    bool Logged(LogLevel level, const std::string& message) const {
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == level && entry.message == message) return true;
        }
        return false;
    }
    int Played(const std::string& clip) const {
        const std::vector<std::string> clips = Sounds();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }

    varValues* tuning = nullptr;
};

}  // namespace ember::test
