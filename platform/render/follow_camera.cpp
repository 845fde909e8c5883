/*
 * Keeps an object's transform framing a target and hands the resulting pose to the camera brain.
 * Enabling it joins the brain and arms a snap, so the first frame with a target jumps into place;
 * later frames take a damped step towards the desired centre, held inside the bounds. Noise is
 * added when the pose is read in State, after the transform has moved.
 */
#include "platform/render/follow_camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera_brain.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/display.hpp"

namespace ember {

namespace {
// ln(100): the gap shrinks to 1% in `damping` seconds.
constexpr float kDampingRate = 4.60517f;
constexpr float kMinSize = 0.001f;

// The centre on one axis that keeps a view of `half` either side within [low, high].
float ConfineAxis(float centre, float half, float low, float high) {
    // This case also keeps the clamp below valid, since its lower limit must not exceed its upper
    // one. With half 5 and centre 1, bounds 0 to 20 give 5, while bounds 0 to 8 give the middle,
    // 4.
    if (high - low <= 2 * half) return (low + high) / 2;
    return std::clamp(centre, low + half, high - half);
}

// How far to move on one axis: nothing inside the dead zone, the excess beyond it, damped.
float Close(float gap, float halfZone, float damping, float seconds) {
    // A gap of 3 with a half zone of 1 leaves an excess of 2; with damping 0.5, a step of 0.5 s
    // covers 1.98 of it. The exponential makes two half steps cover as much as one whole step, so
    // the frame rate does not change the motion towards a still target.
    float excess = std::abs(gap) <= halfZone ? 0.0f : gap - std::copysign(halfZone, gap);
    // Tested before the division, which a damping of 0 would break.
    if (damping <= 0) return excess;
    return excess * (1 - std::exp(-kDampingRate * seconds / damping));
}
}  // namespace

void FollowCamera::Describe(TypeBuilder<FollowCamera>& t) {
    t.Field("follow", &FollowCamera::follow)
        .Field("lookAt", &FollowCamera::lookAt)
        .Field("orthographicSize", &FollowCamera::orthographicSize)
        .Field("priority", &FollowCamera::priority)
        .Field("followOffset", &FollowCamera::followOffset)
        .Field("damping", &FollowCamera::damping)
        .Field("screenOffset", &FollowCamera::screenOffset)
        .Field("deadZone", &FollowCamera::deadZone)
        .Field("confine", &FollowCamera::confine)
        .Field("boundsMin", &FollowCamera::boundsMin)
        .Field("boundsMax", &FollowCamera::boundsMax)
        .Method("SnapToTarget", &FollowCamera::SnapToTarget);
}
EMBER_REGISTER_COMPONENT(FollowCamera);

void FollowCamera::OnEnable() {
    // Stays set until a snap really happens: without a target SnapToTarget returns early, and the
    // jump waits for the first frame that has one.
    snapPending_ = true;
    if (CameraBrain* brain = GetWorld().Find<CameraBrain>()) brain->Add(*this);
}

void FollowCamera::OnDisable() {
    if (CameraBrain* brain = GetWorld().Find<CameraBrain>()) brain->Remove(*this);
}

Transform* FollowCamera::Target() const {
    if (Transform* target = follow.Get()) return target;
    return lookAt.Get();
}

Vector2 FollowCamera::ViewSize() const {
    const Display* display = GetWorld().Find<Display>();
    Vector2 pixels = display ? display->DrawableSize() : Vector2(1280, 720);
    float height = 2 * std::max(orthographicSize, kMinSize);
    return {height * (pixels.y > 0 ? pixels.x / pixels.y : 1.0f), height};
}

Vector2 FollowCamera::Confined(Vector2 centre) const {
    if (!confine) return centre;
    const Vector2 half = ViewSize() * 0.5f;
    return {ConfineAxis(centre.x, half.x, boundsMin.x, boundsMax.x),
            ConfineAxis(centre.y, half.y, boundsMin.y, boundsMax.y)};
}

Vector2 FollowCamera::DesiredCentre(const Transform& target) const {
    // With a view 16 wide, screenOffset.x 0.25 and the target at x 10, the centre is 10 + 0.25 *
    // 16 = 14. The picture then starts at 6, which puts the target a quarter of the way across.
    return ToVector2(target.Position()) + followOffset - (screenOffset - Vector2(0.5f, 0.5f)) * ViewSize();
}

void FollowCamera::SnapToTarget() {
    Transform* target = Target();
    if (!target) return;
    GetTransform().SetPosition(Confined(DesiredCentre(*target)));
    snapPending_ = false;
}

void FollowCamera::Frame(float seconds) {
    Transform* target = Target();
    if (!target) return;
    if (snapPending_) {
        SnapToTarget();
        return;
    }
    Vector2 centre = ToVector2(GetTransform().Position());
    Vector2 gap = DesiredCentre(*target) - centre;
    // The zone is centred on the desired place, so half of it lies on either side: 0.2 of a view
    // 16 wide allows 1.6 units each way. Negative sizes count as no zone.
    Vector2 halfZone = glm::max(deadZone, Vector2(0, 0)) * ViewSize() * 0.5f;
    Vector2 step{Close(gap.x, halfZone.x, damping.x, seconds), Close(gap.y, halfZone.y, damping.y, seconds)};
    // Damped as before, then held inside the bounds: at a level's edge the camera stops, and after
    // the window changes shape it is back inside at once.
    Vector2 next = Confined(centre + step);
    if (next != centre) GetTransform().SetPosition(next);
}

void FollowCamera::OnLateFrame() {
    const float seconds = GetWorld().Clock().FrameTime();
    // Framing and noise come before Apply, so that State already gives this frame's pose when the
    // brain hands it on.
    Frame(seconds);
    if (CameraNoise* noise = GetObject().GetComponent<CameraNoise>()) noise->Advance(seconds);
    CameraBrain* brain = GetWorld().Find<CameraBrain>();
    if (brain && brain->Active() == this) brain->Apply();
}

CameraPose FollowCamera::State() const {
    CameraPose pose;
    pose.position = ToVector2(GetTransform().Position());
    pose.rotation = GetTransform().EulerAngles().z;
    pose.orthographicSize = std::max(orthographicSize, kMinSize);
    if (const CameraNoise* noise = GetObject().GetComponent<CameraNoise>()) {
        pose.position += noise->PositionOffset();
        pose.rotation += noise->RotationOffset();
    }
    return pose;
}

}  // namespace ember
