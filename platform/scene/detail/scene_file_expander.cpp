/*
 * Copies scene and prefab definitions into one flat list of plan nodes that refer to each other by
 * index. Expand sends an object to ExpandPlain or ExpandInstance, and both call Expand again for
 * the children, so a parent gets its node before they do. An instance first copies its prefab's
 * root in a new scope, then lays its own changes over the copy in the scope of the file that
 * placed it. Field and layer values stay pointers into the definitions, which plan_.keep holds
 * alive. Problems are appended to errors_ and expansion carries on.
 */
#include "platform/scene/detail/scene_file_expander.hpp"

#include <algorithm>

#include "platform/scene/detail/scene_file_values.hpp"

namespace ember::detail {
namespace {

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so "Root" comes back whole while
// "Root/Child" gives "Child".
std::string LastSegment(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Value and scope are replaced together, so a reference in an override resolves in the file that
// wrote the override. A field the prefab did not write is appended.
void SetField(PlanComponent& component, const std::string& name, const DataValue* value, int scope) {
    for (PlanField& field : component.fields) {
        if (field.name == name) {
            field.value = value;
            field.scope = scope;
            return;
        }
    }
    component.fields.push_back({name, value, scope});
}

}  // namespace

void PlanExpander::ExpandScene(std::shared_ptr<const SceneDefinition> scene) {
    plan_.scopes.push_back({scene->file, "", -1, "", {}, {}, ""});
    for (const ObjectDef& root : scene->roots) Expand(root, -1, 0);
    // Moved last, because the loop above still reads `scene`; the nodes now point into the
    // definition it owns.
    plan_.keep.push_back(std::move(scene));
}

void PlanExpander::ExpandPrefab(std::shared_ptr<const PrefabFile> prefab) {
    errors_.insert(errors_.end(), prefab->errors.begin(), prefab->errors.end());
    if (prefab->definition.roots.empty()) return;
    int scope = AddScope(*prefab);
    chain_.push_back(prefab->name);
    int root = Expand(prefab->definition.roots.front(), -1, scope);
    chain_.pop_back();
    if (root >= 0) {
        // Looked up again by index: Expand may have added scopes and moved the vector's storage.
        plan_.scopes[static_cast<std::size_t>(scope)].root = root;
        plan_.scopes[static_cast<std::size_t>(scope)].rootName = Node(root).name;
    }
    plan_.keep.push_back(std::move(prefab));
}

int PlanExpander::Expand(const ObjectDef& def, int parent, int scope) {
    return def.prefab ? ExpandInstance(def, parent, scope) : ExpandPlain(def, parent, scope);
}

int PlanExpander::ExpandPlain(const ObjectDef& def, int parent, int scope) {
    int node = NewNode(def.name.value_or(LastSegment(def.path)), parent, scope);
    if (node < 0) return -1;
    ApplyProperties(def, node, scope);
    AddComponents(def, node, scope);
    // emplace keeps the first node when an id is repeated within one scope.
    if (def.id) plan_.scopes[static_cast<std::size_t>(scope)].ids.emplace(*def.id, node);
    for (const ObjectDef& child : def.children) Expand(child, node, scope);
    return node;
}

int PlanExpander::ExpandInstance(const ObjectDef& def, int parent, int scope) {
    std::string problem;
    std::shared_ptr<const PrefabFile> prefab = FindPrefab(*def.prefab, problem);
    if (!prefab) {
        // Stand in an empty object, so references to it and its children report nothing more.
        errors_.push_back(plan_.scopes[static_cast<std::size_t>(scope)].file + ": object \"" + def.path +
                          "\": prefab \"" + *def.prefab + "\": " + problem);
        // ExpandPlain does not read the overrides, so they are dropped here without further
        // errors.
        return ExpandPlain(def, parent, scope);
    }
    int inner = AddScope(*prefab);
    chain_.push_back(*def.prefab);
    // FindPrefab refuses a prefab without roots, so front() is valid here.
    int root = Expand(prefab->definition.roots.front(), parent, inner);
    chain_.pop_back();
    plan_.keep.push_back(prefab);
    if (root < 0) return -1;
    plan_.scopes[static_cast<std::size_t>(inner)].root = root;
    // Taken before the instance's own name is applied: when a prefab root "Bat" is placed as
    // "Boss", the prefab's own reference "Bat/Wing" still resolves.
    plan_.scopes[static_cast<std::size_t>(inner)].rootName = Node(root).name;
    if (def.name) Node(root).name = *def.name;
    ApplyProperties(def, root, scope);
    // Overrides follow the instance's properties and so win over them. They run before the
    // instance's own components and children are added, so they reach just what the prefab
    // supplied.
    for (const OverrideDef& change : def.overrides) ApplyOverride(change, root, scope, *def.prefab);
    AddComponents(def, root, scope);
    // The id belongs to the file that placed the instance, so it goes in the outer scope, not in
    // the prefab's.
    if (def.id) plan_.scopes[static_cast<std::size_t>(scope)].ids.emplace(*def.id, root);
    for (const ObjectDef& child : def.children) Expand(child, root, scope);
    return root;
}

std::shared_ptr<const PrefabFile> PlanExpander::FindPrefab(const std::string& name, std::string& problem) {
    if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
        problem = "includes itself (";
        // Starts at the earlier use of the name: with the chain A, B, C and `name` B, the message
        // reads "B -> C -> B".
        for (auto it = std::find(chain_.begin(), chain_.end(), name); it != chain_.end(); ++it)
            problem += *it + " -> ";
        problem += name + ")";
        return nullptr;
    }
    // The chain does not yet hold `name`, so 16 nested prefabs pass and the 17th is refused.
    if (chain_.size() >= kMaxPrefabDepth) {
        problem = "prefabs are nested more than " + std::to_string(kMaxPrefabDepth) + " deep";
        return nullptr;
    }
    std::shared_ptr<const PrefabFile> prefab = prefabs_.Find(name, problem);
    if (!prefab) return nullptr;
    errors_.insert(errors_.end(), prefab->errors.begin(), prefab->errors.end());
    if (prefab->definition.roots.empty()) {
        problem = "its file could not be read";
        return nullptr;
    }
    return prefab;
}

int PlanExpander::AddScope(const PrefabFile& prefab) {
    plan_.scopes.push_back({prefab.definition.file, prefab.name, -1, "", {}, {}, ""});
    return static_cast<int>(plan_.scopes.size()) - 1;
}

int PlanExpander::NewNode(std::string name, int parent, int scope) {
    // full_ keeps the message to one per expander, however many objects are then turned away. The
    // message reads scopes.front(), so a scope must exist before the first node is made.
    if (plan_.nodes.size() >= kMaxSceneObjects) {
        if (!full_) {
            errors_.push_back(plan_.scopes.front().file + ": more than " + std::to_string(kMaxSceneObjects) +
                              " objects; do prefabs include each other many times?");
        }
        full_ = true;
        return -1;
    }
    int node = static_cast<int>(plan_.nodes.size());
    // May move the existing nodes, so a PlanNode reference must not be held across a call that
    // adds nodes.
    plan_.nodes.emplace_back();
    Node(node).name = std::move(name);
    Node(node).parent = parent;
    Node(node).scope = scope;
    if (parent >= 0)
        Node(parent).children.push_back(node);
    else
        plan_.roots.push_back(node);
    return node;
}

// Only what the definition writes is copied, so an instance that leaves out its tag keeps the
// prefab's.
void PlanExpander::ApplyProperties(const ObjectDef& def, int node, int scope) {
    PlanNode& n = Node(node);
    if (def.tag) n.tag = *def.tag;
    if (def.layer) {
        n.layerValue = &*def.layer;
        n.layerScope = scope;
    }
    if (def.active) n.active = *def.active;
    if (def.transform.position) n.position = *def.transform.position;
    if (def.transform.rotation) n.rotation = *def.transform.rotation;
    if (def.transform.scale) n.scale = *def.transform.scale;
}

void PlanExpander::ApplyOverride(const OverrideDef& change, int root, int scope, const std::string& prefab) {
    int target = plan_.FindBelow(root, change.path);
    if (target < 0) {
        errors_.push_back(plan_.Place(root, scope) + ": override \"" + change.path + "\": prefab \"" +
                          prefab + "\" has no object \"" + change.path + "\"");
        return;
    }
    if (change.component.empty()) return ApplyProperty(change, target, scope);
    // Takes the first component of that type when the object has several.
    for (PlanComponent& component : Node(target).components) {
        if (component.type == change.component)
            return SetField(component, change.field, &change.value, scope);
    }
    errors_.push_back(plan_.Place(target, scope) + ": field " + change.component + "." + change.field +
                      ": the prefab gives this object no " + change.component + " to override");
}

void PlanExpander::ApplyProperty(const OverrideDef& change, int node, int scope) {
    PlanNode& n = Node(node);
    const DataValue& value = change.value;
    std::string problem;
    if (change.field == "active") {
        if (value.kind == DataValue::Kind::Bool)
            n.active = value.boolean;
        else
            problem = "expected true or false, got " + DescribeValue(value);
    } else if (change.field == "tag") {
        if (value.IsString() && !value.text.empty())
            n.tag = value.text;
        else
            problem = "expected a non-empty string, got " + DescribeValue(value);
    } else if (change.field == "layer") {
        // Kept as written, with its scope, because the layer names are not known here; the plan's
        // check turns it into a number.
        n.layerValue = &value;
        n.layerScope = scope;
    } else if (change.field == "position") {
        problem = ReadVector3(value, n.position);
    } else if (change.field == "rotation") {
        problem = ReadRotation(value, n.rotation);
    } else {
        // Every remaining field name is read as a scale, so callers must pass one of the six
        // property names.
        problem = ReadScale(value, n.scale);
    }
    if (!problem.empty())
        errors_.push_back(plan_.Place(node, scope) + ": override " + change.field + ": " + problem);
}

void PlanExpander::AddComponents(const ObjectDef& def, int node, int scope) {
    for (const ComponentDef& written : def.components) {
        // Appended even if the node already has a component of this type; the two are not merged.
        // The type pointer stays null until the plan is checked.
        PlanComponent component{written.type, nullptr, written.enabled, scope, {}};
        for (const FieldDef& field : written.fields)
            component.fields.push_back({field.name, &field.value, scope});
        Node(node).components.push_back(std::move(component));
    }
}

}  // namespace ember::detail
