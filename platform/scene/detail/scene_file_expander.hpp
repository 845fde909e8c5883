#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/detail/scene_file_plan.hpp"
#include "platform/scene/prefab_library.hpp"

namespace ember::detail {

/// The most objects one scene may expand to; prefabs that include each other many times stop here.
inline constexpr std::size_t kMaxSceneObjects = 100000;
/// The deepest prefabs may include prefabs.
inline constexpr std::size_t kMaxPrefabDepth = 16;

/// Copies definitions into a plan: prefab instances become copies of their prefab's objects with
/// the instance's changes, each instance with its own scope for references.
class PlanExpander final {
public:
    PlanExpander(ScenePlan& plan, PrefabLibrary& prefabs, std::vector<std::string>& errors)
        : plan_(plan), prefabs_(prefabs), errors_(errors) {}

    /// A scene file: scope 0 is the scene.
    void ExpandScene(std::shared_ptr<const SceneDefinition> scene);
    /// A prefab file on its own, as the scene's only root (checking the file): scope 0 is the prefab.
    void ExpandPrefab(std::shared_ptr<const PrefabFile> prefab);
    /// One object (and what it holds) under `parent` (-1: a root), its values written in `scope`;
    /// returns its node, or -1 when the scene is full. `def` must outlive the plan.
    int Expand(const ObjectDef& def, int parent, int scope);
    /// Applies one change to the prefab instance at `root` (`change` must outlive the plan).
    void ApplyOverride(const OverrideDef& change, int root, int scope, const std::string& prefab);

private:
    int ExpandPlain(const ObjectDef& def, int parent, int scope);
    int ExpandInstance(const ObjectDef& def, int parent, int scope);
    std::shared_ptr<const PrefabFile> FindPrefab(const std::string& name, std::string& problem);
    int AddScope(const PrefabFile& prefab);
    int NewNode(std::string name, int parent, int scope);
    void ApplyProperties(const ObjectDef& def, int node, int scope);
    void ApplyProperty(const OverrideDef& change, int node, int scope);
    void AddComponents(const ObjectDef& def, int node, int scope);
    PlanNode& Node(int node) { return plan_.nodes[static_cast<std::size_t>(node)]; }

    ScenePlan& plan_;
    PrefabLibrary& prefabs_;
    std::vector<std::string>& errors_;
    std::vector<std::string> chain_;  // the prefabs being copied, outermost first
    bool full_ = false;
};

}  // namespace ember::detail
