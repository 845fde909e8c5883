// Reading the mixer file; the format is described with AudioMixer.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/audio_mixer.hpp"
#include "platform/data/json_document.hpp"

namespace ember {
namespace {

using json = SortedJsonDocument;

// Callers run this before they read fields, so a misspelt "parent" is reported as an unknown field
// and not as a missing parent.
std::string UnknownField(const json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) return "field \"" + key + "\": unknown field";
    }
    return "";
}

std::string ReadParameters(const json& entry, AudioMixerGroupDef& group) {
    // A group without parameters has no stage of its own; its gain is simply its parent's, or 1
    // for the root.
    if (!entry.contains("parameters")) return "";
    const json& parameters = entry["parameters"];
    if (!parameters.is_object()) return "field \"parameters\": expected an object of name: decibels";
    for (const auto& [name, level] : parameters.items()) {
        if (!level.is_number()) return "field \"parameters\": \"" + name + "\": expected a level in decibels";
        // A level past the float range (1e300) becomes infinite rather than being converted (which
        // is undefined), so the check refuses it like any level that is not finite.
        const double decibels = level.get<double>();
        const float infinite = std::numeric_limits<float>::infinity();
        // For example, 1e39 exceeds the largest float, about 3.4e38, and becomes infinite, while
        // 1e30 fits and is kept; DecibelsToGain saturates it later.
        group.parameters.emplace_back(name, std::fabs(decibels) <= std::numeric_limits<float>::max()
                                                ? static_cast<float>(decibels)
                                                : (decibels > 0 ? infinite : -infinite));
    }
    return "";
}

// Judges only the shape of one entry and returns "" or the problem without its position, which
// ReadDef puts in front. Empty or repeated names and unknown parents are left to
// AudioMixer::Check.
std::string ReadGroup(const json& entry, AudioMixerGroupDef& group) {
    if (!entry.is_object()) return "expected an object";
    if (std::string error = UnknownField(entry, {"name", "parent", "parameters"}); !error.empty()) return error;
    if (!entry.contains("name") || !entry["name"].is_string()) return "field \"name\": expected a string";
    group.name = entry["name"].get<std::string>();
    if (entry.contains("parent")) {
        if (!entry["parent"].is_string()) return "field \"parent\": expected a group name";
        group.parent = entry["parent"].get<std::string>();
    }
    return ReadParameters(entry, group);
}

std::string ReadDef(const json& root, AudioMixerDef& def) {
    if (!root.is_object()) return "expected an object with the field \"groups\"";
    if (std::string error = UnknownField(root, {"groups"}); !error.empty()) return error;
    if (!root.contains("groups") || !root["groups"].is_array()) return "field \"groups\": expected a list of groups";
    for (std::size_t i = 0; i < root["groups"].size(); ++i) {
        AudioMixerGroupDef group;
        if (std::string error = ReadGroup(root["groups"][i], group); !error.empty()) {
            return "groups[" + std::to_string(i) + "]: " + error;
        }
        // Keeps the file's order, on which the rule that parents come first depends.
        def.groups.push_back(std::move(group));
    }
    // Runs once the list is complete, because it compares groups with each other. Its messages
    // about a group already name it, so no index is added.
    return AudioMixer::Check(def);
}

}  // namespace

// Fails at one of two stages: reading the JSON, whose problem text is passed on as it is, or
// building the definition, whose message gets the file's path in front. `error` is written only on
// failure.
std::optional<AudioMixerDef> AudioMixer::LoadDef(const std::filesystem::path& file, std::string& error) {
    std::vector<DataProblem> problems;
    std::optional<json> root = ReadJsonDocument<json>(file, file.string(), problems);
    // The dereference of `root` below relies on this test: an empty problem list is taken to mean
    // that there is a document.
    if (!problems.empty()) {
        // The first is enough: the mixer file is small, and the rest often follow from it.
        error = problems.front().Text();
        return std::nullopt;
    }
    AudioMixerDef def;
    if (std::string problem = ReadDef(*root, def); !problem.empty()) {
        error = file.string() + ": " + problem;
        return std::nullopt;
    }
    return def;
}

}  // namespace ember
