#pragma once
// A level-sized world for coins, chests and the level result: the collect button, the player, the
// level's tuning and run counter, and a few helpers to place what these tests touch.
#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input_action.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/ui/text_label.hpp"
#include "player/var_values.hpp"
#include "progress/controller_chests_count.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {

class ProgressWorld : public GameWorld {
protected:
    static constexpr int kLevel = 7;

    ProgressWorld() : GameWorld(kEighth) {
        AddSoundManager();
        input.AddAction("collect", ActionKind::Button);
    }

    /// A staged object at (x, y).
    SceneObject& StageAt(std::string name, float x, float y, SceneObject* parent = nullptr) {
        SceneObject& object = Staged(std::move(name), parent);
        object.GetTransform().SetPosition(Vector3(x, y, 0));
        return object;
    }
    /// The player: a 1 x 1 box. With `body` it floats on a dynamic body, so it meets triggers in
    /// real physics steps.
    SceneObject& StagePlayer(float x, float y, bool body = false) {
        SceneObject& player = StageAt("Player", x, y);
        player.SetTag("Player");
        if (body) player.AddComponent<Rigidbody2D>().gravityScale = 0;
        player.AddComponent<BoxCollider2D>();
        return player;
    }
    Collider& ColliderOf(SceneObject& object) const { return *object.GetComponent<BoxCollider2D>(); }
    TextLabel& StageLabel(std::string name, SceneObject& parent) {
        return Staged(std::move(name), &parent).AddComponent<TextLabel>();
    }
    /// The level's tuning and run counter with its four heads-up texts (children "Chest1".."Coin").
    SceneObject& StageCounter() {
        SceneObject& hud = Staged("Hud");
        values = &hud.AddComponent<varValues>();
        counter = &hud.AddComponent<ControllerChestsCount>();
        counter->VarsValues = values;
        counter->levelIndex = kLevel;
        counter->chest1 = &StageLabel("Chest1", hud);
        counter->chest2 = &StageLabel("Chest2", hud);
        counter->chest3 = &StageLabel("Chest3", hud);
        counter->coin = &StageLabel("Coin", hud);
        return hud;
    }
    std::string Text(const Ref<TextLabel>& label) const { return label ? label->Text() : "<none>"; }
    /// One press of the collect button: down in one input frame, up in the next.
    void PressCollect() { Tap("collect"); }

    varValues* values = nullptr;
    ControllerChestsCount* counter = nullptr;
};

}  // namespace ember::test
