/*
 * Turns live scene objects into JSON for reports and traces. ObjectJson writes an object's own
 * state and calls ComponentJson for its components, which passes each reported field to FieldJson;
 * that switches on the field's kind and calls itself through ArrayJson for elements. Fields arrive
 * as untyped pointers, so the kind in FieldOps is what makes each cast valid. References are
 * written as paths and never followed, which keeps cycles between objects from recursing.
 */
#include "app/report_json.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <variant>

#include "platform/core/event_list.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

Json FloatJson(float value) {
    // JSON has no way to write NaN or infinity as a number.
    if (!std::isfinite(value)) return nullptr;
    // The float's own shortest text, read back as the double nearest to it: the JSON writer then
    // prints "0.1" for 0.1f, not the double expansion 0.10000000149011612.
    std::array<char, 32> text{};
    // to_chars writes no terminating zero, so written.ptr is what marks the end of the text for
    // from_chars. The shortest form of a float fits well within 32 characters.
    auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double widened = value;
    std::from_chars(text.data(), written.ptr, widened);
    return widened;
}

Json DoubleJson(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

namespace {

Json VectorJson(const Vector2& v) {
    return Json::array({FloatJson(v.x), FloatJson(v.y)});
}
Json VectorJson(const Vector3& v) {
    return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)});
}

Json CurveJson(const Curve& curve) {
    // An empty curve gives an empty list. A key with an infinite slope keeps its entry, with null
    // for that slope.
    Json keys = Json::array();
    for (const CurveKey& key : curve.Keys()) {
        keys.push_back({{"time", FloatJson(key.time)},
                        {"value", FloatJson(key.value)},
                        {"inSlope", FloatJson(key.inSlope)},
                        {"outSlope", FloatJson(key.outSlope)}});
    }
    return keys;
}

Json ReferenceJson(const FieldOps& ops, const void* field) {
    Object* target = ops.getRef(field);
    // A component is reported by its object's path alone, so references to two components of one
    // object look the same. Both casts give null for an unset reference, which ends in the null
    // below.
    if (auto* object = dynamic_cast<SceneObject*>(target)) return object->Path();
    if (auto* component = dynamic_cast<Component*>(target)) return component->GetObject().Path();
    return nullptr;
}

Json ArrayJson(const FieldOps& ops, const void* field) {
    Json items = Json::array();
    // The table's element access is not const-qualified; nothing is written through it here.
    void* array = const_cast<void*>(field);
    // Each element goes back through FieldJson with the element's own table, so arrays of vectors,
    // references or further arrays need no code of their own. An empty array gives [].
    for (std::size_t i = 0; i < ops.size(field); ++i)
        items.push_back(FieldJson(*ops.element, ops.at(array, i)));
    return items;
}

template <class T>
const T& As(const void* field) {
    // Nothing is checked at run time: T must be the type that the field's kind stands for, or the
    // read is undefined behaviour.
    return *static_cast<const T*>(field);
}

Json ArgJson(const MethodArg& arg) {
    return std::visit(
        [](const auto& value) -> Json {
            using V = std::decay_t<decltype(value)>;
            // The empty alternative means a call without an argument. Floats take the FloatJson
            // route, so 0.1f prints as 0.1 here as it does in fields; the other types convert
            // directly.
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<V, float>)
                return FloatJson(value);
            else
                return value;
        },
        arg);
}

/// A widget event's calls: [{"target": object path or null, "component", "method", "arg"}].
Json EventJson(const EventList& events) {
    Json calls = Json::array();
    for (const EventBinding& binding : events.Bindings()) {
        // A binding whose target is gone is still listed, with a null target and an empty
        // component name, so the report shows that the call is bound.
        const Component* target = binding.target.Get();
        calls.push_back({{"target", target ? Json(target->GetObject().Path()) : Json(nullptr)},
                         {"component", target ? std::string(target->TypeName()) : std::string()},
                         {"method", binding.method},
                         {"arg", ArgJson(binding.arg)}});
    }
    return calls;
}

}  // namespace

Json FieldJson(const FieldOps& ops, const void* field) {
    // Kinds with one fixed C++ type are read directly through As. Enums, references, assets and
    // named values have many types behind one kind, so their table's functions do the reading.
    // There is no default case, which lets compilers warn about a kind not handled; a value
    // outside the enum gives null.
    switch (ops.kind) {
        case FieldKind::Int:
            return As<int>(field);
        case FieldKind::Float:
            return FloatJson(As<float>(field));
        case FieldKind::Bool:
            return As<bool>(field);
        case FieldKind::String:
            return As<std::string>(field);
        case FieldKind::Vector2:
            return VectorJson(As<Vector2>(field));
        case FieldKind::Vector3:
            return VectorJson(As<Vector3>(field));
        case FieldKind::Color: {
            const Color& c = As<Color>(field);
            return Json::array({FloatJson(c.r), FloatJson(c.g), FloatJson(c.b), FloatJson(c.a)});
        }
        case FieldKind::LayerMask:
            // The mask is written as its raw number: layers 0 and 3 give 9.
            return As<LayerMask>(field).bits;
        case FieldKind::Curve:
            return CurveJson(As<Curve>(field));
        case FieldKind::Enum:
            return ops.getInt(field);
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return ReferenceJson(ops, field);
        case FieldKind::Asset: {
            const Asset* asset = ops.getAsset(field);
            return asset ? Json(asset->Path()) : Json(nullptr);
        }
        case FieldKind::Array:
            return ArrayJson(ops, field);
        case FieldKind::Event:
            return EventJson(As<EventList>(field));
        case FieldKind::Named:
            return ops.getName(field);
    }
    return nullptr;
}

Json ComponentJson(const Component& component) {
    // A component without type information still gets an entry, with empty "fields".
    Json fields = Json::object();
    if (const TypeInfo* type = component.Type()) {
        // Base fields come first; a derived field of the same name overwrites the value in place.
        for (const FieldInfo& field : type->fields) {
            // Field addresses are worked out from the component itself, so the values are those at
            // the moment of the call.
            if (field.reported) fields[field.name] = FieldJson(*field.ops, field.Address(component));
        }
    }
    return {{"type", std::string(component.TypeName())},
            {"enabled", component.Enabled()},
            {"fields", std::move(fields)}};
}

Json ObjectJson(const SceneObject& object, const ReportSources& sources) {
    // Position, rotation and scale are world values, so a child's numbers include those of its
    // parents.
    const Transform& transform = object.GetTransform();
    Json entry = {{"path", object.Path()},
                  {"name", object.Name()},
                  {"tag", object.Tag()},
                  {"layer", object.Layer()},
                  {"active", object.ActiveSelf()},
                  {"activeInScene", object.ActiveInScene()},
                  {"position", VectorJson(transform.Position())},
                  {"rotation", VectorJson(transform.EulerAngles())},
                  {"scale", VectorJson(transform.LossyScale())}};
    // Two cases leave the "velocity" key out altogether: no velocity source was given, or the
    // source has no value for this object. A body at rest still reports [0, 0].
    if (sources.velocity) {
        if (std::optional<Vector2> velocity = sources.velocity(object))
            entry["velocity"] = VectorJson(*velocity);
    }
    Json components = Json::array();
    for (const auto& component : object.Components()) {
        // Compared by address, so exactly this object's transform is skipped.
        if (component.get() == &transform) continue;
        components.push_back(ComponentJson(*component));
    }
    // Added last because keys keep the order they are written in; the short values stay ahead of
    // the long component list.
    entry["components"] = std::move(components);
    return entry;
}

}  // namespace ember
