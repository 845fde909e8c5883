// Animator controllers: data/animations/<name>.json. Paths are relative to the data root; lists
// keep their order, and names within a list are unique. Unknown fields are errors.
//
//   {
//     "parameters": [                            the state machine's inputs
//       {"name": "run", "type": "bool", "default": false},       bool, default false
//       {"name": "Distance", "type": "float", "default": 100},   float, default 0
//       {"name": "hp", "type": "int", "default": 3},             int, default 0
//       {"name": "die", "type": "trigger"}                       set until a transition uses it
//     ],
//     "clips": [
//       {"name": "fly", "sheet": "sprites/bat.json", "frames": [0, 1, 2, 3],
//        "frameRate": 12,                        frames per second, > 0 (default 12)
//        "loop": true,                           default false: hold the last frame
//        "events": [                             calls at clip times, 0 to the clip's length
//          {"time": 0.25, "method": "Flap"},
//          {"time": 0, "method": "SetVolume", "float": 0.5}      at most one of "int",
//        ]}                                                      "float", "string", "bool"
//     ],
//     "states": [
//       {"name": "Idle", "clip": "hang"},
//       {"name": "Chase", "clip": "fly", "speed": 1.5,           speed >= 0 (default 1)
//        "behaviours": [{"type": "Bat_Follow", "fields": {"movementSpeed": 3}}]}
//     ],
//     "defaultState": "Idle",                    default: the first state
//     "transitions": [                           tried in order; "from": "any" ones first
//       {"from": "Idle", "to": "Chase", "conditions": [{"parameter": "Distance", "less": 4}]},
//       {"from": "Hurt", "to": "Idle", "exitTime": 1},
//       {"from": "any", "to": "Death", "conditions": [{"parameter": "die"}], "toSelf": false}
//     ]
//   }
//
// Conditions: a trigger is named alone ({"parameter": "die"}); a bool takes "equals": true|false;
// a float "greater" or "less" (strict); an int "equals", "notEqual", "greater" or "less".
// "exitTime" is normalized (1 = the end of the clip's first pass; below 1 on a looping clip it
// is reached in every loop); a transition needs conditions, an exit time or both. "duration"
// may be given as 0 only: sprite frames do not blend. "toSelf" (any-state transitions only,
// default false) lets a transition restart the state it leads to.
#include "platform/render/animator_controller_loader.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "platform/render/detail/data_path.hpp"
#include "platform/render/detail/json_report.hpp"

namespace ember {
namespace {

using detail::Describe;
using detail::Json;
using detail::JsonReport;
using detail::Quote;

// Used both as a "from" value and as a forbidden state name. State reports a state called this,
// because StateByName takes the word as the any-state marker before it looks at the states.
constexpr std::string_view kAnyState = "any";

// Counts from 0, as the JSON list does: "frames" and 2 give frames[2].
std::string Indexed(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Runs before the entry has been validated, so each access is guarded: an entry that is not an
// object, or whose name is missing or not a string, is placed by its index alone.
std::string Named(std::string_view list, std::size_t index, const Json& entry) {
    std::string place = Indexed(list, index);
    if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
        place += " " + Quote(entry["name"].get<std::string>());
    }
    return place;
}

// Turns one JSON document into an AnimatorController and keeps going after an error, so one load
// can report several. Broken entries are often stored anyway, so that later lookups by name
// succeed and one mistake does not set off follow-on errors. The result is therefore usable only
// when nothing was reported, which ParseAnimatorController checks.
class ControllerParser {
public:
    // Keeps references to all four arguments, so they must outlive the parser. The controller
    // should start empty: entries are appended to its lists, and new names are checked against
    // what is already there.
    ControllerParser(JsonReport& report, const SpriteSheetSource& sheets,
                     const StateBehaviourRegistry& registry, AnimatorController& out)
        : report_(report), sheets_(sheets), registry_(registry), out_(out) {}

    void Run(const Json& json);

private:
    const Json* List(const Json& json, std::string_view key, bool required);
    void Parameter(const Json& entry, const std::string& place);
    bool ParameterDefault(const Json& entry, const std::string& place, AnimatorParameter& parameter);
    void Clip(const Json& entry, const std::string& place);
    bool Frames(const Json& entry, const std::string& place, AnimationClip& clip);
    const SpriteSheet* Sheet(const std::string& sheetPath, const std::string& place);
    void Event(const Json& entry, const std::string& place, AnimationClip& clip, bool lengthKnown);
    bool EventArgument(const Json& entry, const std::string& place, AnimationEvent& event);
    void State(const Json& entry, const std::string& place);
    void Behaviour(const Json& entry, const std::string& place, AnimatorState& state);
    void BehaviourField(const Json& value, const std::string& place, const std::string& name,
                        const StateBehaviourType& type, StateBehaviour& behaviour);
    void DefaultState(const Json& json);
    void Transition(const Json& entry, std::size_t index);
    bool TransitionTiming(const Json& entry, const std::string& place, AnimatorTransition& transition);
    int StateByName(const Json& entry, const std::string& place, std::string_view key, bool allowAny);
    void Condition(const Json& entry, const std::string& place, AnimatorTransition& transition);
    bool ConditionValue(const Json& entry, const std::string& place, std::string_view mode,
                        AnimatorCondition& out);
    template <class Item>
    bool UniqueName(const Json& entry, const std::string& place, const std::vector<Item>& items,
                    std::string& name);

    JsonReport& report_;
    const SpriteSheetSource& sheets_;
    const StateBehaviourRegistry& registry_;
    // Also read while it is being filled: states look up clips in it, and transitions look up
    // states and parameters.
    AnimatorController& out_;
    // Keyed by sheet path. Holds the sheets whose raw pointers Sheet hands out; map entries do not
    // move when others are added, so those pointers survive later loads.
    std::map<std::string, LoadResult<SpriteSheet>, std::less<>> sheetCache_;
    std::set<int> badParameters_;  // their conditions are not checked again
};

// The order of the sections matters, whatever their order in the JSON. State resolves clip names
// against out_.clips, and DefaultState and Transition resolve names against the states and
// parameters read so far. Reading a section too early would make valid names look unknown.
void ControllerParser::Run(const Json& json) {
    report_.UnknownKeys(json, "", {"parameters", "clips", "states", "defaultState", "transitions"});
    if (const Json* list = List(json, "parameters", false)) {
        for (std::size_t i = 0; i < list->size(); ++i)
            Parameter((*list)[i], Named("parameters", i, (*list)[i]));
    }
    if (const Json* list = List(json, "clips", true)) {
        for (std::size_t i = 0; i < list->size(); ++i) Clip((*list)[i], Named("clips", i, (*list)[i]));
    }
    const Json* states = List(json, "states", true);
    if (states) {
        for (std::size_t i = 0; i < states->size(); ++i)
            State((*states)[i], Named("states", i, (*states)[i]));
    }
    // A missing "states" or one that is not a list was already reported by List, so emptiness is
    // tested only on a real list.
    if (states && states->empty()) report_.FieldError("", "states", "a controller needs at least one state");
    DefaultState(json);
    if (const Json* list = List(json, "transitions", false)) {
        for (std::size_t i = 0; i < list->size(); ++i) Transition((*list)[i], i);
    }
    // Gives each state its offset into one combined list of behaviours. States with 2, 0 and 1
    // behaviours get 0, 2 and 2, and the final sum of 3 equals BehaviourCount().
    int first = 0;
    for (AnimatorState& state : out_.states) {
        state.firstBehaviour = first;
        first += static_cast<int>(state.behaviours.size());
    }
}

// Null means there is nothing to walk. An absent key is reported only when required, a value of
// the wrong type in either case. The pointer refers into the document, which must stay alive and
// unchanged while it is used.
const Json* ControllerParser::List(const Json& json, std::string_view key, bool required) {
    auto it = json.find(key);
    if (it == json.end()) {
        if (required) report_.FieldError("", key, "missing");
        return nullptr;
    }
    if (!it->is_array()) {
        report_.FieldError("", key, "expected a list, got " + Describe(*it));
        return nullptr;
    }
    return &*it;
}

// Compares with the entries stored so far, so of two equal names the first is kept and the second
// is reported. Callers drop the entry when this returns false, which keeps lookups by name
// unambiguous.
template <class Item>
bool ControllerParser::UniqueName(const Json& entry, const std::string& place, const std::vector<Item>& items,
                                  std::string& name) {
    if (!report_.Text(entry, place, "name", name, true)) return false;
    for (const Item& item : items) {
        if (item.name == name) {
            report_.FieldError(place, "name", Quote(name) + " is used twice");
            return false;
        }
    }
    return true;
}

// ---- parameters ----

void ControllerParser::Parameter(const Json& entry, const std::string& place) {
    if (!entry.is_object()) {
        report_.Error(place, "expected {\"name\", \"type\"}, got " + Describe(entry));
        return;
    }
    report_.UnknownKeys(entry, place, {"name", "type", "default"});
    AnimatorParameter parameter;
    if (!UniqueName(entry, place, out_.parameters, parameter.name)) return;
    std::string type;
    bool ok = report_.Text(entry, place, "type", type, true);
    static const std::map<std::string, AnimatorParameterType, std::less<>> kTypes = {
        {"bool", AnimatorParameterType::Bool},
        {"float", AnimatorParameterType::Float},
        {"int", AnimatorParameterType::Int},
        {"trigger", AnimatorParameterType::Trigger}};
    auto found = kTypes.find(type);
    // The test of ok avoids a second error for a type that Text has already rejected.
    if (ok && found == kTypes.end()) {
        report_.FieldError(place, "type",
                           "expected \"bool\", \"float\", \"int\" or \"trigger\", got " + Quote(type));
    }
    ok = ok && found != kTypes.end();
    if (ok) parameter.type = found->second;
    ok = ok && ParameterDefault(entry, place, parameter);
    // The size before the push is the index this parameter is about to get. Marking it makes
    // Condition skip the comparison checks, which could otherwise judge against the Bool that the
    // struct starts with instead of the intended type. The parameter is still stored so that
    // FindParameter finds its name.
    if (!ok) badParameters_.insert(static_cast<int>(out_.parameters.size()));
    out_.parameters.push_back(std::move(parameter));
}

// An absent default is a success and leaves the struct's own 0 or false. The type must be resolved
// before the call, since it decides which default member is read.
bool ControllerParser::ParameterDefault(const Json& entry, const std::string& place,
                                        AnimatorParameter& parameter) {
    if (!entry.contains("default")) return true;
    // Success is judged by whether the error count grew, which treats the three readers and the
    // trigger's own error alike.
    const std::size_t before = report_.Count();
    switch (parameter.type) {
        case AnimatorParameterType::Bool:
            report_.Boolean(entry, place, "default", parameter.defaultBool);
            break;
        case AnimatorParameterType::Float:
            report_.Number(entry, place, "default", parameter.defaultFloat);
            break;
        case AnimatorParameterType::Int:
            report_.Integer(entry, place, "default", parameter.defaultInt);
            break;
        case AnimatorParameterType::Trigger:
            report_.FieldError(place, "default", "a trigger has no default: it starts unset");
            break;
    }
    return report_.Count() == before;
}

// ---- clips ----

void ControllerParser::Clip(const Json& entry, const std::string& place) {
    if (!entry.is_object()) {
        report_.Error(place, "expected {\"name\", \"sheet\", \"frames\"}, got " + Describe(entry));
        return;
    }
    report_.UnknownKeys(entry, place, {"name", "sheet", "frames", "frameRate", "loop", "events"});
    AnimationClip clip;
    if (!UniqueName(entry, place, out_.clips, clip.name)) return;
    // The key is tested first because leaving it out is fine and keeps the clip's initial rate,
    // whereas a rate that is given must also be readable.
    bool rateOk = !entry.contains("frameRate") || report_.Number(entry, place, "frameRate", clip.frameRate);
    // Zero is refused along with negatives: at 0 frames per second a clip would have no finite
    // length to check event times against.
    if (rateOk && clip.frameRate <= 0) {
        report_.FieldError(place, "frameRate", "must be greater than 0");
        rateOk = false;
    }
    report_.Boolean(entry, place, "loop", clip.loop);
    // Must come before the events, because Event compares their times with the clip's length, and
    // that is known only once both the frames and the rate are good.
    const bool framesOk = Frames(entry, place, clip);
    if (const Json* events = entry.contains("events") ? &entry["events"] : nullptr) {
        if (!events->is_array())
            report_.FieldError(place, "events", "expected a list, got " + Describe(*events));
        // The list test is repeated in the loop condition so that a value of the wrong type, just
        // reported, is not walked.
        for (std::size_t i = 0; events->is_array() && i < events->size(); ++i) {
            Event((*events)[i], place + ": " + Indexed("events", i), clip, framesOk && rateOk);
        }
    }
    // Puts events in time order whatever their order in the data. The sort is stable, so events at
    // the same time keep their written order: times 0.25, 0, 0.25 become 0, then the first 0.25,
    // then the second.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Stored even if its frames, rate or events were reported, so that a state naming this clip
    // does not report it as unknown too.
    out_.clips.push_back(std::move(clip));
}

// True only when the sheet loaded and each listed frame was found in it. A sheet that fails to
// load does not end the check: the list itself is still examined, so its mistakes show up in the
// same run.
bool ControllerParser::Frames(const Json& entry, const std::string& place, AnimationClip& clip) {
    std::string sheetPath;
    if (!report_.Text(entry, place, "sheet", sheetPath, true)) return false;
    const SpriteSheet* sheet = Sheet(sheetPath, place);
    auto it = entry.find("frames");
    if (it == entry.end()) {
        report_.FieldError(place, "frames", "missing");
        return false;
    }
    if (!it->is_array() || it->empty()) {
        report_.FieldError(place, "frames",
                           "expected a non-empty list of frame numbers, got " + Describe(*it));
        return false;
    }
    bool ok = sheet != nullptr;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& frame = (*it)[i];
        // The type test comes first so that get<int>() is not applied to a string or a list. With
        // a sheet of 4 frames, 0 to 3 pass and 4 is reported as outside "0 to 3". Without a sheet
        // the upper limit is unknown, so only the type is checked.
        const bool inRange = detail::IsInt(frame) &&
                             (!sheet || (frame.get<int>() >= 0 && frame.get<int>() < sheet->FrameCount()));
        if (!inRange) {
            std::string range = sheet ? "0 to " + std::to_string(sheet->FrameCount() - 1) : "a frame number";
            report_.FieldError(place, Indexed("frames", i),
                               "expected " + range + " of " + sheetPath + ", got " + Describe(frame));
            ok = false;
        } else if (sheet) {
            // Good frames are still added after a bad one, so the clip can end up shorter than the
            // data says. The false result then keeps Event from trusting its length.
            clip.frames.push_back(sheet->Frame(frame.get<int>()));
        }
    }
    return ok;
}

// Loads a sheet on first use and serves later clips from the cache. The caller does not own the
// returned pointer: it stays valid through the cache entry, for as long as the parser lives.
const SpriteSheet* ControllerParser::Sheet(const std::string& sheetPath, const std::string& place) {
    auto it = sheetCache_.find(sheetPath);
    if (it == sheetCache_.end()) {
        // A path with a problem never reaches the sheet source and is not cached, so each clip
        // that uses it gets its own error.
        if (std::string problem = detail::DataPathProblem(sheetPath); !problem.empty()) {
            report_.FieldError(place, "sheet", problem);
            return nullptr;
        }
        // Failed loads are cached as well, so the sheet's own errors are added once. Two clips
        // sharing a broken sheet give one copy of those errors plus one "could not be loaded"
        // each.
        it = sheetCache_.emplace(sheetPath, sheets_(sheetPath)).first;
        // The sheet's own errors name the sheet's file.
        for (const std::string& error : it->second.errors) report_.Add(error);
    }
    if (!it->second.Ok()) report_.FieldError(place, "sheet", sheetPath + " could not be loaded");
    return it->second.asset.get();
}

void ControllerParser::Event(const Json& entry, const std::string& place, AnimationClip& clip,
                             bool lengthKnown) {
    if (!entry.is_object()) {
        report_.Error(place, "expected {\"time\", \"method\"}, got " + Describe(entry));
        return;
    }
    report_.UnknownKeys(entry, place, {"time", "method", "int", "float", "string", "bool"});
    AnimationEvent event;
    bool ok = report_.Number(entry, place, "time", event.time, true);
    // Both ends are allowed, so an event exactly at the clip's length passes. When the frames or
    // rate were bad, the upper limit is skipped, as it would blame the event for the clip's
    // mistake.
    if (ok && (event.time < 0 || (lengthKnown && event.time > clip.Length()))) {
        report_.FieldError(place, "time",
                           "must be 0 to the clip's length " + std::to_string(clip.Length()) + " s");
        ok = false;
    }
    // The call stands to the left of && so that it runs even after a bad time. Swapping the
    // operands would hide errors in the method until the time was corrected; the same holds for
    // the argument below.
    ok = report_.Text(entry, place, "method", event.method, true) && ok;
    ok = EventArgument(entry, place, event) && ok;
    if (ok) clip.events.push_back(std::move(event));
}

// An event without an argument is valid and leaves event.argument as it was constructed.
bool ControllerParser::EventArgument(const Json& entry, const std::string& place, AnimationEvent& event) {
    int given = 0;
    // Counts keys by presence, whatever their values: {"int": 1, "float": 0.5} gives 2 and is
    // refused before anything is read. The reads below therefore cannot overwrite each other's
    // argument.
    for (const char* key : {"int", "float", "string", "bool"}) given += entry.contains(key) ? 1 : 0;
    if (given > 1) {
        report_.Error(place, "give at most one argument: \"int\", \"float\", \"string\" or \"bool\"");
        return false;
    }
    const std::size_t before = report_.Count();
    int i = 0;
    float f = 0;
    bool b = false;
    if (report_.Integer(entry, place, "int", i)) event.argument = i;
    if (report_.Number(entry, place, "float", f)) event.argument = f;
    if (report_.Boolean(entry, place, "bool", b)) event.argument = b;
    // Any string is accepted here, including an empty one.
    if (auto it = entry.find("string"); it != entry.end()) {
        if (it->is_string())
            event.argument = it->get<std::string>();
        else
            report_.FieldError(place, "string", "expected a string, got " + Describe(*it));
    }
    // Compares error counts because a reader that found no key is no failure, while a value of the
    // wrong type is.
    return report_.Count() == before;
}

// ---- states ----

void ControllerParser::State(const Json& entry, const std::string& place) {
    if (!entry.is_object()) {
        report_.Error(place, "expected {\"name\", \"clip\"}, got " + Describe(entry));
        return;
    }
    report_.UnknownKeys(entry, place, {"name", "clip", "speed", "behaviours"});
    AnimatorState state;
    if (!UniqueName(entry, place, out_.states, state.name)) return;
    // Reported without returning, so the rest of the state is still checked in the same run.
    if (state.name == kAnyState)
        report_.FieldError(place, "name", "\"any\" is kept for any-state transitions");
    std::string clip;
    if (report_.Text(entry, place, "clip", clip, true)) {
        // Needs the clips to be parsed already. A failed lookup leaves -1 in the state, which is
        // tolerable only because the error stops the controller from being handed out.
        state.clip = out_.FindClip(clip);
        if (state.clip < 0) report_.FieldError(place, "clip", "no clip named " + Quote(clip));
    }
    // Zero passes: as a multiplier of the clip's rate it makes the clip stand still.
    if (report_.Number(entry, place, "speed", state.speed) && state.speed < 0) {
        report_.FieldError(place, "speed", "must be 0 or more");
    }
    if (auto it = entry.find("behaviours"); it != entry.end()) {
        if (!it->is_array()) report_.FieldError(place, "behaviours", "expected a list, got " + Describe(*it));
        for (std::size_t i = 0; it->is_array() && i < it->size(); ++i) {
            Behaviour((*it)[i], place + ": " + Indexed("behaviours", i), state);
        }
    }
    // Kept even when broken, so transitions to it do not report it missing as well.
    out_.states.push_back(std::move(state));
}

void ControllerParser::Behaviour(const Json& entry, const std::string& place, AnimatorState& state) {
    if (!entry.is_object()) {
        report_.Error(place, "expected {\"type\", \"fields\"}, got " + Describe(entry));
        return;
    }
    report_.UnknownKeys(entry, place, {"type", "fields"});
    std::string typeName;
    if (!report_.Text(entry, place, "type", typeName, true)) return;
    const StateBehaviourType* type = registry_.Find(typeName);
    if (!type) {
        report_.FieldError(place, "type", "no state behaviour type named " + Quote(typeName));
        return;
    }
    // The prototype starts with the values Create gives it, and the "fields" object then
    // overwrites just the ones it names. It is mutable only here; the stored entry holds it as
    // const.
    std::shared_ptr<StateBehaviour> prototype = StateBehaviourRegistry::Create(*type, nullptr);
    if (auto it = entry.find("fields"); it != entry.end()) {
        if (!it->is_object())
            report_.FieldError(place, "fields", "expected an object of field values, got " + Describe(*it));
        // Testing for an object in the condition ends the loop at once for a value of the wrong
        // type, and field.key() is meaningful only for an object's members.
        for (auto field = it->begin(); it->is_object() && field != it->end(); ++field) {
            BehaviourField(field.value(), place, field.key(), *type, *prototype);
        }
    }
    // Stored even if some fields were rejected. The entry keeps the type pointer that the registry
    // returned, so the type must outlive the controller.
    state.behaviours.push_back({type, std::move(prototype)});
}

void ControllerParser::BehaviourField(const Json& value, const std::string& place, const std::string& name,
                                      const StateBehaviourType& type, StateBehaviour& behaviour) {
    const StateBehaviourField* field = type.FindField(name);
    const std::string fieldPlace = place + " " + Quote(type.name);
    if (!field) {
        report_.FieldError(fieldPlace, name, type.name + " has no such field");
        return;
    }
    // The address carries no type, so the field's kind alone decides the cast below. Each case
    // must cast to exactly the member's type, or the write would damage the behaviour object.
    void* address = field->address(behaviour);
    // True for a list of least to most elements that are all numbers. Starting from the size test
    // means that a value which is not a list is never indexed.
    auto numbers = [&](std::size_t least, std::size_t most) {
        bool ok = value.is_array() && value.size() >= least && value.size() <= most;
        for (std::size_t i = 0; ok && i < value.size(); ++i) ok = detail::IsFloat(value[i]);
        return ok;
    };
    // Supplies a fallback for components left off the end. It does not check types, so it may be
    // used only after numbers() has accepted the value.
    auto at = [&](std::size_t i, float fallback) {
        return i < value.size() ? value[i].get<float>() : fallback;
    };
    // Stays empty when the value was written. Otherwise it holds the wording for the error after
    // the switch, and the field keeps its earlier value.
    std::string expected;
    switch (field->ops->kind) {
        case FieldKind::Int:
            if (detail::IsInt(value))
                *static_cast<int*>(address) = value.get<int>();
            else
                expected = "a whole number";
            break;
        case FieldKind::Float:
            if (detail::IsFloat(value))
                *static_cast<float*>(address) = value.get<float>();
            else
                expected = "a number";
            break;
        case FieldKind::Bool:
            if (value.is_boolean())
                *static_cast<bool*>(address) = value.get<bool>();
            else
                expected = "true or false";
            break;
        case FieldKind::String:
            if (value.is_string())
                *static_cast<std::string*>(address) = value.get<std::string>();
            else
                expected = "a string";
            break;
        case FieldKind::Vector2:
            if (numbers(2, 2))
                *static_cast<Vector2*>(address) = Vector2(at(0, 0), at(1, 0));
            else
                expected = "[x, y]";
            break;
        // The third number is optional: [1, 2] is stored as (1, 2, 0).
        case FieldKind::Vector3:
            if (numbers(2, 3))
                *static_cast<Vector3*>(address) = Vector3(at(0, 0), at(1, 0), at(2, 0));
            else
                expected = "[x, y] or [x, y, z]";
            break;
        // Alpha is optional and falls back to 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        case FieldKind::Color:
            if (numbers(3, 4))
                *static_cast<Color*>(address) = Color{at(0, 1), at(1, 1), at(2, 1), at(3, 1)};
            else
                expected = "[r, g, b] or [r, g, b, a]";
            break;
        // A field of a kind without a case above cannot be set from JSON, whatever value is given.
        default:
            expected = "a plain value";
            break;
    }
    if (!expected.empty())
        report_.FieldError(fieldPlace, name, "expected " + expected + ", got " + Describe(value));
}

void ControllerParser::DefaultState(const Json& json) {
    std::string name;
    // Without the key the index keeps its initial 0, the first state.
    if (!report_.Text(json, "", "defaultState", name)) return;
    out_.defaultState = out_.FindState(name);
    if (out_.defaultState < 0) {
        report_.FieldError("", "defaultState", "no state named " + Quote(name));
        // Replaces the -1 of the failed lookup, so the member does not keep a negative index.
        out_.defaultState = 0;
    }
}

// ---- transitions ----

void ControllerParser::Transition(const Json& entry, std::size_t index) {
    std::string place = Indexed("transitions", index);
    if (!entry.is_object()) {
        report_.Error(place, "expected {\"from\", \"to\", \"conditions\"}, got " + Describe(entry));
        return;
    }
    // Adds the two state names to the place once both are known to be strings, giving for example
    // transitions[1] (Hurt -> Idle). With either one missing, the index has to do.
    if (entry.contains("from") && entry["from"].is_string() && entry.contains("to") &&
        entry["to"].is_string()) {
        place += " (" + entry["from"].get<std::string>() + " -> " + entry["to"].get<std::string>() + ")";
    }
    report_.UnknownKeys(entry, place, {"from", "to", "conditions", "exitTime", "duration", "toSelf"});
    AnimatorTransition transition;
    // Three outcomes: 0 or more is a state's index, -1 stands for "any", and -2 is an end that
    // could not be resolved and was reported. "to" cannot be -1, since "any" is not allowed there.
    const int from = StateByName(entry, place, "from", true);
    transition.to = StateByName(entry, place, "to", false);
    bool ok = TransitionTiming(entry, place, transition);
    // What counts is that the key was given, not its value: "toSelf": false on a transition from
    // an ordinary state is an error too.
    if (report_.Boolean(entry, place, "toSelf", transition.toSelf) && from != -1) {
        report_.FieldError(place, "toSelf", "only transitions from \"any\" have it");
    }
    // Taken after the timing was checked, so the later comparison covers the conditions alone;
    // timing errors are already in ok.
    const std::size_t before = report_.Count();
    if (auto it = entry.find("conditions"); it != entry.end()) {
        if (!it->is_array()) report_.FieldError(place, "conditions", "expected a list, got " + Describe(*it));
        for (std::size_t i = 0; it->is_array() && i < it->size(); ++i) {
            Condition((*it)[i], place + ": " + Indexed("conditions", i), transition);
        }
    }
    ok = ok && report_.Count() == before;
    // Asked only when timing and conditions raised no error. A condition that was rejected is not
    // stored, so the list may be empty for a reason already reported.
    if (ok && transition.conditions.empty() && !transition.hasExitTime) {
        report_.Error(place, "a transition needs conditions, an \"exitTime\" or both");
    }
    // Without both ends there is no list to add to or no state to lead to. Past this point -1
    // selects the any-state list, and other values are valid indices into the states. Pushing in
    // reading order gives the order in which transitions are tried.
    if (from < -1 || transition.to < 0) return;
    (from == -1 ? out_.anyStateTransitions : out_.states[static_cast<std::size_t>(from)].transitions)
        .push_back(std::move(transition));
}

// -1 for "any" (when allowed), -2 when missing or unknown (reported).
int ControllerParser::StateByName(const Json& entry, const std::string& place, std::string_view key,
                                  bool allowAny) {
    std::string name;
    if (!report_.Text(entry, place, key, name, true)) return -2;
    // Tested before the lookup, so the word wins even if a state has that name.
    if (allowAny && name == kAnyState) return -1;
    int index = out_.FindState(name);
    if (index < 0) report_.FieldError(place, key, "no state named " + Quote(name));
    // FindState's -1 must not be passed on, because here -1 already means "any": a misspelt "from"
    // would turn into an any-state transition.
    return index < 0 ? -2 : index;
}

bool ControllerParser::TransitionTiming(const Json& entry, const std::string& place,
                                        AnimatorTransition& transition) {
    const std::size_t before = report_.Count();
    // Whether the key was read is stored separately from its value, so "exitTime": 0 is still an
    // exit time and differs from leaving it out.
    transition.hasExitTime = report_.Number(entry, place, "exitTime", transition.exitTime);
    if (transition.hasExitTime && transition.exitTime < 0)
        report_.FieldError(place, "exitTime", "must be 0 or more");
    float duration = 0;
    // A duration of 0 is accepted and then dropped; the transition has no member for it.
    if (report_.Number(entry, place, "duration", duration) && duration != 0) {
        report_.FieldError(place, "duration",
                           "must be 0: sprite frames do not blend, the next state starts at once");
    }
    return report_.Count() == before;
}

void ControllerParser::Condition(const Json& entry, const std::string& place,
                                 AnimatorTransition& transition) {
    if (!entry.is_object()) {
        report_.Error(place, "expected {\"parameter\", ...}, got " + Describe(entry));
        return;
    }
    report_.UnknownKeys(entry, place, {"parameter", "equals", "notEqual", "greater", "less"});
    std::string name;
    if (!report_.Text(entry, place, "parameter", name, true)) return;
    AnimatorCondition condition;
    condition.parameter = out_.FindParameter(name);
    if (condition.parameter < 0) {
        report_.FieldError(place, "parameter", "no parameter named " + Quote(name));
        return;
    }
    // The type of such a parameter may be a mere default, so comparing against it could produce
    // misleading errors.
    if (badParameters_.contains(condition.parameter)) {
        // Already reported; kept so the transition is not also reported as having no conditions.
        transition.conditions.push_back(condition);
        return;
    }
    // Collects the comparisons that are present, in a fixed order and not the order in the data.
    // The views point at string literals, so they stay valid.
    std::vector<std::string_view> modes;
    for (std::string_view mode : {"equals", "notEqual", "greater", "less"}) {
        if (entry.contains(mode)) modes.push_back(mode);
    }
    const AnimatorParameterType type = out_.parameters[static_cast<std::size_t>(condition.parameter)].type;
    condition.type = type;
    // A trigger has no value to compare, so the condition keeps its initial mode, Set. One that
    // comes with a comparison is reported and not stored.
    if (type == AnimatorParameterType::Trigger) {
        if (!modes.empty())
            report_.FieldError(place, modes[0], "a trigger is named alone; it holds while set");
        if (modes.empty()) transition.conditions.push_back(condition);
        return;
    }
    // One condition holds one comparison: {"parameter": "hp", "greater": 1, "less": 5} counts 2
    // and is refused. Such a range is written as two conditions on "hp", since a transition needs
    // all of its conditions to hold.
    if (modes.size() != 1) {
        report_.Error(place, std::string(ParameterTypeWithArticle(type)) + " parameter needs one comparison, got " +
                                 std::to_string(modes.size()));
        return;
    }
    if (ConditionValue(entry, place, modes[0], condition)) transition.conditions.push_back(condition);
}

// Relies on Condition for its preconditions: the parameter index is valid, the parameter is not a
// trigger, and the mode is one of the four comparison names and present in the entry.
bool ControllerParser::ConditionValue(const Json& entry, const std::string& place, std::string_view mode,
                                      AnimatorCondition& out) {
    const AnimatorParameter& parameter = out_.parameters[static_cast<std::size_t>(out.parameter)];
    static const std::map<std::string_view, ConditionMode> kModes = {{"equals", ConditionMode::Equals},
                                                                     {"notEqual", ConditionMode::NotEqual},
                                                                     {"greater", ConditionMode::Greater},
                                                                     {"less", ConditionMode::Less}};
    // at() throws for an unknown key, which cannot happen here because Condition picks the mode
    // from these same four names. A comparison added there must be added to this map as well.
    out.mode = kModes.at(mode);
    // An int takes all four comparisons, a bool only equality and a float only the two strict
    // ones. So "notEqual": 0 passes for an int "hp", while "equals": 4 is refused for a float
    // "Distance".
    const bool allowed =
        parameter.type == AnimatorParameterType::Int ||
        (parameter.type == AnimatorParameterType::Bool && out.mode == ConditionMode::Equals) ||
        (parameter.type == AnimatorParameterType::Float &&
         (out.mode == ConditionMode::Greater || out.mode == ConditionMode::Less));
    if (!allowed) {
        // An int is always allowed and triggers do not get this far, so a parameter that is not a
        // bool must be a float.
        const char* hint = parameter.type == AnimatorParameterType::Bool
                               ? "a bool takes \"equals\""
                               : "a float takes \"greater\" or \"less\"";
        report_.FieldError(place, mode,
                           std::string("cannot compare ") + Quote(parameter.name) + " this way: " + hint);
        return false;
    }
    // Writes the one value member that fits the type: flag, number or integer. The other two keep
    // their initial values, so whoever evaluates the condition has to choose by its type.
    switch (parameter.type) {
        case AnimatorParameterType::Bool:
            return report_.Boolean(entry, place, mode, out.flag);
        case AnimatorParameterType::Float:
            return report_.Number(entry, place, mode, out.number);
        default:
            return report_.Integer(entry, place, mode, out.integer);
    }
}

}  // namespace

// Parses text that is already in memory and returns either a controller or errors, not both. The
// path serves to label the errors and to name the finished asset; nothing is read from it here.
LoadResult<AnimatorController> ParseAnimatorController(std::string_view path, std::string_view text,
                                                       const SpriteSheetSource& sheets,
                                                       const StateBehaviourRegistry& behaviours) {
    LoadResult<AnimatorController> result;
    // The report adds its errors to result.errors, which is how the parser's findings reach the
    // caller.
    JsonReport report(std::string(path), result.errors);
    std::optional<Json> json = report.Parse(text);
    if (!json) return result;
    if (!json->is_object()) {
        report.Error({}, "expected an object with \"clips\" and \"states\"");
        return result;
    }
    auto controller = std::make_shared<AnimatorController>();
    ControllerParser(report, sheets, behaviours, *controller).Run(*json);
    // One error is enough to discard the whole controller. This is what lets the parser store -1
    // indices, shortened clips and half-read states along the way, as they are not handed out.
    if (!result.errors.empty()) return result;
    controller->SetPath(std::string(path));
    result.asset = std::move(controller);
    return result;
}

// Reads the text and passes it on with the built-in behaviour types. A failed read returns just
// that error, since there is nothing to parse.
LoadResult<AnimatorController> LoadAnimatorController(const std::filesystem::path& dataRoot,
                                                      std::string_view path,
                                                      const SpriteSheetSource& sheets) {
    LoadResult<AnimatorController> result;
    std::string text;
    std::string error;
    if (!detail::ReadDataFile(dataRoot, path, text, error)) {
        result.errors.push_back(std::move(error));
        return result;
    }
    return ParseAnimatorController(path, text, sheets, StateBehaviourRegistry::Builtin());
}

}  // namespace ember
