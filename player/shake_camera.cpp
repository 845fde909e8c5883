/*
 * Keeps a follow camera on the player and drives its noise for timed shakes. OnStart finds the
 * camera, noise and player and lowers the shake strength if the calm-screen assist is on.
 * CameraMove stores a shake's length and starting strength; OnFrame then counts the time down and
 * writes the faded amplitude. The stored zoom is applied every frame, whether or not a shake is
 * running.
 */
#include "player/shake_camera.hpp"

#include <algorithm>

#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/store/store.hpp"
#include "save/assists.hpp"
#include "save/store_keys.hpp"

namespace ember {

void ShakeCamera::Describe(TypeBuilder<ShakeCamera>& t) {
    t.Field("followCamera", &ShakeCamera::followCamera)
        .Field("cameraNoise", &ShakeCamera::cameraNoise)
        .Field("movementTime", &ShakeCamera::movementTime)
        .Field("totalTimeMovement", &ShakeCamera::totalTimeMovement)
        .Field("initialIntensity", &ShakeCamera::initialIntensity)
        .Field("players", &ShakeCamera::players)
        .Field("player", &ShakeCamera::player)
        .Field("sizeCamera", &ShakeCamera::sizeCamera);
}

float ShakeCamera::StoredSize() const { return GetWorld().Get<Store>().GetFloat(keys::kFov, defaults::kFov); }

void ShakeCamera::OnStart() {
    sizeCamera = StoredSize();
    if (Assists::Read(GetWorld().Get<Store>()).calmScreen) shakeShare_ = Assists::kCalmShake;
    player = GetWorld().FindWithTag(tags::kPlayer);
    Instance.Set(this);
    if (auto* own = GetObject().GetComponent<FollowCamera>()) followCamera = own;
    if (followCamera) {
        Transform* target = player ? &player->GetTransform() : nullptr;
        followCamera->lookAt = target;
        followCamera->follow = target;
        followCamera->orthographicSize = sizeCamera;
    }
    if (auto* own = GetObject().GetComponent<CameraNoise>()) cameraNoise = own;
}

void ShakeCamera::OnFrame() {
    // Read every frame so a zoom changed in the settings applies at once.
    if (followCamera) followCamera->orthographicSize = StoredSize();
    player = GetWorld().FindWithTag(tags::kPlayer);
    Instance.Set(this);
    // The frame in which the time runs out still gets past this test, so the amplitude is written
    // as zero once before later frames return here.
    if (movementTime <= 0) return;
    movementTime -= GetWorld().Clock().FrameTime();
    // Share of the shake already elapsed: with 2 s in all and 0.5 s left it is 0.75, so a starting
    // gain of 4 has faded to 1. The clamp handles a frame that overshoots the end, and a total of
    // zero counts as finished instead of being divided by.
    float fraction = totalTimeMovement > 0 ? std::clamp(1 - movementTime / totalTimeMovement, 0.0f, 1.0f) : 1.0f;
    if (cameraNoise) cameraNoise->amplitudeGain = initialIntensity + (0 - initialIntensity) * fraction;
}

void ShakeCamera::CameraMove(float intensity, float frecuency, float time) {
    // Scaled before it is stored, so the fade in OnFrame also starts from the reduced strength.
    intensity *= shakeShare_;
    if (cameraNoise) {
        // A shake of no length would otherwise never fade: it ends before it shows.
        cameraNoise->amplitudeGain = time > 0 ? intensity : 0;
        cameraNoise->frequencyGain = frecuency;
    }
    totalTimeMovement = time;
    movementTime = time;
    initialIntensity = intensity;
}

EMBER_REGISTER_COMPONENT(ShakeCamera);

}  // namespace ember
