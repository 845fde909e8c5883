#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/data/data_value.hpp"

namespace ember {

/// One field value of a component, as written.
struct FieldDef {
    std::string name;
    DataValue value;
};

/// A component of an object: its registered type name and field values.
struct ComponentDef {
    std::string type;
    bool enabled = true;
    std::vector<FieldDef> fields;
};

/// An object's transform relative to its parent; a part left out keeps its default (or, on a
/// prefab instance, the prefab's value).
struct TransformDef {
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;  ///< Euler degrees
    std::optional<Vector3> scale;
};

/// One change a prefab instance makes to an object of the prefab.
struct OverrideDef {
    std::string path;       ///< below the instance root ("Sparkle/Glow"); "" is the root itself
    std::string component;  ///< registered type name; "" for an object property
    std::string
        field;  ///< the component's field, or "active", "tag", "layer", "position", "rotation", "scale"
    DataValue value;
};

/// An object as a scene or prefab file describes it. With `prefab` set it is an instance of that
/// prefab: its own name, tag, layer, active flag and transform parts replace the prefab root's,
/// its components and children are added to the root, and `overrides` change the prefab's objects.
struct ObjectDef {
    std::string path;  ///< the object's path within its file, for messages
    std::optional<std::string> name;
    std::optional<std::string> id;  ///< for "#id" references within the same file
    std::optional<std::string> tag;
    std::optional<DataValue> layer;  ///< a layer number or name, checked against the layer names
    std::optional<bool> active;
    TransformDef transform;
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
    std::optional<std::string> prefab;  ///< prefab name, relative to prefabs/ without ".prefab.json"
    std::vector<OverrideDef> overrides;
};

/// A scene file's root objects, or a prefab file's single root.
struct SceneDefinition {
    std::string file;  ///< the file as messages name it ("data/scenes/1Game.scene.json")
    std::vector<ObjectDef> roots;
    /// A level's Tiled map, relative to the data root ("levels/1.tmj"): its layers and objects
    /// join the scene under a root object named "Level", after the file's own roots.
    std::optional<std::string> map;
    /// The name of the root that becomes the rock frame around the map (a level's "Bedrock"):
    /// its TileMap is filled with rock around the map's cells and it is moved to frame them.
    std::optional<std::string> frame;
    /// The level furniture the scene holds before its own roots, relative to the data root
    /// ("levels/level.furniture.json"); see AddLevelFurniture.
    std::optional<std::string> furniture;
};

}  // namespace ember
