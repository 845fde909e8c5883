/*
 * Builds a TileSet asset, together with the classes and properties of its tiles, from a Tiled tile
 * set. ReadTiledTileSetFile parses a file and hands its root to ReadTiledTileSet, which reads the
 * layout, the picture's size and then the tile entries. Problems are collected rather than ending
 * the read at the first one, and the asset is created only if this read added no error. On failure
 * the output may already hold its place and some tiles.
 */
#include "platform/scene/detail/tiled_tileset_reader.hpp"

#include "platform/render/detail/png_header.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/scene/detail/tiled_json.hpp"
#include "platform/scene/detail/tiled_keys.hpp"
#include "platform/scene/detail/tiled_properties.hpp"

namespace ember::detail {
namespace {

// Bounds the sizes, columns, margin, spacing and offsets read below. A column count times a tile's
// width plus spacing can still reach 65536 * 131072, beyond a 32-bit int, which is why CheckFit
// computes in long long.
constexpr int kMaxPixels = 65536;

// "levels/a.tsj" gives "levels". A path without a slash gives "", which ResolveTiledPath takes as
// the data root.
std::string Folder(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool ReadImage(TiledKeys& keys, std::string_view folder, const std::filesystem::path& dataRoot,
               TileSetLayout& layout) {
    // A set that lists tiles but has no picture of its own gets a message that says how to change
    // it.
    if (!keys.Find("image")) {
        keys.Error(keys.Find("tiles")
                       ? "a tile set of separate images is not read; give the tile set one image"
                       : "missing \"image\"");
        return false;
    }
    std::optional<std::string> written = keys.RequiredString("image");
    if (!written) return false;
    std::string problem = ResolveTiledPath(folder, *written, layout.imagePath);
    // The picture is opened only once its path has resolved. The size comes from the PNG itself,
    // and CheckFit measures against it.
    if (problem.empty()) {
        PngSize size = ReadPngSize(dataRoot / layout.imagePath);
        problem = size.error;
        layout.imageWidth = size.width;
        layout.imageHeight = size.height;
    }
    if (!problem.empty()) keys.Error("image \"" + *written + "\": " + problem);
    return problem.empty();
}

// Every tile the set claims must lie inside its picture (Tiled itself uses the picture's real size,
// whatever "imagewidth" says).
bool CheckFit(TiledKeys& keys, const TileSetLayout& l) {
    // Rounds up, so a part-filled last row counts: 10 tiles in 4 columns need (10 + 3) / 4 = 3
    // rows. Columns must be at least 1, which ReadLayout demands.
    long long rows = (static_cast<long long>(l.tileCount) + l.columns - 1) / l.columns;
    // The gap after the last column is taken off, and no margin is demanded on the far side. With
    // 4 columns of 16 pixels, margin 1 and spacing 2, the right edge is 1 + 4 * 18 - 2 = 71. The
    // full column count is used even if there are fewer tiles.
    long long right = l.margin + static_cast<long long>(l.columns) * (l.tileWidth + l.spacing) - l.spacing;
    long long bottom = l.margin + rows * (l.tileHeight + l.spacing) - l.spacing;
    if (right <= l.imageWidth && bottom <= l.imageHeight) return true;
    keys.Error(std::to_string(l.tileCount) + " tiles of " + std::to_string(l.tileWidth) + "x" +
               std::to_string(l.tileHeight) + " pixels in " + std::to_string(l.columns) +
               " columns do not fit the " + std::to_string(l.imageWidth) + "x" +
               std::to_string(l.imageHeight) + " image \"" + l.imagePath + "\"");
    return false;
}

void ReadOffset(TiledKeys& keys, TileSetLayout& layout, std::vector<std::string>& errors) {
    const DataValue* offset = keys.Find("tileoffset");
    if (!offset) return;
    if (!offset->IsMap())
        return keys.Error("key \"tileoffset\": expected {\"x\", \"y\"}, got " + DescribeValue(*offset));
    // The nested reader has its own place but shares the error list, so its problems also make
    // ReadTiledTileSet fail.
    TiledKeys inner(*offset, keys.Place() + ": tileoffset", errors);
    layout.offsetX = inner.Int("x", -kMaxPixels, kMaxPixels, 0);
    layout.offsetY = inner.Int("y", -kMaxPixels, kMaxPixels, 0);
}

bool ReadLayout(TiledKeys& keys, TileSetLayout& layout, std::vector<std::string>& errors) {
    layout.name = keys.String("name", "");
    std::optional<int> tileWidth = keys.RequiredInt("tilewidth", 1, kMaxPixels);
    std::optional<int> tileHeight = keys.RequiredInt("tileheight", 1, kMaxPixels);
    std::optional<int> count = keys.RequiredInt("tilecount", 1, TileMap::kMaxTileId);
    std::optional<int> columns = keys.RequiredInt("columns", 1, kMaxPixels);
    layout.margin = keys.Int("margin", 0, kMaxPixels, 0);
    layout.spacing = keys.Int("spacing", 0, kMaxPixels, 0);
    ReadOffset(keys, layout, errors);
    // Tested after every key has been read, so that several missing sizes show up in one run. On
    // false the four required sizes are not set, and the caller must skip the steps that depend on
    // them.
    if (!tileWidth || !tileHeight || !count || !columns) return false;
    layout.tileWidth = *tileWidth;
    layout.tileHeight = *tileHeight;
    layout.tileCount = *count;
    layout.columns = *columns;
    return true;
}

// The tile's class: Tiled 1.8 writes "type", later versions "class".
std::string ReadClass(TiledKeys& keys) {
    std::string type = keys.String("type", "");
    std::string className = keys.String("class", "");
    // Both keys may be present if they agree. A clash makes the whole tile set fail, whichever
    // name is returned.
    if (!type.empty() && !className.empty() && type != className)
        keys.Error("\"type\" \"" + type + "\" and \"class\" \"" + className + "\" disagree; keep one");
    return type.empty() ? className : type;
}

// Takes "collides" out of a tile's properties: it is the tile set's business, not a field.
bool TakeCollides(std::vector<TiledProperty>& properties, const std::string& place,
                  std::vector<std::string>& errors) {
    bool collides = true;
    // The predicate also reads the value while it removes the property. A "collides" of the wrong
    // kind is removed too, after being reported. ReadTiledProperties refuses repeated names, so at
    // most one entry matches; with none, the tile collides.
    std::erase_if(properties, [&](const TiledProperty& p) {
        if (p.name != "collides") return false;
        if (p.value.kind == DataValue::Kind::Bool)
            collides = p.value.boolean;
        else
            errors.push_back(place + ": property \"collides\": expected true or false, got " +
                             DescribeValue(p.value));
        return true;
    });
    return collides;
}

// Stores a tile in two places: `infos` gets the class and collision flag for the asset,
// `out.tiles` the class and remaining properties. Ids run from 0 to tileCount - 1, and a second
// entry for the same id is reported without replacing the first.
void ReadTile(const DataValue& value, const std::string& at, int tileCount, std::string_view folder,
              TiledTileSet& out, std::unordered_map<int, TileInfo>& infos, std::vector<std::string>& errors) {
    if (!value.IsMap())
        return errors.push_back(at + ": expected an object with \"id\", got " + DescribeValue(value));
    TiledKeys keys(value, at, errors);
    std::optional<int> id = keys.RequiredInt("id", 0, tileCount - 1);
    if (!id) return;
    std::string place = out.place + ": tile " + std::to_string(*id);
    if (out.tiles.count(*id)) return errors.push_back(place + ": described more than once");
    TiledTile tile{ReadClass(keys), ReadTiledProperties(keys.Find("properties"), place, folder, errors)};
    // Must come before the move below: TakeCollides edits tile.properties in place, and the class
    // name is still needed here.
    infos[*id] = {tile.className, TakeCollides(tile.properties, place, errors)};
    out.tiles.emplace(*id, std::move(tile));
}

void ReadTiles(TiledKeys& keys, const TileSetLayout& layout, std::string_view folder, TiledTileSet& out,
               std::unordered_map<int, TileInfo>& infos, std::vector<std::string>& errors) {
    const DataValue* tiles = keys.List("tiles", false);
    if (!tiles) return;
    for (std::size_t i = 0; i < tiles->items.size(); ++i) {
        std::string at = out.place + ": tiles[" + std::to_string(i) + "]";
        ReadTile(tiles->items[i], at, layout.tileCount, folder, out, infos, errors);
    }
}

}  // namespace

bool ReadTiledTileSet(const DataValue& value, const std::string& place, std::string_view folder,
                      const std::filesystem::path& dataRoot, const std::string& assetPath, TiledTileSet& out,
                      std::vector<std::string>& errors) {
    // Set before anything else because the tile readers build their messages from it.
    out.place = place;
    if (!value.IsMap()) {
        errors.push_back(place + ": expected a tile set (an object), got " + DescribeValue(value));
        return false;
    }
    // The list may already hold problems from elsewhere, so success is judged by growth, not by
    // emptiness.
    std::size_t before = errors.size();
    TiledKeys keys(value, place, errors);
    TileSetLayout layout;
    bool laidOut = ReadLayout(keys, layout, errors);
    bool imaged = ReadImage(keys, folder, dataRoot, layout);
    // The result can be ignored, since a misfit adds an error that the count check below notices.
    if (laidOut && imaged) CheckFit(keys, layout);
    std::unordered_map<int, TileInfo> infos;
    // Tile entries need the tile count but not the picture, so they are still checked when the
    // image failed.
    if (laidOut) ReadTiles(keys, layout, folder, out, infos, errors);
    if (errors.size() != before) return false;
    auto asset = std::make_shared<TileSet>(std::move(layout), std::move(infos));
    asset->SetPath(assetPath);
    out.asset = std::move(asset);
    return true;
}

bool ReadTiledTileSetFile(const std::filesystem::path& dataRoot, const std::string& path,
                          const std::string& label, TiledTileSet& out, std::vector<std::string>& errors) {
    TiledDocument document;
    std::string problem = ReadTiledJsonFile(dataRoot / path, document);
    if (!problem.empty()) {
        errors.push_back(label + ": " + problem);
        return false;
    }
    // A missing "type" is accepted. A root that is not an object also passes this test, and
    // ReadTiledTileSet reports it.
    if (const DataValue* type = document.root.IsMap() ? document.root.Find("type") : nullptr;
        type && !(type->IsString() && type->text == "tileset")) {
        errors.push_back(label + ": key \"type\": expected \"tileset\", got " + DescribeValue(*type));
        return false;
    }
    // Paths inside the set resolve against the set's own folder: for "levels/sets/a.tsj" that is
    // "levels/sets". The file's path also becomes the asset's path.
    return ReadTiledTileSet(document.root, label, Folder(path), dataRoot, path, out, errors);
}

}  // namespace ember::detail
