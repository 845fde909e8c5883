/*
 * Moves a widget each late frame to the screen point of a world target and cancels mirroring
 * inherited from its parents. Follow does both steps, and the mirroring step runs even without a
 * target or camera.
 */
#include "platform/ui/screen_anchor.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"

namespace ember {

void ScreenAnchor::Describe(TypeBuilder<ScreenAnchor>& t) {
    t.Field("target", &ScreenAnchor::target).Field("worldOffset", &ScreenAnchor::worldOffset);
}

void ScreenAnchor::OnLateFrame() { Follow(); }

void ScreenAnchor::Follow() {
    Transform& self = GetTransform();
    // A mirrored parent is undone by mirroring the widget back, so it always reads left to right.
    if (const Transform* parent = self.Parent()) {
        const Vector3 scale = self.LocalScale();
        // LossyScale covers the whole chain above: under a parent at -1, an own scale of 0.5
        // becomes -0.5, and the product is positive again. The widget's own sign is discarded.
        const float sign = parent->LossyScale().x < 0 ? -1.0f : 1.0f;
        self.SetLocalScale(Vector3(std::abs(scale.x) * sign, scale.y, scale.z));
    }
    const Camera* camera = Camera::Main(GetWorld());
    if (!target || !camera) return;
    // The offset is added along the world axes, so it does not turn or scale with the target.
    const Vector3 at = target->Position() + Vector3(worldOffset, 0);
    const Vector2 screen = camera->WorldToScreenPoint(at);
    self.SetPosition(Vector3(screen, self.Position().z));
}

EMBER_REGISTER_COMPONENT(ScreenAnchor);

}  // namespace ember
