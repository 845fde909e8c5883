/*
 * Reads the JSON file that names physics layers and lists layer pairs that ignore each other, and
 * collects every problem as text instead of stopping at the first. One reader fills a temporary
 * settings object. Applying copies that object into a physics world, while checking throws it away
 * and keeps only the messages, so both report the same problems. Names must be read before pairs,
 * because pairs are looked up among the names just read. The lookup function handed out for scene
 * files asks the live world instead.
 */
#include "platform/physics/layer_settings.hpp"


#include "platform/data/json_document.hpp"
#include "platform/physics/layer_names.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/data_file_kinds.hpp"

namespace ember {
namespace {

using Json = SortedJsonDocument;

// What one file yields before any world is touched. The pairs in `ignored` hold layer numbers
// already resolved through `names`, so both are 0 to 31.
struct LayerSettings {
    LayerNames names;
    std::vector<std::pair<int, int>> ignored;
};

// Each entry stands alone: a bad one adds a message and is skipped, and the good ones around it
// still take effect.
void ReadNames(const Json& layers, const std::string& label, LayerSettings& out, std::vector<std::string>& errors) {
    if (!layers.is_object()) {
        errors.push_back(label + ": field \"layers\": expected an object of layer numbers to names");
        return;
    }
    for (const auto& [key, value] : layers.items()) {
        std::string place = label + ": field layers." + key;
        // If stoi throws, these starting values remain, and index -1 fails the range test below.
        // That also rejects an empty key, whose size equals `used`.
        std::size_t used = 0;
        int index = -1;
        try {
            index = std::stoi(key, &used);
        } catch (const std::exception&) {
        }
        // stoi stops at the first character that is no digit: "8x" gives index 8 but used 1
        // against a size of 2, so it is refused rather than taken as layer 8.
        if (used != key.size() || index < 0 || index >= LayerNames::kLayerCount) {
            errors.push_back(place + ": the layer number must be 0 to 31");
        } else if (!value.is_string() || value.get<std::string>().empty()) {
            errors.push_back(place + ": expected a layer name");
        } else if (!out.names.SetName(index, value.get<std::string>())) {
            errors.push_back(place + ": the name \"" + value.get<std::string>() + "\" is taken by another layer");
        }
    }
}

void ReadIgnored(const Json& ignore, const std::string& label, LayerSettings& out, std::vector<std::string>& errors) {
    if (!ignore.is_array()) {
        errors.push_back(label + ": field \"ignore\": expected a list of layer-name pairs");
        return;
    }
    for (std::size_t i = 0; i < ignore.size(); ++i) {
        std::string place = label + ": field ignore[" + std::to_string(i) + "]";
        const Json& pair = ignore[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            errors.push_back(place + ": expected two layer names");
            continue;
        }
        int a = out.names.IndexOf(pair[0].get<std::string>());
        int b = out.names.IndexOf(pair[1].get<std::string>());
        if (a < 0 || b < 0) {
            // Names the first of the two that failed. When both are unknown only pair[0] is
            // mentioned, so the second shows up once the first is corrected.
            errors.push_back(place + ": no layer named \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
            continue;
        }
        out.ignored.emplace_back(a, b);
    }
}

LayerSettings Read(const std::filesystem::path& file, const std::string& label, std::vector<std::string>& errors) {
    LayerSettings settings;
    std::error_code missing;
    // The error_code overload reports a failed lookup as false instead of throwing, so a missing
    // file becomes a message like the others.
    if (!std::filesystem::is_regular_file(file, missing)) {
        errors.push_back(label + ": cannot be read; it names the physics layers");
        return settings;
    }
    std::vector<DataProblem> problems;
    std::optional<Json> read = ReadJsonDocument<Json>(file, label, problems);
    for (const DataProblem& problem : problems) errors.push_back(problem.Text());
    if (!read) return settings;
    const Json& json = *read;
    if (!json.is_object()) {
        errors.push_back(label + ": is not a valid JSON object");
        return settings;
    }
    for (const auto& [key, value] : json.items()) {
        // An unknown field is reported but does not stop the known ones from being read.
        if (key != "layers" && key != "ignore") errors.push_back(label + ": unknown field \"" + key + "\"");
    }
    // "layers" comes first wherever it stands in the file; the other way round, pairs would be
    // searched among names not yet set.
    if (json.contains("layers")) ReadNames(json["layers"], label, settings, errors);
    if (json.contains("ignore")) ReadIgnored(json["ignore"], label, settings, errors);
    return settings;
}

}  // namespace

std::vector<std::string> ApplyLayerSettings(const std::filesystem::path& file, PhysicsWorld& physics) {
    std::vector<std::string> errors;
    LayerSettings settings = Read(file, file.string(), errors);
    for (int i = 0; i < LayerNames::kLayerCount; ++i) {
        // Layers the file leaves out are skipped, because an empty name would clear the one the
        // world already has.
        if (!settings.names.NameOf(i).empty()) physics.Layers().SetName(i, settings.names.NameOf(i));
    }
    for (auto [a, b] : settings.ignored) physics.IgnoreLayerCollision(a, b, true);
    return errors;
}

std::function<std::optional<int>(std::string_view)> LayerLookupOf(const PhysicsWorld& physics) {
    // Holds a reference, so the world must outlive the returned function. Names are looked up at
    // each call, which means layers named later are found too.
    return [&physics](std::string_view name) -> std::optional<int> {
        int layer = physics.Layers().IndexOf(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
}

std::vector<std::string> CheckLayerSettings(const std::filesystem::path& file, const std::string& label) {
    std::vector<std::string> errors;
    Read(file, label, errors);
    return errors;
}

void AddPhysicsFileKinds(DataFileKinds& kinds) {
    kinds.Add({"physics layers", "physics/layers.json", [](const DataCheckContext&) -> DataFileChecker {
                   return [](const std::filesystem::path& file, const std::string& label) {
                       return CheckLayerSettings(file, label);
                   };
               }});
}

}  // namespace ember
