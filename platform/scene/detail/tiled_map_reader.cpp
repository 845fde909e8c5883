/*
 * Turns parsed Tiled JSON into a TiledMap, collecting problems in one shared error list so that a
 * single run reports as many as it can. Both entry functions name the map, parse its text and run
 * one MapReader over it: header, tile sets, map properties, layers, then references between
 * objects. That order matters: layers are checked against the header's size, gids against the tile
 * sets already kept, and references against the ids gathered from the layers. Layers and objects
 * decide whether they are usable by comparing the length of the error list before and after they
 * are read.
 */
#include "platform/scene/detail/tiled_map_reader.hpp"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/render/tile_map.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/detail/tiled_json.hpp"
#include "platform/scene/detail/tiled_keys.hpp"
#include "platform/scene/detail/tiled_properties.hpp"
#include "platform/scene/detail/tiled_tile_data.hpp"
#include "platform/scene/detail/tiled_tileset_reader.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember::detail {
namespace {

// Limits each side of the map by itself, not the product of the two.
constexpr int kMaxMapCells = TileMap::kMaxSize;
constexpr int kMaxTilePixels = 4096;
constexpr std::size_t kShownBadCells = 3;  // a layer full of bad gids says so in a few lines

// "levels/1.tmj" gives "levels" and "1.tmj" gives "". Relative paths written in a file are
// resolved from this folder.
std::string Folder(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// Tiled's "#aarrggbb" or "#rrggbb" as a colour.
bool ParseTiledColor(const std::string& text, Color& out) {
    // The length decides the form: 7 characters hold no alpha, 9 hold one. The colour passed in
    // stays as it was on failure, because it is written only after the last digit has been
    // accepted.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    unsigned long bits = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Setting bit 0x20 makes 'A' to 'F' lower case and leaves the digits unchanged, so one
        // letter range serves both cases.
        char c = static_cast<char>(text[i] | 0x20);
        int digit = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
        if (digit < 0) return false;
        bits = bits * 16 + static_cast<unsigned long>(digit);
    }
    auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f; };
    // Alpha comes first in the text but last in the Color. "#80ff0000" gives red 1, green 0, blue
    // 0 and alpha 128/255, about 0.5; "#ff0000" has no alpha digits and gets 1.
    out = {channel(16), channel(8), channel(0), text.size() == 9 ? channel(24) : 1.0f};
    return true;
}

// An object's or a tile's class: Tiled 1.8 writes "type", later versions "class".
std::string ReadClass(TiledKeys& keys) {
    std::string type = keys.String("type", "");
    std::string className = keys.String("class", "");
    if (!type.empty() && !className.empty() && type != className)
        keys.Error("\"type\" " + Quote(type) + " and \"class\" " + Quote(className) + " disagree; keep one");
    // When both keys are given and differ, the error is already reported and "type" wins; equal
    // values pass without complaint.
    return type.empty() ? className : type;
}

// Reads one map, once. The ids and tile sets pile up while it runs, so a second Read() on the same
// reader would report object ids as duplicates. It holds references to the data root, map,
// document and error list, which must all outlive it.
class MapReader {
public:
    // The map's path must be set before this runs, since folder_ is worked out from it here.
    MapReader(const std::filesystem::path& dataRoot, TiledMap& map, const TiledDocument& document,
              std::vector<std::string>& errors)
        : dataRoot_(dataRoot), map_(map), document_(document), errors_(errors), folder_(Folder(map.path)) {}

    void Read() {
        const DataValue& root = document_.root;
        if (!root.IsMap())
            return errors_.push_back(map_.file + ": expected a map (an object), got " + DescribeValue(root));
        TiledKeys keys(root, map_.file, errors_);
        // A bad header does not end the run yet: the tile sets and the map's properties do not
        // depend on it, so their problems are reported in the same pass.
        map_.usable = ReadHeader(keys);
        ReadTileSets(keys);
        map_.properties = ReadTiledProperties(keys.Find("properties"), map_.file, folder_, errors_);
        if (!map_.usable) return;  // layers are read against the map's size
        if (const DataValue* layers = keys.List("layers", true)) ReadLayers(*layers, map_.file, map_.layers);
        // Runs last because a property may point to an object in a later layer, whose id is not
        // known until all layers are read.
        CheckReferences();
    }

private:
    // Returns true only if no header key had a problem. A wrong orientation, for example, gives
    // false although the sizes are stored, and Read() then leaves the layers alone.
    bool ReadHeader(TiledKeys& keys) {
        std::size_t before = errors_.size();
        // A missing "type" is accepted; only a value other than "map" is an error.
        if (const DataValue* type = keys.Find("type"); type && !(type->IsString() && type->text == "map"))
            keys.Error("key \"type\": expected \"map\", got " + DescribeValue(*type));
        if (std::optional<std::string> orientation = keys.RequiredString("orientation");
            orientation && *orientation != "orthogonal")
            keys.Error("key \"orientation\": only orthogonal maps are read, got " + Quote(*orientation));
        if (std::string order = keys.String("renderorder", "right-down"); order != "right-down")
            keys.Error("key \"renderorder\": only \"right-down\" is read, got " + Quote(order));
        if (keys.Bool("infinite", false))
            keys.Error(
                "key \"infinite\": infinite maps are not read; switch \"Infinite\" off in the map's "
                "properties");
        // All four sizes are read before any of them is tested, so each bad one gets its own
        // message.
        std::optional<int> width = keys.RequiredInt("width", 1, kMaxMapCells);
        std::optional<int> height = keys.RequiredInt("height", 1, kMaxMapCells);
        std::optional<int> tileWidth = keys.RequiredInt("tilewidth", 1, kMaxTilePixels);
        std::optional<int> tileHeight = keys.RequiredInt("tileheight", 1, kMaxTilePixels);
        if (!width || !height || !tileWidth || !tileHeight) return false;
        map_.width = *width;
        map_.height = *height;
        map_.tileWidth = *tileWidth;
        map_.tileHeight = *tileHeight;
        return errors_.size() == before;
    }

    // ---- tile sets ----

    void ReadTileSets(TiledKeys& keys) {
        // The key is optional: a map without tile sets is valid as long as its cells are all empty
        // and no object shows a tile.
        const DataValue* list = keys.List("tilesets", false);
        if (!list) return;
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            std::string at = map_.file + ": tilesets[" + std::to_string(i) + "]";
            const DataValue& entry = list->items[i];
            if (!entry.IsMap()) {
                errors_.push_back(at + ": expected a tile set (an object), got " + DescribeValue(entry));
                continue;
            }
            TiledTileSet set;
            // Follows() uses the set's asset, so it may run only after ReadTileSet() has
            // succeeded. A set that fails either step is left out of the map, and the loop goes on
            // with the next one.
            if (ReadTileSet(entry, at, set) && Follows(set, at)) map_.tileSets.push_back(std::move(set));
        }
    }

    bool ReadTileSet(const DataValue& entry, const std::string& at, TiledTileSet& set) {
        // The presence of "source" alone tells an external set from one written inside the map.
        if (!entry.Find("source")) return ReadEmbedded(entry, at, set);
        TiledKeys keys(entry, at, errors_);
        std::optional<int> firstGid = keys.RequiredInt("firstgid", 1, static_cast<int>(kGidMask));
        if (!firstGid) return false;
        set.firstGid = *firstGid;
        std::optional<std::string> source = keys.RequiredString("source");
        std::string path;
        std::string problem = source ? ResolveTiledPath(folder_, *source, path) : "";
        // Kept for templates too: RemapTemplateGid() finds the map's set by comparing this path
        // with the template's.
        set.source = path;
        if (!source) return false;
        if (problem.empty() && path.ends_with(".tsx"))
            problem = "an XML tile set is not read; export it as a JSON tile set (.tsj)";
        std::error_code ec;
        // Each test runs only while no earlier one has failed, so the message gives the first
        // reason. The error_code overload keeps a failing file query from throwing; such a failure
        // also counts as "no such file".
        if (problem.empty() && !std::filesystem::is_regular_file(dataRoot_ / path, ec))
            problem = "no such file";
        if (problem.empty()) problem = OutsideDataRoot(dataRoot_, dataRoot_ / path);
        if (!problem.empty()) {
            keys.Error("source " + Quote(*source) + ": " + problem);
            return false;
        }
        return ReadTiledTileSetFile(dataRoot_, path, DataFileLabel(dataRoot_, dataRoot_ / path), set,
                                    errors_);
    }

    // The set's own reader reports its keys; only "firstgid" is the map's business.
    bool ReadEmbedded(const DataValue& entry, const std::string& at, TiledTileSet& set) {
        // Checked by hand instead of through a TiledKeys, with the same wording for the range. The
        // largest value accepted is 268435455, the gid mask, because higher bits would be lost
        // when a cell's gid is masked.
        const DataValue* firstGid = entry.Find("firstgid");
        if (!firstGid || !firstGid->IsNumber() || !firstGid->integral || firstGid->number < 1 ||
            firstGid->number > kGidMask) {
            errors_.push_back(at + ": " +
                              (firstGid ? "key \"firstgid\": expected " + DescribeRange(1, kGidMask, true) +
                                              ", got " + DescribeValue(*firstGid)
                                        : std::string("missing \"firstgid\"")));
            return false;
        }
        set.firstGid = static_cast<int>(firstGid->number);
        const DataValue* name = entry.Find("name");
        // A missing or non-text name becomes "" here without an error, as it only serves to build
        // the label and the "map path#name" string passed on below.
        std::string shown = name && name->IsString() ? name->text : "";
        return ReadTiledTileSet(entry, map_.file + ": tileset " + Quote(shown), folder_, dataRoot_,
                                map_.path + "#" + shown, set, errors_);
    }

    // Tile sets follow each other: each one's gids begin after the last one's end.
    bool Follows(const TiledTileSet& set, const std::string& at) {
        if (map_.tileSets.empty()) return CheckRange(set, at);
        const TiledTileSet& last = map_.tileSets.back();
        // Summed as long long, so a large firstgid plus the tile count cannot overflow. A set with
        // firstgid 1 and 100 tiles ends at 101: the next may start at 101 or leave a gap and start
        // at 201, but 100 is refused. This keeps the list in the rising order that TileSetOf()
        // searches by.
        long long end = static_cast<long long>(last.firstGid) + last.asset->TileCount();
        if (set.firstGid >= end) return CheckRange(set, at);
        errors_.push_back(at + ": firstgid " + std::to_string(set.firstGid) +
                          " falls inside the gids of tile set " + Quote(last.asset->Layout().name) + " (" +
                          std::to_string(last.firstGid) + " to " + std::to_string(end - 1) +
                          "); tile sets must follow each other");
        return false;
    }

    bool CheckRange(const TiledTileSet& set, const std::string& at) {
        // The last tile's gid is firstGid + count - 1, so a set may end exactly on the mask but
        // not one past it.
        if (static_cast<long long>(set.firstGid) + set.asset->TileCount() - 1 <= kGidMask) return true;
        errors_.push_back(at + ": its tiles run past the largest gid, " + std::to_string(kGidMask));
        return false;
    }

    // ---- layers ----

    void ReadLayers(const DataValue& list, const std::string& within, std::vector<TiledLayer>& out) {
        // Entries that are not objects are reported and skipped. Every other entry is kept, even
        // one with problems, which ReadLayer() marks as unusable. Groups come back through here
        // with their own list and place.
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const DataValue& entry = list.items[i];
            if (!entry.IsMap()) {
                errors_.push_back(within + ": layers[" + std::to_string(i) +
                                  "]: expected a layer (an object), got " + DescribeValue(entry));
                continue;
            }
            out.push_back(ReadLayer(entry, i));
        }
    }

    // Reads id and name without reporting anything, because this label has to exist before the
    // TiledKeys that puts it in front of its errors. ReadLayer() reads both keys again with full
    // checks. Id 2 and name "Ground" give `layer 2 "Ground"`; without a usable id, the first entry
    // becomes `layers[0] "Ground"`.
    static std::string LayerPlace(const DataValue& entry, std::size_t index, int& id, std::string& name) {
        const DataValue* idValue = entry.Find("id");
        const DataValue* nameValue = entry.Find("name");
        bool hasId = idValue && idValue->IsNumber() && idValue->integral && idValue->number >= 0 &&
                     idValue->number <= std::numeric_limits<int>::max();
        id = hasId ? static_cast<int>(idValue->number) : 0;
        name = nameValue && nameValue->IsString() ? nameValue->text : "";
        return hasId ? "layer " + std::to_string(id) + " " + Quote(name)
                     : "layers[" + std::to_string(index) + "] " + Quote(name);
    }

    TiledLayer ReadLayer(const DataValue& entry, std::size_t index) {
        TiledLayer layer;
        layer.place = LayerPlace(entry, index, layer.id, layer.name);
        std::size_t before = errors_.size();
        TiledKeys keys(entry, map_.file + ": " + layer.place, errors_);
        layer.id = keys.Int("id", 0, std::numeric_limits<int>::max(), layer.id);
        // An unnamed layer with id 2 is called "Layer 2".
        layer.name = CheckedName(keys, "Layer " + std::to_string(layer.id));
        std::optional<std::string> type =
            keys.Choice("type", {"tilelayer", "objectgroup", "group", "imagelayer"}, true);
        ReadLook(keys, layer);
        layer.properties = ReadTiledProperties(keys.Find("properties"), keys.Place(), folder_, errors_);
        // A missing type equals none of these strings, so the branches are skipped and the layer
        // keeps its default kind.
        if (type == "tilelayer") ReadTileLayer(keys, layer);
        if (type == "objectgroup") ReadObjectLayer(keys, layer);
        if (type == "group") {
            layer.kind = TiledLayer::Kind::Group;
            if (const DataValue* inner = keys.List("layers", true))
                ReadLayers(*inner, keys.Place(), layer.layers);
        }
        if (type == "imagelayer") {
            // The kind is recorded, but the error below makes the layer unusable.
            layer.kind = TiledLayer::Kind::Image;
            keys.Error(
                "image layers are not read; draw backgrounds with a tile layer or a prefab with a sprite");
        }
        // The error list is shared, so this also counts problems found deeper down: one bad object
        // marks its layer unusable, and also each group around that layer.
        if (!type || errors_.size() != before) layer.usable = false;
        return layer;
    }

    // A name becomes an object's name, and "/" separates the names of an object path.
    static std::string CheckedName(TiledKeys& keys, const std::string& fallback) {
        // The fallback stands in for an empty name as well as for one holding "/". Only the second
        // is an error, so an object, whose fallback is "", may stay unnamed.
        std::string name = keys.String("name", "");
        if (name.find('/') == std::string::npos) return name.empty() ? fallback : name;
        keys.Error("key \"name\": " + Quote(name) +
                   " holds \"/\", which separates the names of an object path");
        return fallback;
    }

    void ReadLook(TiledKeys& keys, TiledLayer& layer) {
        layer.visible = keys.Bool("visible", true);
        std::string tint = keys.String("tintcolor", "");
        if (!tint.empty() && !ParseTiledColor(tint, layer.tint))
            keys.Error("key \"tintcolor\": expected a colour \"#aarrggbb\" or \"#rrggbb\", got " +
                       Quote(tint));
        // Opacity multiplies the alpha of the tint instead of replacing it: "#80ffffff" with
        // opacity 0.5 ends at about 0.25. It must come after the tint is parsed, since parsing
        // overwrites the whole colour.
        layer.tint.a *= static_cast<float>(keys.Number("opacity", 0, 1, 1));
        layer.offsetX = keys.Number("offsetx", -kMaxTiledCoordinate, kMaxTiledCoordinate, 0);
        layer.offsetY = keys.Number("offsety", -kMaxTiledCoordinate, kMaxTiledCoordinate, 0);
    }

    // ---- tile layers ----

    void ReadTileLayer(TiledKeys& keys, TiledLayer& layer) {
        layer.kind = TiledLayer::Kind::Tiles;
        if (keys.Find("chunks"))
            return keys.Error("key \"chunks\": chunks belong to infinite maps, which are not read");
        std::optional<int> width = keys.RequiredInt("width", 1, kMaxMapCells);
        std::optional<int> height = keys.RequiredInt("height", 1, kMaxMapCells);
        if (!width || !height) return;
        // Cells are later addressed by the map's size, so a layer of another size is refused
        // before its data is decoded.
        if (*width != map_.width || *height != map_.height) {
            return keys.Error("the layer is " + std::to_string(*width) + "x" + std::to_string(*height) +
                              " cells, the map " + std::to_string(map_.width) + "x" +
                              std::to_string(map_.height) +
                              "; every layer of a finite map has the map's size");
        }
        // Set only once the size is known to be right, so a refused layer stays 0 x 0 with no
        // gids. ReadData() takes the expected cell count from these fields, and CheckGids()
        // divides by the width, which is at least 1 here.
        layer.width = *width;
        layer.height = *height;
        if (ReadData(keys, layer)) CheckGids(keys, layer);
    }

    bool ReadData(TiledKeys& keys, TiledLayer& layer) {
        // Widened before multiplying, so the product is not computed in int.
        std::size_t cells = static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
        std::optional<std::string> encoding = keys.Choice("encoding", {"csv", "base64"}, false);
        std::string compression = keys.String("compression", "");
        const DataValue* data = keys.Find("data");
        if (!data) {
            keys.Error("missing \"data\"");
            return false;
        }
        std::string problem;
        // The form of the data and the encoding have to agree. Text needs "base64", a list needs
        // "csv" or no encoding at all, and the last two branches only choose the message for a
        // pair that does not fit.
        if (data->IsString() && encoding == "base64") {
            problem = DecodeTiledBase64(data->text, compression, cells, layer.gids);
        } else if (data->IsList() && encoding.value_or("csv") == "csv") {
            problem = ListGids(*data, cells, layer.gids);
        } else if (data->IsString()) {
            problem = "text data needs \"encoding\": \"base64\"";
        } else {
            problem = data->IsList() ? "\"encoding\" is \"base64\" but the data is a list"
                                     : "expected a list of gids or base64 text, got " + DescribeValue(*data);
        }
        if (!problem.empty()) keys.Error("key \"data\": " + problem);
        return problem.empty();
    }

    // Returns "" on success or the reason for failure. After a failure out may be partly filled,
    // which does no harm because ReadData() reports the reason and the layer becomes unusable.
    std::string ListGids(const DataValue& data, std::size_t cells, std::vector<std::uint32_t>& out) const {
        if (const std::vector<std::uint32_t>* packed = document_.Packed(data)) {
            out = *packed;
        } else {
            // A list that was not packed is walked value by value, so the message can give the
            // index of the first value that is not a gid.
            for (std::size_t i = 0; i < data.items.size(); ++i) {
                const DataValue& gid = data.items[i];
                if (!gid.IsNumber() || !gid.integral || gid.number < 0 || gid.number > 4294967295.0)
                    return "[" + std::to_string(i) +
                           "]: expected a gid (a whole number from 0 to 4294967295), got " +
                           DescribeValue(gid);
                out.push_back(static_cast<std::uint32_t>(gid.number));
            }
        }
        // Checked for both ways of reading, because CheckGids() and later users take one gid per
        // cell for granted.
        if (out.size() == cells) return {};
        return "holds " + std::to_string(out.size()) + " cells; the layer has " + std::to_string(cells);
    }

    void CheckGids(TiledKeys& keys, const TiledLayer& layer) {
        std::size_t bad = 0;
        for (std::size_t i = 0; i < layer.gids.size(); ++i) {
            // The mirror bits are removed first: 0x80000005 is tile 5 mirrored and is looked up as
            // 5.
            std::uint32_t gid = layer.gids[i] & kGidMask;
            int local = 0;
            // Gid 0 is an empty cell and needs no tile set. The local id is not used here; only
            // whether a set was found matters.
            if (gid == 0 || map_.TileSetOf(gid, local)) continue;
            // Counting goes on after the messages stop. With 10 bad cells, three are named and the
            // closing line says "7 more cells".
            if (++bad > kShownBadCells) continue;
            // Index 25 in a layer 10 cells wide is column 5, row 2, counted from 0 at the top
            // left.
            keys.Error("cell (column " + std::to_string(i % static_cast<std::size_t>(layer.width)) +
                       ", row " + std::to_string(i / static_cast<std::size_t>(layer.width)) + "): gid " +
                       std::to_string(gid) + " belongs to no tile set" + GidRanges());
        }
        if (bad > kShownBadCells)
            keys.Error(std::to_string(bad - kShownBadCells) + " more cells hold gids of no tile set");
    }

    // Builds the end of a message, such as " (the sets hold 1 to 100, 101 to 148)". Only sets that
    // were kept are listed, so one refused earlier does not appear.
    std::string GidRanges() const {
        if (map_.tileSets.empty()) return " (the map has none)";
        std::string ranges;
        for (const TiledTileSet& set : map_.tileSets) {
            ranges += (ranges.empty() ? " (the sets hold " : ", ") + std::to_string(set.firstGid) + " to " +
                      std::to_string(set.firstGid + set.asset->TileCount() - 1);
        }
        return ranges + ")";
    }

    // ---- objects ----

    void ReadObjectLayer(TiledKeys& keys, TiledLayer& layer) {
        layer.kind = TiledLayer::Kind::Objects;
        const DataValue* objects = keys.List("objects", true);
        if (!objects) return;
        for (std::size_t i = 0; i < objects->items.size(); ++i) {
            const DataValue& entry = objects->items[i];
            if (!entry.IsMap()) {
                keys.Error("objects[" + std::to_string(i) + "]: expected an object, got " +
                           DescribeValue(entry));
                continue;
            }
            std::optional<TiledObject> object =
                ReadObject(entry, keys.Place() + ": objects[" + std::to_string(i) + "]");
            // ReadObject() gives nothing only for an object without a valid id. Other faulty
            // objects are kept with usable set to false.
            if (object) layer.objects.push_back(std::move(*object));
        }
    }

    std::optional<TiledObject> ReadObject(const DataValue& written, const std::string& at) {
        // An instance of an object template is the template's object with the instance's own keys
        // over it (Tiled writes only what the instance changes).
        // One that cannot be used still gets its place, as a marker, so what refers to it reports
        // nothing more.
        DataValue merged;
        const DataValue* template_ = written.Find("template");
        // Runs before the object has its own label or error count, so a template failure is
        // remembered through this flag. When merging fails, the object is read from the instance's
        // own keys alone.
        const bool templated = template_ && MergeTemplate(written, *template_, at, merged);
        const DataValue& entry = templated ? merged : written;
        TiledObject object;
        const DataValue* idValue = entry.Find("id");
        if (!idValue || !idValue->IsNumber() || !idValue->integral || idValue->number < 1 ||
            idValue->number > std::numeric_limits<int>::max()) {
            TiledKeys keys(entry, at, errors_);
            // Called only for the error it reports; the result is not needed, as the value is
            // already known to be bad.
            keys.RequiredInt("id", 1, std::numeric_limits<int>::max());
            return std::nullopt;  // without its id nothing can refer to it; nothing is placed
        }
        object.id = static_cast<int>(idValue->number);
        const DataValue* nameValue = entry.Find("name");
        object.place = "object " + std::to_string(object.id) + " " +
                       Quote(nameValue && nameValue->IsString() ? nameValue->text : "");
        // Taken after the template has been merged, so errors from that step are not part of this
        // count.
        std::size_t before = errors_.size();
        TiledKeys keys(entry, map_.file + ": " + object.place, errors_);
        // The first object keeps the id, and the message names it. The second one is still
        // returned, but the error makes it unusable.
        if (auto [it, added] = ids_.emplace(object.id, object.place); !added)
            keys.Error("id " + std::to_string(object.id) + " is also the id of " + it->second);
        object.name = CheckedName(keys, "");
        ReadObjectKeys(keys, object);
        // The second condition covers a template that failed to merge: its error was added before
        // the count was taken and would otherwise go unnoticed here.
        object.usable = errors_.size() == before && (templated || !template_);
        return object;
    }

    void ReadObjectKeys(TiledKeys& keys, TiledObject& object) {
        object.className = ReadClass(keys);
        // A missing or bad coordinate is reported and becomes 0, so reading goes on and the
        // remaining keys are checked as well.
        object.x = keys.RequiredNumber("x", -kMaxTiledCoordinate, kMaxTiledCoordinate).value_or(0);
        object.y = keys.RequiredNumber("y", -kMaxTiledCoordinate, kMaxTiledCoordinate).value_or(0);
        object.width = keys.Number("width", 0, kMaxTiledCoordinate, 0);
        object.height = keys.Number("height", 0, kMaxTiledCoordinate, 0);
        object.rotation = keys.Number("rotation", -kMaxTiledCoordinate, kMaxTiledCoordinate, 0);
        object.shape = ShapeOf(keys);
        // Read before the gid is handled but applied after it, because ReadTileObject() assigns
        // the whole property list from the tile. If the tile has "hp" 1 and the object "hp" 5, the
        // result is a single "hp" of 5 in the tile's position.
        std::vector<TiledProperty> own =
            ReadTiledProperties(keys.Find("properties"), keys.Place(), folder_, errors_);
        if (keys.Find("gid")) ReadTileObject(keys, object);
        for (TiledProperty& property : own) SetProperty(object.properties, std::move(property));
    }

    // The first match wins, and a plain rectangle is what remains. For polygon, polyline and text
    // only the presence of the key counts; their contents are not read here. A valid gid replaces
    // the result with Tile afterwards.
    static TiledObject::Shape ShapeOf(TiledKeys& keys) {
        if (keys.Bool("point", false)) return TiledObject::Shape::Point;
        if (keys.Bool("ellipse", false)) return TiledObject::Shape::Ellipse;
        if (keys.Find("polygon")) return TiledObject::Shape::Polygon;
        if (keys.Find("polyline")) return TiledObject::Shape::Polyline;
        if (keys.Find("text")) return TiledObject::Shape::Text;
        return TiledObject::Shape::Rectangle;
    }

    // A tile object shows a tile, and takes the tile's class and properties unless it has its own.
    void ReadTileObject(TiledKeys& keys, TiledObject& object) {
        // Read as a double because a mirrored gid does not fit an int: tile 1 mirrored in x is
        // 2147483649. The range check comes first, so the conversion to 32 bits below is well
        // defined.
        std::optional<double> gid = keys.RequiredNumber("gid", 0, 4294967295.0);
        if (!gid) return;
        // A fraction does not survive the round trip: 5.5 becomes 5 and no longer compares equal.
        if (*gid != static_cast<double>(static_cast<std::uint32_t>(*gid)))
            return keys.Error("key \"gid\": expected a whole number, got " + std::to_string(*gid));
        object.gid = static_cast<std::uint32_t>(*gid);
        object.shape = TiledObject::Shape::Tile;
        int local = 0;
        const TiledTileSet* set = map_.TileSetOf(object.gid & kGidMask, local);
        if (!set)
            return keys.Error("key \"gid\": gid " + std::to_string(object.gid & kGidMask) +
                              " belongs to no tile set" + GidRanges());
        auto tile = set->tiles.find(local);
        // Only tiles that the set's file describes have an entry; for the others there is no class
        // or property to take over.
        if (tile == set->tiles.end()) return;
        if (object.className.empty()) object.className = tile->second.className;
        object.properties = tile->second.properties;
    }

    // Replaces the whole property, type included, and keeps its place in the list; a new name goes
    // to the end.
    static void SetProperty(std::vector<TiledProperty>& properties, TiledProperty property) {
        for (TiledProperty& existing : properties) {
            if (existing.name == property.name) {
                existing = std::move(property);
                return;
            }
        }
        properties.push_back(std::move(property));
    }

    // ---- object templates ----

    // The template's object under the instance's keys into `out`; false (with the problem
    // reported) when the template cannot be used.
    bool MergeTemplate(const DataValue& instance, const DataValue& written, const std::string& at,
                       DataValue& out) {
        const DataValue* id = instance.Find("id");
        const DataValue* name = instance.Find("name");
        // The label is built from the instance's keys, since merging happens before ReadObject()
        // has made one.
        const std::string place = id && id->IsNumber()
                                      ? "object " + id->text + " " + Quote(name && name->IsString() ? name->text : "")
                                      : at;
        auto fail = [&](const std::string& problem) {
            errors_.push_back(map_.file + ": " + place + ": key \"template\": " + problem);
            return false;
        };
        if (!written.IsString()) return fail("expected the path of a template file, got " + DescribeValue(written));
        std::string path;
        std::string problem = ResolveTiledPath(folder_, written.text, path);
        std::error_code missing;
        if (problem.empty() && !std::filesystem::is_regular_file(dataRoot_ / path, missing)) problem = "no such file";
        if (problem.empty()) problem = OutsideDataRoot(dataRoot_, dataRoot_ / path);
        if (!problem.empty()) return fail(Quote(written.text) + ": " + problem);
        // Never null: a template that could not be loaded comes back with its problem filled in.
        const TemplateFile* file = LoadTemplate(path);
        if (!file->problem.empty()) return fail(Quote(written.text) + ": " + file->problem);
        // Copied, because the cached template has to stay unchanged for the next instance that
        // uses it.
        out = file->object;
        for (std::size_t i = 0; i < instance.keys.size(); ++i) {
            const std::string& key = instance.keys[i];
            // The merged object is complete, so the link to its template is not carried over.
            if (key == "template") continue;
            if (key == "properties") {
                // Properties are merged name by name; replacing the list like any other key would
                // drop the template's properties that the instance does not mention.
                MergeProperties(out, instance.values[i]);
                continue;
            }
            SetKey(out, key, instance.values[i]);
        }
        // A tile the instance sets itself is numbered in the map's tile sets already.
        const DataValue* gid = out.Find("gid");
        if (gid && gid->IsNumber() && !instance.Find("gid") && !file->tileSet.empty())
            return RemapTemplateGid(out, *file, at, fail);
        return true;
    }

    // One loaded template, or the reason it cannot be used: when problem is not empty, the other
    // fields are not to be relied on.
    struct TemplateFile {
        DataValue object;
        std::string tileSet;  // the tile set its gid counts in, relative to the data root
        int firstGid = 1;
        std::string problem;
    };

    const TemplateFile* LoadTemplate(const std::string& path) {
        // Failures are cached as well, so a broken template is read once while each instance still
        // reports it. Returning a pointer into the map is sound because unordered_map does not
        // move its elements when it grows.
        auto [it, added] = templates_.try_emplace(path);
        TemplateFile& file = it->second;
        if (!added) return &file;
        TiledDocument document;
        file.problem = ReadTiledJsonFile(dataRoot_ / path, document);
        if (!file.problem.empty()) return &file;
        const DataValue* type = document.root.IsMap() ? document.root.Find("type") : nullptr;
        const DataValue* object = document.root.IsMap() ? document.root.Find("object") : nullptr;
        if (!type || !type->IsString() || type->text != "template" || !object || !object->IsMap()) {
            file.problem = "expected a Tiled template: {\"type\": \"template\", \"object\": {...}}";
            return &file;
        }
        file.object = *object;
        // Optional, as a template that shows no tile needs no tile set.
        if (const DataValue* set = document.root.Find("tileset"); set && set->IsMap()) {
            const DataValue* source = set->Find("source");
            const DataValue* first = set->Find("firstgid");
            if (!source || !source->IsString() || !first || !first->IsNumber()) {
                file.problem = "key \"tileset\": expected {\"firstgid\", \"source\"} of an external tile set";
                return &file;
            }
            // Resolved from the template's own folder, which may differ from the map's. Both paths
            // end up relative to the data root, so they can be compared as text.
            std::string problem = ResolveTiledPath(Folder(path), source->text, file.tileSet);
            if (!problem.empty()) file.problem = "key \"tileset\": " + problem;
            file.firstGid = static_cast<int>(first->number);
        }
        return &file;
    }

    // A template's tile counts in the template's own tile set; the map numbers that set from its
    // own firstgid.
    template <class Fail>
    bool RemapTemplateGid(DataValue& object, const TemplateFile& file, const std::string&, Fail fail) {
        // The caller has already found a numeric "gid", so this search succeeds. It is repeated
        // because the value has to be changed in place.
        DataValue* found = nullptr;
        for (std::size_t i = 0; i < object.keys.size(); ++i) {
            if (object.keys[i] == "gid") found = &object.values[i];
        }
        DataValue& gid = *found;
        const TiledTileSet* set = nullptr;
        for (const TiledTileSet& candidate : map_.tileSets) {
            if (candidate.source == file.tileSet) set = &candidate;
        }
        if (!set) return fail("its tile set " + Quote(file.tileSet) + " is not one of the map's tile sets; add it to the map");
        const auto written = static_cast<std::uint32_t>(gid.number);
        // With template firstgid 1 and map firstgid 101, gid 5 is local tile 4 and becomes 105.
        // Mirror bits are set aside and put back, so 0x80000005 becomes 0x80000069.
        const std::uint32_t local = (written & kGidMask) - static_cast<std::uint32_t>(file.firstGid);
        const std::uint32_t moved = (written & ~kGidMask) | (local + static_cast<std::uint32_t>(set->firstGid));
        gid.number = static_cast<double>(moved);
        // The value carries its number and its text side by side, so both are updated to stay in
        // agreement.
        gid.text = std::to_string(moved);
        return true;
    }

    // Keys and values are parallel lists, so a new entry is pushed onto both; an existing key
    // keeps its position.
    static void SetKey(DataValue& map, const std::string& key, const DataValue& value) {
        for (std::size_t i = 0; i < map.keys.size(); ++i) {
            if (map.keys[i] == key) {
                map.values[i] = value;
                return;
            }
        }
        map.keys.push_back(key);
        map.values.push_back(value);
    }

    // The instance's properties replace the template's of the same name; the rest are added.
    static void MergeProperties(DataValue& object, const DataValue& own) {
        const DataValue* base = object.Find("properties");
        // Without two lists there is nothing to merge, so the instance's value is stored as it is,
        // and the normal reading of properties deals with it.
        if (!base || !base->IsList() || !own.IsList()) return SetKey(object, "properties", own);
        DataValue merged = *base;
        for (const DataValue& property : own.items) {
            const DataValue* name = property.IsMap() ? property.Find("name") : nullptr;
            bool replaced = false;
            for (DataValue& existing : merged.items) {
                const DataValue* other = existing.IsMap() ? existing.Find("name") : nullptr;
                // Only entries that both have a text name can match. Anything else the instance
                // holds is appended, which leaves it to be checked when the properties are read.
                if (name && other && name->IsString() && other->IsString() && name->text == other->text) {
                    existing = property;
                    replaced = true;
                }
            }
            if (!replaced) merged.items.push_back(property);
        }
        SetKey(object, "properties", merged);
    }

    // ---- references ----

    void CheckReferences() { CheckReferences(map_.layers); }

    // Descends into groups first, then checks the layer's own objects.
    void CheckReferences(const std::vector<TiledLayer>& layers) {
        for (const TiledLayer& layer : layers) {
            CheckReferences(layer.layers);
            for (const TiledObject& object : layer.objects) CheckReferences(object);
        }
    }

    void CheckReferences(const TiledObject& object) {
        for (const TiledProperty& property : object.properties) {
            // An objectId of 0 means no target. Ids are recorded before an object is judged
            // usable, so a reference to a faulty object adds no second error.
            if (property.objectId == 0 || ids_.count(property.objectId)) continue;
            errors_.push_back(map_.file + ": " + object.place + ": property " + Quote(property.name) +
                              ": no object " + std::to_string(property.objectId) + " in this map");
        }
    }

    const std::filesystem::path& dataRoot_;
    TiledMap& map_;
    const TiledDocument& document_;
    std::vector<std::string>& errors_;
    std::string folder_;
    std::unordered_map<int, std::string> ids_;  // object id -> how messages name that object
    std::unordered_map<std::string, TemplateFile> templates_;  // by path, each read once per map
};

// Sets path and file up front, since messages need the name even when parsing fails and MapReader
// takes its folder from the path.
std::shared_ptr<TiledMap> NewMap(const std::filesystem::path& dataRoot, const std::string& path) {
    auto map = std::make_shared<TiledMap>();
    map->path = path;
    map->file = DataFileLabel(dataRoot, dataRoot / path);
    return map;
}

}  // namespace

// Searches from the last set down, so the first one starting at or below the gid is the only
// candidate. With sets at 1 (100 tiles) and 201 (48 tiles), gid 205 is local tile 4 of the second.
// Gid 150 reaches the first as local 149, lies in the gap, and gives nullptr. The localId may be
// written even then, so it counts only when a set is returned.
const TiledTileSet* TiledMap::TileSetOf(std::uint32_t gid, int& localId) const {
    gid &= kGidMask;
    for (std::size_t i = tileSets.size(); gid != 0 && i-- > 0;) {
        const TiledTileSet& set = tileSets[i];
        if (static_cast<std::uint32_t>(set.firstGid) > gid) continue;
        localId = static_cast<int>(gid) - set.firstGid;
        return localId < set.asset->TileCount() ? &set : nullptr;
    }
    return nullptr;
}

// The result is never null. When the file cannot be read or parsed, the map has only its names and
// usable stays false, so callers should check that flag or the errors.
std::shared_ptr<TiledMap> ReadTiledMap(const std::filesystem::path& dataRoot, const std::string& path,
                                       std::vector<std::string>& errors) {
    std::shared_ptr<TiledMap> map = NewMap(dataRoot, path);
    TiledDocument document;
    std::string problem = ReadTiledJsonFile(dataRoot / path, document);
    if (!problem.empty()) {
        errors.push_back(map->file + ": " + problem);
        return map;
    }
    MapReader(dataRoot, *map, document, errors).Read();
    return map;
}

// Takes the map's text from memory, so the file at path is not opened for it. The path still names
// the map in messages and anchors relative paths, and external tile sets and templates are still
// read from the data root.
std::shared_ptr<TiledMap> ParseTiledMap(const std::filesystem::path& dataRoot, const std::string& path,
                                        std::string_view text, std::vector<std::string>& errors) {
    std::shared_ptr<TiledMap> map = NewMap(dataRoot, path);
    TiledDocument document;
    std::string problem = ParseTiledJson(text, document);
    if (!problem.empty()) {
        errors.push_back(map->file + ": " + problem);
        return map;
    }
    MapReader(dataRoot, *map, document, errors).Read();
    return map;
}

}  // namespace ember::detail
