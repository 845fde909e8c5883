/*
 * Finds the data files a level is built from and sums them into one checksum. FindLevelFiles runs
 * a LevelFileWalk once: Scene starts from the scene file or, without one, from the level list, and
 * follows furniture, prefabs and the map down through whatever they place. Paths gather in a
 * sorted set, so each appears once and in a steady order, while files that fail to read go to the
 * problems. LevelFilesChecksum hashes the list in the order given, so the same files in another
 * order give another sum.
 */
#include "platform/scene/level_files.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>

#include "platform/data/json_reader.hpp"
#include "platform/scene/level_scene_source.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {

namespace {

namespace fs = std::filesystem;

// Both paths are normalised as text, without touching the disk, so different spellings of a file
// give one key: "data/levels/../art/a.tsj" under "data" becomes "art/a.tsj". A file outside the
// root comes out starting with "..".
std::string Relative(const fs::path& dataRoot, const fs::path& file) {
    return file.lexically_normal().lexically_relative(dataRoot.lexically_normal()).generic_string();
}

class LevelFileWalk {
public:
    explicit LevelFileWalk(fs::path dataRoot) : dataRoot_(std::move(dataRoot)) {}

    void Scene(std::string_view name) {
        fs::path file = SceneFilePath(dataRoot_, name);
        if (file.empty()) return Problem("scene \"" + std::string(name) + "\" has no file name");
        // A scene written in code has no file; the game's version stands for its data.
        std::error_code error;
        if (!fs::exists(file, error)) return LevelLine(name);
        std::vector<std::string> errors;
        SceneDefinition scene = ReadSceneFile(file, DataFileLabel(dataRoot_, file), errors);
        if (!errors.empty()) return Problem(errors.front());
        files_.insert(Relative(dataRoot_, file));
        if (scene.furniture) {
            const LevelList levels = LevelList::Load(dataRoot_, errors);
            errors.clear();  // the list's own problems are --check-data's
            // Runs before the loop over the roots so that whatever it adds to them is walked too.
            // FindScene gives nullptr for a scene the list does not hold; otherwise its pointer
            // leads into `levels`, which must stay alive for this call.
            AddLevelFurniture(dataRoot_, scene, levels.FindScene(name), errors);
            if (!errors.empty()) return Problem(errors.front());
            files_.insert(*scene.furniture);
        }
        for (const ObjectDef& root : scene.roots) Object(root);
        if (scene.map) Map(*scene.map);
    }

    LevelFiles Result() && {
        return LevelFiles{{files_.begin(), files_.end()}, std::move(problems_)};
    }

private:
    // A level made from its line of the level list: the list, its furniture, and what they place.
    void LevelLine(std::string_view name) {
        std::vector<std::string> errors;
        LevelList levels = LevelList::Load(dataRoot_, errors);
        const LevelEntry* level = levels.FindScene(name);
        // A scene with neither a file nor a line in the list adds no files and no problem.
        if (!level) return;
        std::shared_ptr<SceneDefinition> scene = ComposeLevelScene(dataRoot_, *level, errors);
        if (!errors.empty()) return Problem(errors.front());
        files_.insert(LevelList::kFile);
        files_.insert(level->furniture);
        for (const ObjectDef& root : scene->roots) Object(root);
        if (scene->map) Map(*scene->map);
    }

    void Problem(std::string text) { problems_.push_back(std::move(text)); }

    void Object(const ObjectDef& object) {
        if (object.prefab) Prefab(*object.prefab);
        for (const ObjectDef& child : object.children) Object(child);
    }

    void Prefab(const std::string& name) {
        // Marked before the file is read, which ends the recursion when prefabs place each other
        // in a circle and reports a broken prefab once however often it is placed.
        if (!prefabsSeen_.insert(name).second) return;
        std::string error;
        fs::path file = PrefabFilePath(dataRoot_, name, error);
        if (file.empty()) return Problem(error);
        std::vector<std::string> errors;
        SceneDefinition prefab = ReadPrefabFile(file, DataFileLabel(dataRoot_, file), errors);
        if (!errors.empty()) return Problem(errors.front());
        files_.insert(Relative(dataRoot_, file));
        for (const ObjectDef& root : prefab.roots) Object(root);
    }

    void Map(const std::string& path) {
        const fs::path file = dataRoot_ / path;
        DataValue map;
        if (auto problem = ReadDataFile(file, DataFileLabel(dataRoot_, file), map))
            return Problem(problem->Text());
        files_.insert(Relative(dataRoot_, file));
        if (const DataValue* sets = map.Find("tilesets"); sets && sets->IsList()) {
            for (const DataValue& set : sets->items) {
                // A tile set embedded in the map has no "source" and needs no entry, since its
                // data is already in the map file.
                const DataValue* source = set.Find("source");
                if (!source || !source->IsString()) continue;
                std::string relative = Relative(dataRoot_, file.parent_path() / source->text);
                // The map reader refuses a tile set outside the data root; so does the checksum.
                if (!relative.starts_with("..")) files_.insert(relative);
            }
        }
        if (const DataValue* layers = map.Find("layers")) Layers(*layers);
    }

    void Layers(const DataValue& layers) {
        if (!layers.IsList()) return;
        for (const DataValue& layer : layers.items) {
            // Group layers hold their layers under the same key, so the walk goes down before
            // looking at this layer's own objects.
            if (const DataValue* inner = layer.Find("layers")) Layers(*inner);
            const DataValue* objects = layer.Find("objects");
            if (!objects || !objects->IsList()) continue;
            for (const DataValue& object : objects->items) {
                // Tiled 1.8 writes an object's class as "type", later versions as "class".
                for (const char* key : {"type", "class"}) {
                    const DataValue* type = object.Find(key);
                    if (type && type->IsString() && !type->text.empty()) Prefab(type->text);
                }
            }
        }
    }

    fs::path dataRoot_;
    std::set<std::string> files_;
    std::set<std::string> prefabsSeen_;
    std::vector<std::string> problems_;
};

}  // namespace

LevelFiles FindLevelFiles(const fs::path& dataRoot, std::string_view scene) {
    LevelFileWalk walk(dataRoot);
    walk.Scene(scene);
    return std::move(walk).Result();
}

std::optional<std::string> LevelFilesChecksum(const fs::path& dataRoot, const std::vector<std::string>& files,
                                              std::string& error) {
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    auto add = [&](const char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            // The cast keeps a byte such as 0xFF at 255; where char is signed it would widen to a
            // negative number and flip the upper bits of the hash too.
            hash ^= static_cast<unsigned char>(bytes[i]);
            hash *= kPrime;
        }
    };
    for (const std::string& relative : files) {
        // Binary mode keeps line endings as they are on disk, so the sum covers the exact bytes.
        std::ifstream in(dataRoot / relative, std::ios::binary);
        if (!in) {
            error = DataFileLabel(dataRoot, dataRoot / relative) + ": cannot be read";
            return std::nullopt;
        }
        // The path and a separator go in too, so a file moved or renamed changes the sum.
        add(relative.data(), relative.size() + 1);
        // The last read usually falls short and fails, yet its bytes count: a file of 20000 bytes
        // comes as 16384, then 3616 with the stream failed, and a third read of 0 ends the loop.
        char buffer[1 << 14];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) add(buffer, static_cast<std::size_t>(in.gcount()));
        if (in.bad()) {
            error = DataFileLabel(dataRoot, dataRoot / relative) + ": reading failed";
            return std::nullopt;
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, lowest four bits first, and leaves leading zeros standing: a hash of
    // 0x1F gives "000000000000001f".
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
    return text;
}

}  // namespace ember
