#pragma once
// The second boss's fight built in code: the boss with its controller under the fight's container,
// templates of its shots and its beam, the arena's teleport area and laser spots, the countdown
// text, and a player. Frames are 1/8 s, so the 3-second pauses end on whole frames.
#include <memory>
#include <string>

#include "bosses/boss2_attack1.hpp"
#include "bosses/boss2_attack3.hpp"
#include "bosses/boss2_controller.hpp"
#include "bosses/laser.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text_label.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember::test {

class Boss2World : public EnemiesWorld {
protected:
    static constexpr Vector2 kBossAt{0, 0};
    static constexpr Vector2 kSpot1{-10, 0};
    static constexpr Vector2 kSpot2{17, 0};
    static constexpr Vector2 kAfterLaser{3, 4};
    static constexpr Vector2 kAreaCentre{0, 5};
    static constexpr Vector2 kAreaSize{16, 6};

    /// Builds the fight; the boss goes live with the player at `playerAt`.
    void BuildFight(Vector2 playerAt = {6, 0}) {
        player = &PlayerAt(playerAt);
        SceneObject& shots = Templates();
        attack1 = &Shot(shots, "Attack1").AddComponent<Boss2Attack1>();
        attack1->VarsValues = values;
        attack3 = &Shot(shots, "Attack3").AddComponent<Boss2Attack3>();
        attack3->VarsValues = values;
        beamTemplate = &Staged("Beam", {0, 0}, &shots);
        beamTemplate->SetLayer(kEnemyShotLayer);
        beamTemplate->AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        BoxCollider2D& ray = beamTemplate->AddComponent<BoxCollider2D>();
        ray.isTrigger = true;
        ray.size = {2, 0.1f};
        ray.offset = {1, 0};  // the beam runs from its origin along its x, mirrored by the scale's sign
        beamTemplate->AddComponent<Laser>();
        beamTemplate->AddComponent<varValues>();

        area = &Staged("TeleportArea", kAreaCentre);
        area->AddComponent<SpriteRenderer>().sprite =
            std::make_shared<Sprite>("sprites/area.png", PixelRect{0, 0, 16, 16}, Vector2(0.5f, 0.5f), 16.0f);
        area->GetTransform().SetLocalScale(Vector3(kAreaSize.x, kAreaSize.y, 1));
        spot1 = &Staged("Spot1", kSpot1);
        spot2 = &Staged("Spot2", kSpot2);
        afterLaser = &Staged("AfterLaser", kAfterLaser);
        countdownObject = &Staged("Countdown");
        countdownObject->AddComponent<TextLabel>();
        countdownObject->SetActive(false);
        reward = &Staged("Reward");
        reward->SetActive(false);

        fight = &Staged("Fight");
        boss = &Staged("Boss", kBossAt, fight);
        controller = &boss->AddComponent<Boss2Controller>();
        controller->attack1Prefab.Reset(&attack1->GetObject());
        controller->attack3Prefab.Reset(&attack3->GetObject());
        controller->laserPrefab.Reset(beamTemplate);
        controller->teleportArea.Reset(area);
        controller->teleportArea1.Reset(spot1);
        controller->teleportArea2.Reset(spot2);
        controller->teleportPositionAfterLaser.Reset(afterLaser);
        controller->countdownText.Reset(countdownObject->GetComponent<TextLabel>());
        controller->rewards = {Ref<SceneObject>(*reward)};
        controller->Parent.Reset(&fight->GetTransform());
        Live();
    }

    SceneObject& Shot(SceneObject& holder, const std::string& name) {
        SceneObject& shot = Staged(name, {0, 0}, &holder);
        shot.SetLayer(kEnemyShotLayer);
        shot.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        BoxCollider2D& box = shot.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        return shot;
    }

    /// The attacks picked so far, as 1 to 4, with the frame of each pick.
    std::vector<std::pair<int, int>> Picks() const {
        std::vector<std::pair<int, int>> picks;
        for (const LogEntry& entry : log.Entries()) {
            if (entry.message.rfind("Ataque ", 0) == 0) picks.push_back({entry.message.back() - '0', entry.frame});
        }
        return picks;
    }

    /// Makes the next laser spot `spot` (1 or 2) by spending draws of the shared random numbers.
    void NextSpotIs(int spot) {
        Random& random = W().Get<Random>();
        for (;;) {
            Random probe = random;
            if ((probe.Range(0, 2) == 1 ? 2 : 1) == spot) return;
            random.Range(0, 2);
        }
    }

    std::string CountdownShown() const {
        return countdownObject->ActiveSelf() ? countdownObject->GetComponent<TextLabel>()->Text() : "(hidden)";
    }

    SceneObject* player = nullptr;
    SceneObject* boss = nullptr;
    SceneObject* fight = nullptr;
    SceneObject* area = nullptr;
    SceneObject* spot1 = nullptr;
    SceneObject* spot2 = nullptr;
    SceneObject* afterLaser = nullptr;
    SceneObject* countdownObject = nullptr;
    SceneObject* reward = nullptr;
    SceneObject* beamTemplate = nullptr;
    Boss2Attack1* attack1 = nullptr;
    Boss2Attack3* attack3 = nullptr;
    Boss2Controller* controller = nullptr;
};

}  // namespace ember::test
