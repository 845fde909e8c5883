#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace ember {

class World;

/// An object of a scene: a name, a tag, a physics layer, activation, a place in the hierarchy,
/// a transform and components. Made and destroyed only through its World.
class SceneObject final : public Object {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// Exact, case-sensitive comparison.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// The object's own flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// Own flag and every ancestor's: whether the object takes part in the scene.
    bool ActiveInScene() const { return activeInScene_; }
    /// Switches the object on or off; components below it get enable or disable calls at once.
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// Moves the object under `parent` (nullptr: a root) as the last child, keeping its local values.
    void SetParent(SceneObject* parent);
    /// Names from the scene root down, joined by "/".
    std::string Path() const;
    /// The first descendant whose path relative to this object is `relativePath` ("Arm/Hand").
    SceneObject* FindChild(std::string_view relativePath) const;
    World& GetWorld() const { return *world_; }

    /// Adds a component of type T. On a live, active object it gets its create and enable calls now.
    template <class T>
    T& AddComponent();
    /// Adds a component made elsewhere (the type registry's factory).
    Component& AddComponent(std::unique_ptr<Component> component);
    /// The first component of kind T on this object, or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first component of kind T on this object or below it, depth first. Inactive objects count
    /// only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first component of kind T on this object or above it.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// The first component registered as exactly `kind` ("Globo"), or nullptr: how code reaches a
    /// component whose header it may not include (a folder above its own).
    Component* FindComponentOfKind(std::string_view kind) const;

    /// True while the object belongs to a scene being built and has had no calls yet.
    bool IsStaged() const { return !live_; }
    bool IsMarkedForDestruction() const { return markedForDestruction_; }

private:
    friend class World;
    SceneObject(World& world, std::string name);
    void ForEachInTree(const auto& visit, bool includeInactive) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInScene_ = true;
    bool live_ = false;
    bool markedForDestruction_ = false;
    bool persistent_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

void SceneObject::ForEachInTree(const auto& visit, bool includeInactive) const {
    if (!includeInactive && !activeInScene_) return;
    if (!visit(*this)) return;
    for (SceneObject* child : children_) child->ForEachInTree(visit, includeInactive);
}

template <class T>
T& SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    AddComponent(std::move(component));
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInTree(
        [&](const SceneObject& object) {
            if (!found) found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachInTree(
        [&](const SceneObject& object) {
            for (T* match : object.GetComponents<T>()) found.push_back(match);
            return true;
        },
        includeInactive);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace ember
