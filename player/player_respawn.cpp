/*
 * Decides what follows a death: a return to the last checkpoint or the end of the game.
 * OnTriggerEnter records checkpoints as they are touched; CheckRespawn weighs that record and the
 * respawn count, then hands over to RespawnAt or GameOver. The difficulty and the assist are read
 * once in OnCreate, so values stored later do not affect this object.
 */
#include "player/player_respawn.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "player/camera_controller.hpp"
#include "player/game_over_handler.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"
#include "save/assists.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

/// Respawns a level allows at `level` difficulty; a negative number means no limit.
int RespawnLimit(int level) {
    switch (level) {
        case dificulty::kEasy:
            return 3;
        case dificulty::kNormal:
            return 2;
        case dificulty::kExtreme:
            return 1;
        default:
            // An unknown stored number lands here too, which lifts the limit rather than ending
            // the game.
            return -1;
    }
}

}  // namespace

void PLayerRespawn::Describe(TypeBuilder<PLayerRespawn>& t) {
    t.Field("checkpointSound", &PLayerRespawn::checkpointSound)
        .Field("currentCheckpoint", &PLayerRespawn::currentCheckpoint)
        .Field("playerHealth", &PLayerRespawn::playerHealth)
        .Field("uiManager", &PLayerRespawn::uiManager)
        .Field("respawnCount", &PLayerRespawn::respawnCount)
        .Field("dificulty", &PLayerRespawn::dificulty)
        .Method("CheckRespawn", &PLayerRespawn::CheckRespawn);
}

void PLayerRespawn::OnCreate() {
    playerHealth.Reset(GetObject().GetComponent<Health>());
    uiManager.Reset(GetWorld().FindFirst<GameOverHandler>());
    dificulty = GetWorld().Get<Store>().GetInt(keys::kDificulty);
    unlimited_ = Assists::Read(GetWorld().Get<Store>()).unlimitedRespawns;
}

void PLayerRespawn::OnTriggerEnter(Collider& other) {
    SceneObject& checkpoint = other.GetObject();
    if (!checkpoint.CompareTag(tags::kCheckpoint)) return;
    currentCheckpoint.Reset(&other.GetTransform());
    SoundManager::PlayShared(checkpointSound);
    // Taken once: with its collider off it cannot be touched again.
    other.SetEnabled(false);
    // The animator is optional; a checkpoint without one is still recorded.
    if (Animator* animator = checkpoint.GetComponent<Animator>()) animator->SetTrigger("appear");
}

void PLayerRespawn::CheckRespawn() {
    Transform* checkpoint = currentCheckpoint.Get();
    // With no checkpoint touched the game ends even when respawns are unlimited.
    if (!checkpoint || RespawnsUsedUp()) {
        GameOver();
        return;
    }
    RespawnAt(*checkpoint);
}

bool PLayerRespawn::RespawnsUsedUp() const {
    if (unlimited_) return false;
    const int limit = RespawnLimit(dificulty);
    // With a limit of 2, counts 0 and 1 allow a respawn and count 2 ends the game. Without the
    // sign test, a limit of -1 would count as used up from the start.
    return limit >= 0 && respawnCount >= limit;
}

void PLayerRespawn::RespawnAt(Transform& checkpoint) {
    if (playerHealth) playerHealth->Respawn();
    GetTransform().SetPosition(checkpoint.Position());
    // Counted before the camera is looked up, so the respawn is used even when the camera cannot
    // be moved.
    ++respawnCount;
    // The checkpoint's direct parent is taken as its room, so a checkpoint nested deeper would
    // send the camera to whatever object sits just above it.
    Transform* room = checkpoint.Parent();
    Camera* camera = Camera::Main(GetWorld());
    CameraController* controller = camera ? camera->GetObject().GetComponent<CameraController>() : nullptr;
    if (room && controller) {
        controller->MoveToNewRoom(*room);
    } else {
        // The player is back either way; only the remembered room is left as it was.
        GetWorld().GetLog().Warning(
            GetObject().Path() + ": PLayerRespawn.CheckRespawn: " +
            (room ? "no main camera with a CameraController"
                  : "checkpoint " + checkpoint.GetObject().Path() + " has no room above it"));
    }
}

void PLayerRespawn::GameOver() {
    // Without a handler the error is logged and nothing more happens: the player is not respawned
    // either.
    if (uiManager) {
        uiManager->GameOver();
        return;
    }
    GetWorld().GetLog().Error(GetObject().Path() +
                              ": field PLayerRespawn.uiManager: no UIManager in the scene; "
                              "the game-over screen cannot be shown");
}

EMBER_REGISTER_COMPONENT(PLayerRespawn);

}  // namespace ember
