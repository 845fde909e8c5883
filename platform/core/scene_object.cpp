/*
 * Keeps a scene object's own data and hands what affects the rest of the scene to its world.
 * Hierarchy changes go through the world's detach, attach and activation refresh in that order,
 * and added components are announced to it. A layer out of range or a parent that would close a
 * loop is logged and changes nothing.
 */
#include "platform/core/scene_object.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    transform->object_ = this;
    transform->type_ = TypeRegistry::Builtin().Find(typeid(Transform));
    components_.push_back(std::move(transform));
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        world_->GetLog().Error("object \"" + Path() + "\": layer " + std::to_string(layer) +
                               " is outside 0 to 31; it stays " + std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshActivation(*this);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so it also catches an object being put under
    // itself. A loop in the parent chain would leave this walk and Path() without an end.
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            world_->GetLog().Error("object \"" + Path() + "\" cannot become a child of its own descendant");
            return;
        }
    }
    world_->Detach(*this);
    world_->Attach(*this, parent);
    world_->RefreshActivation(*this);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneObject* SceneObject::FindChild(std::string_view relativePath) const {
    std::string_view head = relativePath.substr(0, relativePath.find('/'));
    for (SceneObject* child : children_) {
        // Siblings may share a name, so a failed search below one goes on to the next: for
        // "Arm/Hand", a first "Arm" without a "Hand" does not hide a second one that has it.
        if (child->name_ != head) continue;
        if (head.size() == relativePath.size()) return child;
        if (SceneObject* found = child->FindChild(relativePath.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = this;
    // typeid on the reference gives the most derived type, so a component passed as its base still
    // finds its own entry. Type and hooks are filled in before the world hears of the component.
    if (!added.type_) added.type_ = TypeRegistry::Builtin().Find(typeid(added));
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added); behaviour && added.type_) {
        behaviour->hooks_ = added.type_->hooks;
    }
    components_.push_back(std::move(component));
    world_->OnComponentAdded(added);
    return added;
}

Component* SceneObject::FindComponentOfKind(std::string_view kind) const {
    for (const auto& component : components_) {
        if (component->Type() && component->Type()->name == kind) return component.get();
    }
    return nullptr;
}

}  // namespace ember
