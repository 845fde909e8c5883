#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/scene_definition.hpp"

namespace ember {
class SceneObject;
struct TypeInfo;
}  // namespace ember

namespace ember::detail {

/// Where written values resolve their references: the scene itself, or one prefab instance
/// (paths start at the prefab's root as its file names it; ids are those of the prefab's file).
struct PlanScope {
    std::string file;      // the file whose values these are, as messages name it
    std::string prefab;    // the prefab's name; "" for the scene
    int root = -1;         // the instance root; -1 for the scene
    std::string rootName;  // the root's name in the prefab's file
    std::unordered_map<std::string, int> ids;
    // How messages name objects that a file names otherwise than by path (a Tiled map's
    // `object 41 "Bat"`); objects below one are named from it.
    std::unordered_map<int, std::string> labels;
    std::string within;  // where references resolve, for messages; "" for this scene or the prefab
};

struct PlanField {
    std::string name;
    const DataValue* value = nullptr;
    int scope = 0;       // the scope that wrote the value (a prefab, or the scene overriding it)
    bool valid = false;  // passed the check and will be set
};

struct PlanComponent {
    std::string type;
    const TypeInfo* info = nullptr;  // set by the check when the type exists and can be added
    bool enabled = true;
    int scope = 0;
    std::vector<PlanField> fields;
};

/// One object of the scene to build, with prefabs already copied in and overrides applied.
struct PlanNode {
    std::string name;
    std::string tag = "Untagged";
    const DataValue* layerValue = nullptr;  // checked into `layer`
    int layerScope = 0;
    int layer = 0;
    bool active = true;
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // Euler degrees
    Vector3 scale{1, 1, 1};
    int parent = -1;
    std::vector<int> children;
    int scope = 0;  // the scope that made the object
    std::vector<PlanComponent> components;
    // Finishes the object in code once its components are made (a map's tile layer adds its
    // tiles and colliders); empty for most.
    std::function<void(SceneObject&)> finish;
};

/// A scene or prefab file flattened into the objects to build: parents before children, in
/// scene order. The definitions the values point into are kept alive with it.
struct ScenePlan {
    std::vector<PlanNode> nodes;
    std::vector<PlanScope> scopes;
    std::vector<int> roots;
    std::vector<std::shared_ptr<const void>> keep;

    /// The object's path from the scene root.
    std::string PathOf(int node) const;
    /// The object's path as the file of `scope` sees it.
    std::string PathIn(int node, int scope) const;
    /// `<file>: object "<path>"` for messages about values of `scope` on `node`.
    std::string Place(int node, int scope) const;
    /// The object a reference written in `scope` names ("Root/Child" or "#id"), or -1 with `error` set.
    int Resolve(int scope, std::string_view reference, std::string& error) const;
    /// The child of `node` at relative path "A/B", or -1.
    int FindBelow(int node, std::string_view relativePath) const;
};

}  // namespace ember::detail
