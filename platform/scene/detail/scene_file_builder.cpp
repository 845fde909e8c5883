/*
 * Turns a checked plan into staged objects in two phases. BuildSome makes the nodes in plan order
 * and sets the fields marked valid, while ApplyValue queues references and event bindings in refs_
 * and events_. ResolveReferences then turns the queued node numbers into objects, so it must wait
 * until the last node is built. Both phases rely on objects_[i] being the object of plan node i.
 */
#include "platform/scene/detail/scene_file_builder.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember::detail {

std::size_t PlanBuilder::BuildSome(std::size_t count) {
    // The next node is the number already built, so a call resumes where the last one stopped:
    // with 5 nodes and 3 built, a count of 4 builds nodes 3 and 4 and returns 5.
    for (std::size_t i = 0; i < count && !AllBuilt(); ++i) BuildNode(static_cast<int>(objects_.size()));
    return objects_.size();
}

void PlanBuilder::BuildNode(int index) {
    const PlanNode& node = plan_.nodes[static_cast<std::size_t>(index)];
    // Parents come before children in the plan, so the parent's object is already in the list.
    SceneObject* parent = node.parent >= 0 ? objects_[static_cast<std::size_t>(node.parent)] : nullptr;
    SceneObject& object = stage_.CreateObject(node.name, parent);
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerAngles(node.rotation);
    transform.SetLocalScale(node.scale);
    if (!node.active) object.SetActive(false);
    for (const PlanComponent& component : node.components) {
        if (!component.info) continue;
        Component& made = object.AddComponent(component.info->create());
        made.SetEnabled(component.enabled);
        SetFields(index, component, made);
    }
    // Runs after the components are made, since a finisher looks them up (MakeLevelFrame needs the
    // TileMap). Queued references are still unset here.
    if (node.finish) node.finish(object);
    objects_.push_back(&object);
}

void PlanBuilder::SetFields(int node, const PlanComponent& component, Component& made) {
    for (const PlanField& field : component.fields) {
        if (!field.valid) continue;
        const FieldInfo* info = component.info->FindField(field.name);
        ValueContext context(plan_, registry_, assets_, layers_, field.scope);
        context.refs = &refs_;
        context.events = &events_;
        context.where =
            plan_.Place(node, field.scope) + ": field " + component.info->name + "." + field.name + ": ";
        std::string problem = ApplyValue(*field.value, *info->ops, info->address(made), context);
        // The check passed this value; only a loader that made the wrong type of asset gets here.
        if (!problem.empty()) errors_.push_back(context.where + problem);
    }
}

namespace {

// Compares TypeInfo addresses, so a component of a derived type does not match; the first match
// wins.
Component* FindOfKind(const SceneObject& object, const TypeInfo& kind) {
    for (const auto& component : object.Components()) {
        if (component->Type() == &kind) return component.get();
    }
    return nullptr;
}

}  // namespace

void PlanBuilder::ResolveReferences() {
    for (const PendingRef& ref : refs_) {
        SceneObject& target = *objects_[static_cast<std::size_t>(ref.node)];
        if (ref.ops->kind == FieldKind::ObjectRef) {
            ref.ops->setRef(ref.field, &target);
            continue;
        }
        // A kind written as "Path:Kind" must match exactly; without one, the field's own ops
        // search the object.
        Component* component = ref.kind ? FindOfKind(target, *ref.kind) : ref.ops->findOn(target);
        if (!component || !ref.ops->setRef(ref.field, component)) {
            std::string_view kind = ref.kind ? std::string_view(ref.kind->name) : registry_.NameOf(*ref.ops->target);
            errors_.push_back(
                ref.where + "object \"" + ref.written + "\" has no " +
                (kind.empty() ? std::string("component of the field's kind") : std::string(kind)));
        }
    }
    for (const PendingEvent& event : events_) {
        SceneObject& target = *objects_[static_cast<std::size_t>(event.node)];
        for (const auto& component : target.Components()) {
            if (component->Type() && component->Type()->type == event.type->type) {
                event.binding->target.Reset(component.get());
                break;
            }
        }
    }
    refs_.clear();
    events_.clear();
}

}  // namespace ember::detail
