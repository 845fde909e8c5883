#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/detail/scene_file_fields.hpp"
#include "platform/scene/detail/scene_file_plan.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {
class AssetLibrary;
class SceneObject;
class TypeRegistry;
class World;
}  // namespace ember

namespace ember::detail {

/// Makes a checked plan's objects as staged objects, a few at a time, then sets the references.
class PlanBuilder final {
public:
    PlanBuilder(World& world, const ScenePlan& plan, const TypeRegistry& registry, AssetLibrary* assets,
                const LayerLookup& layers, std::vector<std::string>& errors)
        : stage_(world),
          plan_(plan),
          registry_(registry),
          assets_(assets),
          layers_(layers),
          errors_(errors) {}

    /// Builds up to `count` more objects; returns how many are built so far.
    std::size_t BuildSome(std::size_t count);
    std::size_t Built() const { return objects_.size(); }
    bool AllBuilt() const { return objects_.size() == plan_.nodes.size(); }
    /// Sets every reference and event binding (call once, after all objects are built).
    void ResolveReferences();
    const std::vector<SceneObject*>& Roots() const { return stage_.Roots(); }

private:
    void BuildNode(int index);
    void SetFields(int node, const PlanComponent& component, Component& made);

    SceneStage stage_;
    const ScenePlan& plan_;
    const TypeRegistry& registry_;
    AssetLibrary* assets_;
    const LayerLookup& layers_;
    std::vector<std::string>& errors_;
    std::vector<SceneObject*> objects_;
    std::vector<PendingRef> refs_;
    std::vector<PendingEvent> events_;
};

}  // namespace ember::detail
