/*
 * Draws one frame in a fixed order: bodies take their interpolated pose, the draw list is built
 * from it, the simulated pose is put back, and the backend renders the finished list. The filter
 * goes to the builder before Build, because it decides the texture inset used there.
 */
#include "platform/render/draw_pass.hpp"

#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/body_interpolation.hpp"
#include "platform/render/camera_brain.hpp"
#include "platform/render/display.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/render/render_backend.hpp"

namespace ember {

namespace {
Transform* FollowedTarget(const World& world) {
    const CameraBrain* brain = world.Find<CameraBrain>();
    const FollowCamera* active = brain ? brain->Active() : nullptr;
    if (!active) return nullptr;
    return active->follow ? active->follow.Get() : active->lookAt.Get();
}
}  // namespace

void DrawPass::Draw(World& world, const World* companion) {
    BodyInterpolation* interpolation = world.Find<BodyInterpolation>();
    Transform* target = FollowedTarget(world);
    // Read before Apply, so the difference below is just what interpolation added: a simulated x
    // of 3.0 shown at 2.8 gives a shift of -0.2.
    const Vector3 simulated = target ? target->Position() : Vector3(0, 0, 0);
    if (interpolation) interpolation->Apply();
    const Vector2 shift = target ? ToVector2(target->Position() - simulated) : Vector2(0, 0);
    const Display* display = world.Find<Display>();
    const TextureFilter filter = display ? display->Filter() : TextureFilter::Nearest;
    builder_.SetFilter(filter);
    builder_.Build(world, backend_.OutputSize(), list_, shift, companion);
    if (interpolation) interpolation->Restore();
    backend_.SetTextureFilter(filter);
    backend_.Render(list_);
}

}  // namespace ember
