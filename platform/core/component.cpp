/*
 * Forwards a component's lookups to its owning object, and passes a change of the enabled flag on
 * to the world when the object is taking part in the scene.
 */
#include "platform/core/component.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

World& Component::GetWorld() const { return object_->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_->ActiveInScene(); }

std::string_view Component::TypeName() const { return type_ ? std::string_view(type_->name) : std::string_view(); }

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has stops here, so the world only hears of real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Not attached yet (made by the registry): the flag is all there is; AddComponent honours it.
    if (!object_) return;
    SceneObject& object = *object_;
    // The new flag is already stored; these cases skip only the world call.
    if (object.IsStaged() || !object.ActiveInScene() || !IsAlive()) return;
    if (enabled) {
        object.GetWorld().EnableComponent(*this);
    } else {
        object.GetWorld().DisableComponent(*this);
    }
}

}  // namespace ember
