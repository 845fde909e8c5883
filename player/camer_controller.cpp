/*
 * Moves its object along world x by speed times frame time while an arrow key is held. The x
 * stored on start is only logged, so it does not follow later movement.
 */
#include "player/camer_controller.hpp"

#include <cstdio>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/system/log.hpp"

namespace ember {

void CamerController::Describe(TypeBuilder<CamerController>& t) {
    t.Field("speed", &CamerController::speed)
        .Field("clampLeft", &CamerController::clampLeft)
        .Field("clampRight", &CamerController::clampRight)
        .Field("cameraX", &CamerController::cameraX);
}

void CamerController::OnStart() { cameraX = GetTransform().Position().x; }

void CamerController::OnFrame() {
    const Keyboard& keys = GetWorld().Get<InputSystem>().GetKeyboard();
    float step = speed * GetWorld().Clock().FrameTime();
    Transform& own = GetTransform();
    // The limit is tested before the step, so the object may stop up to one step beyond it: from
    // 9.9 with a limit of 10, a step of 0.3 ends at 10.2.
    if (keys.IsHeld("Right") && own.Position().x < clampRight) own.Translate({step, 0, 0}, Space::World);
    if (keys.IsHeld("Left") && own.Position().x > clampLeft) own.Translate({-step, 0, 0}, Space::World);
    if (keys.IsHeld("Space")) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", cameraX);
        GetWorld().GetLog().Info(text);
    }
}

EMBER_REGISTER_COMPONENT(CamerController);

}  // namespace ember
