/*
 * Copies the tagged player's x to the camera each frame, then eases a look-ahead value that stays
 * separate from the position. The player is looked up once on start; without one the frame step
 * does nothing.
 */
#include "player/camera_controller.hpp"

#include <algorithm>

#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember {

void CameraController::Describe(TypeBuilder<CameraController>& t) {
    t.Field("Speed", &CameraController::Speed)
        .Field("currentPosX", &CameraController::currentPosX)
        .Field("velocity", &CameraController::velocity)
        .Field("aheadDistance", &CameraController::aheadDistance)
        .Field("cameraSpeed", &CameraController::cameraSpeed)
        .Field("lookAhead", &CameraController::lookAhead)
        .Field("player", &CameraController::player);
}

void CameraController::OnStart() { player = GetWorld().FindWithTag(tags::kPlayer); }

void CameraController::OnFrame() {
    if (!player) return;
    const Transform& target = player->GetTransform();
    Vector3 own = GetTransform().Position();
    GetTransform().SetPosition(Vector3(target.Position().x, own.y, own.z));
    // The upper bound keeps a long frame from overshooting the goal: at cameraSpeed 2, a 0.1 s
    // frame closes 0.2 of the gap, while 0.8 s closes all of it.
    float fraction = std::clamp(GetWorld().Clock().FrameTime() * cameraSpeed, 0.0f, 1.0f);
    float goal = aheadDistance * target.LocalScale().x;
    lookAhead += (goal - lookAhead) * fraction;
}

void CameraController::MoveToNewRoom(Transform& _newRoom) { currentPosX = _newRoom.Position().x; }

EMBER_REGISTER_COMPONENT(CameraController);

}  // namespace ember
