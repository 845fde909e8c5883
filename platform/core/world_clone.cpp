// Copies of objects made from templates.
#include <unordered_map>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// Originals mapped to their copies, so references into the copied hierarchy can follow.
struct CloneMap {
    std::unordered_map<const Object*, Object*> copies;

    // A target with no entry comes back unchanged, which is how references out of the copied
    // hierarchy are kept.
    Object* Remap(Object* target) const {
        auto it = copies.find(target);
        return it == copies.end() ? target : it->second;
    }
};

// Rewrites references in place. An array is walked only when its elements are references or arrays
// themselves, and the recursion then handles nested arrays; lists of plain values are skipped.
// Null references stay null.
void RemapField(const FieldOps& ops, void* field, const CloneMap& map) {
    switch (ops.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            if (Object* target = ops.getRef(field)) ops.setRef(field, map.Remap(target));
            break;
        case FieldKind::Array:
        case FieldKind::Event:  // its elements are the bindings' targets
            if (ops.element->kind == FieldKind::ObjectRef || ops.element->kind == FieldKind::ComponentRef ||
                ops.element->kind == FieldKind::Array) {
                for (std::size_t i = 0, n = ops.size(field); i < n; ++i) RemapField(*ops.element, ops.at(field, i), map);
            }
            break;
        default: break;
    }
}

}  // namespace

SceneObject& World::Clone(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = CloneStaged(original);
    GoLive(copy, parent);
    return copy;
}

SceneObject& World::Clone(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                          SceneObject* parent) {
    // Placed while still staged, so creation calls see the final pose; the pose is in world space,
    // so the copy goes under its parent first.
    SceneObject& copy = CloneStaged(original);
    if (parent) {
        Detach(copy);
        Attach(copy, parent);
    }
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    GoLive(copy, parent);
    return copy;
}

// Works in two passes: the first builds the whole copied tree and fills the map, the second
// redirects references. They can't be merged, because a field may refer to an object further down
// the tree that has no copy yet.
SceneObject& World::CloneStaged(const SceneObject& original) {
    CloneMap map;
    std::vector<Component*> copies;
    std::function<SceneObject&(const SceneObject&, SceneObject*)> copyTree =
        [&](const SceneObject& from, SceneObject* copyParent) -> SceneObject& {
        SceneObject& to = CreateStagedObject(from.Name(), copyParent);
        to.tag_ = from.tag_;
        to.layer_ = from.layer_;
        to.activeSelf_ = from.activeSelf_;
        Transform& t = to.GetTransform();
        t.SetLocalPosition(from.GetTransform().LocalPosition());
        t.SetLocalRotation(from.GetTransform().LocalRotation());
        t.SetLocalScale(from.GetTransform().LocalScale());
        map.copies[&from] = &to;
        // The new object already has its transform, so it is filled in above and skipped in the
        // loop below. It still needs its own entry here, or references to the original's transform
        // would not follow.
        map.copies[&from.GetTransform()] = &t;
        for (const auto& component : from.Components()) {
            if (component.get() == &from.GetTransform() || !component->IsAlive()) continue;
            const TypeInfo* type = component->Type();
            // An abstract type has an empty `create`, so it is left out here like an unregistered
            // one, and the rest of the object is still copied.
            if (!type || !type->create) {
                log_.Error("copy of \"" + from.Path() + "\": a component of an unregistered type was left out");
                continue;
            }
            Component& copy = to.AddComponent(type->create());
            copy.enabled_ = component->enabled_;
            for (const FieldInfo& field : type->fields) {
                field.ops->copy(field.Address(*component), field.address(copy));
            }
            map.copies[component.get()] = &copy;
            copies.push_back(&copy);
        }
        for (SceneObject* child : from.Children()) copyTree(*child, &to);
        return to;
    };
    SceneObject& root = copyTree(original, nullptr);
    // If a knight's field refers to its child sword, the copied field still names the original
    // sword until this pass swaps in the copy.
    for (Component* copy : copies) {
        for (const FieldInfo& field : copy->Type()->fields) RemapField(*field.ops, field.address(*copy), map);
    }
    return root;
}

void World::GoLive(SceneObject& stagedRoot, SceneObject* parent) {
    if (parent) {
        Detach(stagedRoot);
        Attach(stagedRoot, parent);
    }
    // Whether an object is active depends on its parents, so this has to follow the attachment.
    RecomputeActiveFlags(stagedRoot);
    // Under a staged parent the copy stays staged too, and gets no activation calls here.
    if (parent && parent->IsStaged()) return;
    std::erase(stagedRoots_, &stagedRoot);
    MarkLive(stagedRoot);
    // A copy with a parent is reached through that parent; listing it as a root as well would
    // visit it twice.
    if (!parent) (stagedRoot.persistent_ ? keptRoots_ : roots_).push_back(&stagedRoot);
    callListsDirty_ = true;
    // Runs last, so activation calls find the copy attached, marked live and in its root list.
    RunActivationCallsTree(stagedRoot);
}

}  // namespace ember
