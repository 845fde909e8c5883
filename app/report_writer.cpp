/*
 * Writes the end-of-run report as text. MakeReport gathers the clock, scene, log, sounds, objects
 * and store into one ordered JSON value, and Layout then places the line breaks. Layout, Rows and
 * Compact form three levels: the top-level keys, the entries of a list or table, and a single
 * value on one line. Keys come out in the order they were inserted, so moving one in MakeReport
 * changes the text.
 */
#include "app/report_writer.hpp"

#include "app/report_json.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {

// Every dump replaces invalid UTF-8 (in a name or a log line) rather than giving up on the report.

Json LogJson(const Log& log) {
    Json lines = Json::array();
    for (const LogEntry& entry : log.Entries()) {
        lines.push_back({{"frame", entry.frame},
                         {"level", std::string(LogLevelName(entry.level))},
                         {"message", entry.message}});
    }
    return lines;
}

Json SoundsJson(const ReportSources& sources) {
    Json sounds = Json::array();
    if (!sources.sounds) return sounds;
    for (const SoundRecord& sound : sources.sounds()) {
        sounds.push_back({{"frame", sound.frame}, {"clip", sound.clip}, {"source", sound.source},
                          {"volume", FloatJson(sound.volume)}, {"group", sound.group}});
    }
    return sounds;
}

Json ObjectsJson(const World& world, const ReportSources& sources) {
    Json objects = Json::array();
    world.ForEachObject([&](SceneObject& object) {
        objects.push_back(ObjectJson(object, sources));
        return true;
    });
    return objects;
}

Json StoreValueJson(const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return FloatJson(*f);
    // A type added to the variant needs its own branch above, since std::get throws when the value
    // is not a string.
    return std::get<std::string>(value);
}

Json PrefsJson(const Store& store) {
    Json prefs = Json::object();
    for (const StoreEntry& entry : store.Entries()) {
        prefs[entry.key] = {{"type", std::string(StoreTypeName(entry.Type()))},
                            {"value", StoreValueJson(entry.value)}};
    }
    return prefs;
}

std::string Compact(const Json& value) {
    // An indent of -1 keeps everything on one line, and false leaves non-ASCII text as UTF-8
    // instead of escaping it.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A list or a table as one entry per line, so a report with many objects stays readable and diffs well.
std::string Rows(const Json& value) {
    // Empty lists and tables come out as [] or {}, without an empty line between the brackets.
    if (value.empty() || !(value.is_array() || value.is_object())) return Compact(value);
    std::string text = value.is_array() ? "[\n" : "{\n";
    bool first = true;
    for (const auto& [key, item] : value.items()) {
        text += first ? "    " : ",\n    ";
        // For a list, items() gives the index as the key, so only tables print it. Dumping the key
        // as JSON adds its quotes and escapes.
        if (value.is_object()) text += Compact(Json(key)) + ": ";
        text += Compact(item);
        first = false;
    }
    return text + (value.is_array() ? "\n  ]" : "\n  }");
}

/// Top-level keys one per line; lists and tables of entries (log, objects, prefs) one entry per line.
std::string Layout(const Json& report) {
    std::string text = "{\n";
    bool first = true;
    for (const auto& [key, value] : report.items()) {
        text += first ? "  " : ",\n  ";
        // The entries of prefs are objects, so it gets rows, while scene starts with a string, its
        // name, and stays on one line. Only the first value is looked at, and the emptiness test
        // must come before begin() is dereferenced.
        bool rows = value.is_array() || (value.is_object() && !value.empty() && value.begin()->is_object());
        text += Compact(Json(key)) + ": " + (rows ? Rows(value) : Compact(value));
        first = false;
    }
    return text + "\n}\n";
}

}  // namespace

std::string MakeReport(const ReportContext& context) {
    const GameClock& clock = context.world.Clock();
    Json report = {
        {"frames", context.framesRun},
        {"time", DoubleJson(clock.GameTime())},
        {"timeScale", FloatJson(clock.TimeScale())},
        {"scene", {{"name", context.scenes.ActiveSceneName()}, {"index", context.scenes.ActiveSceneIndex()}}},
        {"log", LogJson(context.world.GetLog())},
        {"sounds", SoundsJson(context.sources)},
        {"objects", ObjectsJson(context.world, context.sources)},
        {"prefs", PrefsJson(context.store)}};
    return Layout(report);
}

}  // namespace ember
