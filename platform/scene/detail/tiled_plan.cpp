/*
 * Turns a Tiled map into nodes of a ScenePlan. ExpandTiledMap reads the map, opens a scope and a
 * root node for it, then lets MapExpansion walk the layers in order, making a node for each layer
 * and object and applying their properties. Tile layers only leave a TileLayerFinish on their
 * node; it adds the TileMap and colliders once the build has a real SceneObject. The map and the
 * definitions made on the way are handed to the plan's keep list, since they must outlive the
 * walk. Problems are added to the shared error list and the walk goes on.
 */
#include "platform/scene/detail/tiled_plan.hpp"

#include <array>
#include <deque>
#include <memory>

#include "platform/core/scene_object.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/detail/scene_file_values.hpp"
#include "platform/scene/detail/tiled_collider_merge.hpp"
#include "platform/scene/detail/tiled_map_reader.hpp"
#include "platform/scene/detail/tiled_placement.hpp"

namespace ember::detail {
namespace {

// Property names that stand alone, without a component in front; Property rejects other names of
// that form.
constexpr std::array<std::string_view, 3> kObjectProperties = {"active", "tag", "layer"};

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

template <class List>
bool Contains(const List& list, std::string_view name) {
    for (std::string_view entry : list) {
        if (entry == name) return true;
    }
    return false;
}

// The definitions the plan points into: they live as long as the plan.
struct TiledDefs {
    // Deques, because emplace_back leaves references to earlier elements valid; a vector would
    // move them when it grows.
    std::deque<ObjectDef> objects;
    std::deque<OverrideDef> overrides;
};

// What a layer passes on to the layers inside it, as Tiled draws them.
struct Look {
    Color tint;
    bool visible = true;
};

// Works channel by channel, so tints of nested layers build up: an alpha of 0.5 inside a group of
// 0.5 gives 0.25.
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// What a tile layer's properties set.
struct TileLayerSettings {
    // Empty means the map does not say; then hasPhysicsLayer decides. An explicit false therefore
    // differs from no property.
    std::optional<bool> collides;
    bool hasPhysicsLayer = false;
    std::string sortingLayer = "Default";
    // Empty means the layer takes its number from the count of tile layers met before it.
    std::optional<int> sortingOrder;
};

// Makes a tile layer's TileMap and colliders when the build reaches its object.
class TileLayerFinish {
public:
    // The layer must belong to the given map: it is kept by reference, and only the shared map
    // pointer keeps it alive until the build calls this.
    TileLayerFinish(std::shared_ptr<const TiledMap> map, const TiledLayer& layer, Look look,
                    std::string sortingLayer, int sortingOrder, bool collides)
        : map_(std::move(map)),
          layer_(layer),
          look_(look),
          sortingLayer_(std::move(sortingLayer)),
          sortingOrder_(sortingOrder),
          collides_(collides) {}

    void operator()(SceneObject& object) const {
        TileMap& tiles = object.AddComponent<TileMap>();
        // The two lists run in parallel: entry i of firstIds is the first gid of entry i of
        // tileSets, so both must be filled in the same loop.
        for (const TiledTileSet& set : map_->tileSets) {
            tiles.tileSets.push_back(set.asset);
            tiles.firstIds.push_back(set.firstGid);
        }
        // The grid gets its size before FillCells writes into it.
        tiles.Resize(layer_.width, layer_.height);
        tiles.color = look_.tint;
        tiles.sortingLayer = sortingLayer_;
        tiles.sortingOrder = sortingOrder_;
        // A hidden layer still gets its tiles, and its colliders if it has them; only the TileMap
        // component is disabled.
        tiles.SetEnabled(look_.visible);
        FillCells(tiles);
        if (collides_) AddColliders(object);
    }

private:
    std::uint32_t GidAt(int x, int y) const {
        // Tiled's rows run from the top; the map's from the bottom.
        std::size_t row = static_cast<std::size_t>(layer_.height - 1 - y);
        // Makes no range check; TileLayer has made sure that gids holds width times height
        // entries. With width 20 and height 10, cell (3, 0) is in Tiled's row 9, so index 9 * 20 +
        // 3 = 183. The flip bits are still in the result.
        return layer_.gids[row * static_cast<std::size_t>(layer_.width) + static_cast<std::size_t>(x)];
    }

    void FillCells(TileMap& tiles) const {
        for (int y = 0; y < layer_.height; ++y) {
            for (int x = 0; x < layer_.width; ++x) {
                std::uint32_t gid = GidAt(x, y);
                // A gid carries the tile's id in its low bits and the flips as flags above them,
                // so the two are split here.
                tiles.SetTile(x, y,
                              {static_cast<int>(gid & kGidMask), (gid & kGidFlipX) != 0,
                               (gid & kGidFlipY) != 0, (gid & kGidFlipDiagonal) != 0});
            }
        }
    }

    void AddColliders(SceneObject& object) const {
        // Indexed from the bottom row up, unlike layer_.gids, so the merged rectangles come out
        // with y up and need no further turning.
        std::vector<char> solid(layer_.gids.size(), 0);
        for (int y = 0; y < layer_.height; ++y) {
            for (int x = 0; x < layer_.width; ++x) {
                int local = 0;
                const TiledTileSet* set = map_->TileSetOf(GidAt(x, y), local);
                // A cell that belongs to no tile set, such as an empty one, counts as not solid.
                solid[static_cast<std::size_t>(y) * static_cast<std::size_t>(layer_.width) +
                      static_cast<std::size_t>(x)] = set && set->asset->Collides(local);
            }
        }
        std::vector<CellRect> rects = MergeSolidCells(layer_.width, layer_.height, solid);
        // Without a solid cell the object gets no body either.
        if (rects.empty()) return;
        // One static body carries all the boxes of the layer.
        object.AddComponent<Rigidbody2D>().bodyType = BodyType::Static;
        for (const CellRect& rect : rects) {
            BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
            box.size = {static_cast<float>(rect.width), static_cast<float>(rect.height)};
            // The offset is the middle of the box, while rect.x and rect.y are its lower left
            // cell. A rectangle at (2, 0) of 3 by 1 cells gets size (3, 1) and offset (3.5, 0.5),
            // as a cell is one unit.
            box.offset = {static_cast<float>(rect.x) + box.size.x / 2,
                          static_cast<float>(rect.y) + box.size.y / 2};
        }
    }

    std::shared_ptr<const TiledMap> map_;
    const TiledLayer& layer_;  // held by map_
    Look look_;
    std::string sortingLayer_;
    int sortingOrder_;
    bool collides_;
};

// Walks one map and adds its nodes to the plan. It can be dropped after the walk, because what the
// plan still needs is held by the plan or by the finish functions.
class MapExpansion {
public:
    MapExpansion(PlanExpander& expander, ScenePlan& plan, std::shared_ptr<const TiledMap> map, int scope,
                 const TiledMapSource& source, std::vector<std::string>& errors)
        : expander_(expander),
          plan_(plan),
          map_(std::move(map)),
          scope_(scope),
          source_(source),
          errors_(errors),
          defs_(std::make_shared<TiledDefs>()),
          units_{map_->height, map_->tileWidth, map_->tileHeight} {
        // Done before any node is made, so the definitions stay alive however far the walk gets.
        plan_.keep.push_back(defs_);
    }

    void Layers(const std::vector<TiledLayer>& layers, int parent, const Look& look) {
        for (const TiledLayer& layer : layers) Layer(layer, parent, look);
    }

private:
    void Layer(const TiledLayer& layer, int parent, const Look& outer) {
        int node = NewObject(layer.name, parent, layer.place, "");
        // Without a node there is no parent for the contents, so the whole layer is skipped,
        // nested layers included.
        if (node < 0) return;
        // An offset has no origin, so only y's sign changes: with 16 pixel cells, (8, 32) becomes
        // (0.5, -2).
        Node(node).position = ToVector3(units_.ToWorldOffset(layer.offsetX, layer.offsetY));
        // A layer shows only if all the groups around it do. The look reaches tile layers and
        // nested layers; placed objects get nothing from it.
        Look look{Multiply(outer.tint, layer.tint), outer.visible && layer.visible};
        if (layer.kind == TiledLayer::Kind::Tiles)
            Node(node).tag = "TileMap";  // a "tag" property may change it
        // Must follow the default tag above, so that a property can replace it, and come before
        // TileLayer, which needs the settings.
        TileLayerSettings settings = LayerProperties(layer, node);
        if (layer.kind == TiledLayer::Kind::Tiles) TileLayer(layer, node, look, settings);
        if (layer.kind == TiledLayer::Kind::Group) Layers(layer.layers, node, look);
        for (const TiledObject& object : layer.objects) PlaceObject(object, node);
    }

    void TileLayer(const TiledLayer& layer, int node, const Look& look, const TileLayerSettings& settings) {
        // The count goes up for each tile layer, even one that sets its own order or turns out
        // unusable, so a layer's number does not depend on its neighbours' state. Of three layers
        // where the second sets 10, the orders are 0, 10 and 2.
        int order = settings.sortingOrder.value_or(tileLayers_);
        ++tileLayers_;
        std::size_t cells = static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
        // GidAt relies on this size check. A layer that fails it keeps its node, but gets no
        // TileMap.
        if (!layer.usable || layer.gids.size() != cells || cells == 0) return;
        // Choosing a physics layer is enough to make the tiles solid, unless "collides" says
        // otherwise.
        bool collides = settings.collides.value_or(settings.hasPhysicsLayer);
        Node(node).finish = TileLayerFinish(map_, layer, look, settings.sortingLayer, order, collides);
    }

    // ---- layer properties ----

    TileLayerSettings LayerProperties(const TiledLayer& layer, int node) {
        // A property that fails is reported and the rest are still read.
        TileLayerSettings settings;
        bool tiles = layer.kind == TiledLayer::Kind::Tiles;
        for (const TiledProperty& property : layer.properties) {
            std::string where = map_->file + ": " + layer.place + ": property " + Quote(property.name) + ": ";
            std::string problem = LayerProperty(property, tiles, node, settings);
            if (!problem.empty()) errors_.push_back(where + problem);
        }
        return settings;
    }

    // Returns an empty string on success, otherwise the problem, which LayerProperties prefixes
    // with the place. Values go either straight to the node or into the settings for TileLayer.
    std::string LayerProperty(const TiledProperty& property, bool tiles, int node,
                              TileLayerSettings& settings) {
        const DataValue& value = property.value;
        const std::string& name = property.name;
        if (name == "physicsLayer") {
            // Set before the value is read, so the mere presence of the property counts.
            settings.hasPhysicsLayer = true;
            return ReadLayer(value, source_.layers, Node(node).layer);
        }
        if (name == "active" || name == "tag") return ObjectProperty(name, value, node);
        if (tiles && name == "collides") return Bool(value, settings.collides);
        if (tiles && name == "sortingLayer") {
            if (!value.IsString()) return "expected a string, got " + DescribeValue(value);
            settings.sortingLayer = value.text;
            return {};
        }
        if (tiles && name == "sortingOrder") {
            // Read into a local first, so a value that fails leaves the automatic order in force.
            int order = 0;
            std::string problem = ReadInt(value, order);
            if (problem.empty()) settings.sortingOrder = order;
            return problem;
        }
        return tiles ? "not a property of tile layers (physicsLayer, collides, sortingLayer, sortingOrder, "
                       "active, tag)"
                     : "not a property of this kind of layer (physicsLayer, active, tag)";
    }

    static std::string Bool(const DataValue& value, std::optional<bool>& out) {
        if (value.kind != DataValue::Kind::Bool) return "expected true or false, got " + DescribeValue(value);
        out = value.boolean;
        return {};
    }

    // Callers pass only "active" or "tag"; whatever is not "active" is handled as the tag.
    std::string ObjectProperty(const std::string& name, const DataValue& value, int node) {
        PlanNode& n = Node(node);
        if (name == "active") {
            if (value.kind != DataValue::Kind::Bool)
                return "expected true or false, got " + DescribeValue(value);
            n.active = value.boolean;
        } else if (!value.IsString() || value.text.empty()) {
            return "expected a non-empty string, got " + DescribeValue(value);
        } else {
            n.tag = value.text;
        }
        return {};
    }

    // ---- objects ----

    void PlaceObject(const TiledObject& object, int layerNode) {
        // An object with problems, or whose prefab is missing, still gets a place, so references
        // to it report nothing more; its properties are left alone.
        bool usable = object.usable;
        std::string prefab = usable ? object.className : "";
        if (!prefab.empty() && !PrefabExists(object, prefab)) {
            prefab.clear();
            usable = false;
        }
        // With a prefab and no name of its own, the name stays empty, which makes NewObject leave
        // the definition's name unset. An unnamed object without a prefab gets one from its id,
        // such as "Object 12".
        std::string name = !object.name.empty() ? object.name
                           : !prefab.empty()    ? ""
                                                : "Object " + std::to_string(object.id);
        int node = NewObject(name, layerNode, object.place, prefab, std::to_string(object.id));
        if (node < 0) return;
        Pose(object, node);
        // Comes before Properties, so that a size set by hand is applied after the drawn one.
        if (usable && !prefab.empty()) SizeTrigger(object, node, prefab);
        if (usable) Properties(object, node, prefab);
    }

    // A rectangle drawn for a prefab whose root's first BoxCollider2D is a trigger (an end zone,
    // a hidden zone, a death pit) gives that trigger the rectangle's size, centred on the object
    // (where it is placed). A property BoxCollider2D.size still wins.
    void SizeTrigger(const TiledObject& object, int node, const std::string& prefab) {
        using Shape = TiledObject::Shape;
        if (object.shape != Shape::Rectangle && object.shape != Shape::Ellipse) return;
        // An object drawn without an area leaves the prefab's own size alone.
        if (object.width <= 0 || object.height <= 0) return;
        const PlanComponent* collider = nullptr;
        // The object's own properties are not applied yet, so an isTrigger set on the map does not
        // count here.
        for (const PlanComponent& component : Node(node).components) {
            if (component.type == "BoxCollider2D") {
                collider = &component;
                break;
            }
        }
        bool trigger = false;
        // No collider gives an empty list, and trigger stays false; so does a collider without an
        // isTrigger field.
        for (const PlanField& field : collider ? collider->fields : std::vector<PlanField>{}) {
            if (field.name == "isTrigger" && field.value) trigger = field.value->kind == DataValue::Kind::Bool && field.value->boolean;
        }
        // Only a trigger takes the size: an enemy drawn as a box keeps its body as its prefab made it.
        if (!trigger) return;
        // From pixels to cells: 32 by 48 pixels with 16 pixel cells give a size of 2 by 3.
        Vector2 size{static_cast<float>(object.width / units_.tileWidth),
                     static_cast<float>(object.height / units_.tileHeight)};
        expander_.ApplyOverride(defs_->overrides.emplace_back(OverrideDef{"", "BoxCollider2D", "size", Pair(size)}),
                                node, scope_, prefab);
        // The node already stands at the middle of the shape, so an offset from the prefab would
        // push the trigger off the drawn area.
        expander_.ApplyOverride(
            defs_->overrides.emplace_back(OverrideDef{"", "BoxCollider2D", "offset", Pair({0, 0})}), node, scope_,
            prefab);
    }

    // Builds the two-number list in the form of a value read from a file, because overrides carry
    // a DataValue.
    static DataValue Pair(Vector2 value) {
        DataValue list;
        list.kind = DataValue::Kind::List;
        for (float part : {value.x, value.y}) {
            DataValue number;
            number.kind = DataValue::Kind::Number;
            number.number = part;
            number.text = std::to_string(part);
            list.items.push_back(std::move(number));
        }
        return list;
    }

    // Tells two failures apart: no file found, where Find supplies the problem, and a file without
    // roots, whose own errors are passed on ahead of the line naming the object.
    bool PrefabExists(const TiledObject& object, const std::string& prefab) {
        std::string problem;
        std::shared_ptr<const PrefabFile> file = source_.prefabs->Find(prefab, problem);
        if (file && !file->definition.roots.empty()) return true;
        if (file) {
            errors_.insert(errors_.end(), file->errors.begin(), file->errors.end());
            problem = "the prefab's file could not be read";
        }
        errors_.push_back(map_->file + ": " + object.place + ": class " + Quote(prefab) + ": " + problem);
        return false;
    }

    void Pose(const TiledObject& object, int node) {
        TiledPose pose = PlaceTiledObject(object, units_);
        PlanNode& n = Node(node);
        // Only x and y are replaced; the node keeps its z. The turn is added to the one it has: a
        // prefab at 30 degrees, turned 90 clockwise in Tiled, ends at -60.
        n.position.x = pose.position.x;
        n.position.y = pose.position.y;
        n.rotation.z += pose.rotation;
        // A mirrored tile object mirrors what it places.
        if (object.gid & kGidFlipX) n.scale.x = -n.scale.x;
        // Changes the sign only, so the prefab's scale is kept in size, and a prefab already
        // mirrored turns back.
        if (object.gid & kGidFlipY) n.scale.y = -n.scale.y;
    }

    void Properties(const TiledObject& object, int node, const std::string& prefab) {
        for (const TiledProperty& property : object.properties) {
            std::string problem = Property(property, node, prefab);
            if (!problem.empty())
                errors_.push_back(map_->file + ": " + object.place + ": property " + Quote(property.name) +
                                  ": " + problem);
        }
    }

    // "Component.field", "Child/Path:Component.field", or a property of the object itself.
    std::string Property(const TiledProperty& property, int node, const std::string& prefab) {
        const std::string& name = property.name;
        // "Door:BoxCollider2D.size" splits at the first colon into path "Door" and the rest, then
        // at the first dot into component "BoxCollider2D" and field "size". Later dots stay in the
        // field.
        std::size_t colon = name.find(':');
        std::string path = colon == std::string::npos ? "" : name.substr(0, colon);
        std::string rest = colon == std::string::npos ? name : name.substr(colon + 1);
        // "." names the object itself, just as no path does.
        if (path == ".") path.clear();
        std::size_t dot = rest.find('.');
        // Starts in the form for active, tag and layer: no component, and the whole rest as the
        // field.
        OverrideDef change{path, "", rest, property.value};
        // Needs text on both sides of the dot; ".size" and "size." fall through to the error
        // below.
        if (dot != std::string::npos && dot > 0 && dot + 1 < rest.size()) {
            if (prefab.empty())
                return "the object places no prefab (it has no class), so it has no components to set";
            change.component = rest.substr(0, dot);
            change.field = rest.substr(dot + 1);
        } else if (!Contains(kObjectProperties, rest) || (!path.empty() && prefab.empty())) {
            // Also reached by "Door:active" on an object without a prefab, which has no children
            // to name.
            return "expected \"Component.field\", \"Child/Path:Component.field\", active, tag or layer";
        }
        expander_.ApplyOverride(defs_->overrides.emplace_back(std::move(change)), node, scope_, prefab);
        return {};
    }

    // ---- plan ----

    int NewObject(const std::string& name, int parent, const std::string& label, const std::string& prefab,
                  std::string id = "") {
        // The definition lives in defs_, not on the stack, because the plan may point into it
        // after this returns.
        ObjectDef& def = defs_->objects.emplace_back();
        if (!name.empty()) def.name = name;
        if (!prefab.empty()) def.prefab = prefab;
        if (!id.empty()) def.id = std::move(id);
        // Falls back to the last part of the prefab's name: "Enemies/Bat" gives "Bat". Without a
        // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is used.
        def.path = name.empty() ? prefab.substr(prefab.rfind('/') + 1) : name;
        int node = expander_.Expand(def, parent, scope_);
        // The label is the object's place in the map file. A negative node means nothing was made,
        // and so there is nothing to label.
        if (node >= 0) plan_.scopes[static_cast<std::size_t>(scope_)].labels.emplace(node, label);
        return node;
    }

    // Does not check the index, so negative results of NewObject must be turned away first.
    // Callers keep the index and look the node up again, instead of holding a reference while more
    // nodes are made.
    PlanNode& Node(int node) { return plan_.nodes[static_cast<std::size_t>(node)]; }

    PlanExpander& expander_;
    ScenePlan& plan_;
    std::shared_ptr<const TiledMap> map_;
    int scope_;
    const TiledMapSource& source_;
    std::vector<std::string>& errors_;
    std::shared_ptr<TiledDefs> defs_;
    TiledUnits units_;
    // Runs on through nested groups, so later tile layers get higher numbers across the whole map.
    int tileLayers_ = 0;
};

// Returns null only when the path is bad or names no regular file; a map with faults in its
// content still comes back from ReadTiledMap.
std::shared_ptr<const TiledMap> ReadMap(const TiledMapSource& source, std::vector<std::string>& errors) {
    std::string path;
    std::string problem = NormalizeDataPath(source.path, path);
    // Taking an error code keeps is_regular_file from throwing; a failed lookup then counts as no
    // map.
    std::error_code ec;
    if (problem.empty() && !std::filesystem::is_regular_file(source.dataRoot / path, ec))
        problem =
            "no map " + Quote(path) + " (" + DataFileLabel(source.dataRoot, source.dataRoot / path) + ")";
    if (!problem.empty()) {
        errors.push_back(source.referrer + ": " + problem);
        return nullptr;
    }
    return ReadTiledMap(source.dataRoot, path, errors);
}

}  // namespace

// Returns the index of the map's root node, or -1 if the map could not be found or the root not
// made. A map marked unusable still yields its root, but with nothing below it.
int ExpandTiledMap(PlanExpander& expander, ScenePlan& plan, const TiledMapSource& source,
                   std::vector<std::string>& errors, TiledMapCells* cells) {
    std::shared_ptr<const TiledMap> map = ReadMap(source, errors);
    if (!map) return -1;
    // Left untouched for an unusable map, so the caller has to give it a starting value.
    if (cells && map->usable) *cells = {map->width, map->height};
    plan.keep.push_back(map);
    // Taken before the push, so it is the index of the new scope. Its root is filled in below,
    // once that node exists.
    int scope = static_cast<int>(plan.scopes.size());
    plan.scopes.push_back({map->file, "", -1, "", {}, {}, "this map"});
    // Made on the heap and kept by the plan, since this definition is needed for longer than this
    // call.
    auto root = std::make_shared<ObjectDef>();
    root->name = kTiledRootName;
    root->path = kTiledRootName;
    plan.keep.push_back(root);
    int rootNode = expander.Expand(*root, -1, scope);
    if (rootNode < 0) return -1;
    plan.scopes[static_cast<std::size_t>(scope)].root = rootNode;
    plan.scopes[static_cast<std::size_t>(scope)].rootName = kTiledRootName;
    if (map->usable)
        MapExpansion(expander, plan, map, scope, source, errors).Layers(map->layers, rootNode, Look{});
    return rootNode;
}

}  // namespace ember::detail
