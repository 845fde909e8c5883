/*
 * Checks a plan in place before its objects are built, using the same ApplyValue as the builder
 * but with no field to write to. One pass finds the component types of all nodes, and a second
 * checks layers, components and fields. The results stay in the plan as component.info, node.layer
 * and field.valid, which PlanBuilder reads. A problem is added to errors_ and checking goes on
 * with the next item.
 */
#include "platform/scene/detail/scene_file_checker.hpp"

#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/scene/detail/scene_file_fields.hpp"
#include "platform/scene/detail/scene_file_values.hpp"

namespace ember::detail {
namespace {

class PlanChecker {
public:
    PlanChecker(ScenePlan& plan, const TypeRegistry& registry, AssetLibrary* assets,
                const LayerLookup& layers, std::vector<std::string>& errors)
        : plan_(plan), registry_(registry), assets_(assets), layers_(layers), errors_(errors) {}

    void Run() {
        // Types first for every object: event bindings look at the components of other objects.
        for (PlanNode& node : plan_.nodes) {
            for (PlanComponent& component : node.components) component.info = Addable(component.type);
        }
        for (std::size_t i = 0; i < plan_.nodes.size(); ++i) CheckNode(static_cast<int>(i));
    }

private:
    // Null for an unknown name, an abstract type or Transform. CheckComponent repeats these three
    // tests to give each its own message, so a new condition here needs a matching one there.
    const TypeInfo* Addable(const std::string& name) const {
        const TypeInfo* info = registry_.Find(name);
        return info && info->create && info->type != typeid(Transform) ? info : nullptr;
    }

    void CheckNode(int index) {
        PlanNode& node = plan_.nodes[static_cast<std::size_t>(index)];
        // Without a written layer the node keeps its default, 0. Messages use layerScope because
        // an override may have written the value from another file than the object's own.
        if (node.layerValue) {
            std::string problem = ReadLayer(*node.layerValue, layers_, node.layer);
            if (!problem.empty())
                errors_.push_back(plan_.Place(index, node.layerScope) + ": layer: " + problem);
        }
        for (PlanComponent& component : node.components) CheckComponent(index, component);
    }

    // The places are only spelled out for an error: a level has thousands of fields and nearly
    // all of them are fine.
    void CheckComponent(int node, PlanComponent& component) {
        auto place = [&] { return plan_.Place(node, component.scope) + ": component \"" + component.type + "\": "; };
        const TypeInfo* info = registry_.Find(component.type);
        if (!info) return errors_.push_back(place() + "no component type has this name");
        if (info->type == typeid(Transform)) {
            return errors_.push_back(place() + "every object has one; set it with the object's \"transform\"");
        }
        if (!info->create) return errors_.push_back(place() + "is abstract; name one of its concrete types");
        for (PlanField& field : component.fields) CheckField(node, *info, field);
    }

    void CheckField(int node, const TypeInfo& type, PlanField& field) {
        auto where = [&] { return plan_.Place(node, field.scope) + ": field " + type.name + "." + field.name + ": "; };
        const FieldInfo* info = type.FindField(field.name);
        if (!info) return errors_.push_back(where() + type.name + " has no field of this name");
        ValueContext context(plan_, registry_, assets_, layers_, field.scope);
        // The null field makes this a trial run: nothing is stored and no reference is queued.
        // Assets are still loaded, so one that fails to load is reported before building.
        std::string problem = ApplyValue(*field.value, *info->ops, nullptr, context);
        if (!problem.empty()) return errors_.push_back(where() + problem);
        // Set last, so a field that failed above stays false and SetFields skips it.
        field.valid = true;
    }

    ScenePlan& plan_;
    const TypeRegistry& registry_;
    AssetLibrary* assets_;
    const LayerLookup& layers_;
    std::vector<std::string>& errors_;
};

}  // namespace

void CheckPlan(ScenePlan& plan, const TypeRegistry& registry, AssetLibrary* assets, const LayerLookup& layers,
               std::vector<std::string>& errors) {
    PlanChecker(plan, registry, assets, layers, errors).Run();
}

}  // namespace ember::detail
