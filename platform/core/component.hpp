#pragma once
#include <string_view>

#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
class Transform;
class World;
struct TypeInfo;

/// Something attached to a scene object. Components are made by SceneObject::AddComponent and
/// owned by their object; the world calls their hooks (see World for the order).
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    /// Components with an enabled flag (behaviours, colliders, renderers) honour it; a disabled
    /// component gets no frame calls. Switching it while its object is active calls enable/disable.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the scene.
    bool IsActiveAndEnabled() const;

    /// The registered type, or nullptr for a type that was never registered.
    const TypeInfo* Type() const { return type_; }
    /// The registered name ("PlayerMovement"), or "" when unregistered.
    std::string_view TypeName() const;

    /// Lifecycle hooks. Create runs once, the first time the object is active in the scene;
    /// Enable and Disable whenever the component starts or stops taking part; Destroy once, last.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // the last hook it got was Enable, not Disable
};

}  // namespace ember
