/*
 * Checks a written value against the kind of a field and, when given the field's address, stores
 * it there. ApplyValue picks the handler by ops.kind, and arrays call back into it for each
 * element. Checker and builder share this path, the checker with a null field, so both apply the
 * same tests. A reference or event binding may name an object that is not built yet, so it is
 * queued in the context with a node number for PlanBuilder::ResolveReferences. An empty string
 * means success.
 */
#include "platform/scene/detail/scene_file_fields.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/detail/scene_file_values.hpp"

namespace ember::detail {
namespace {

// Reads into the copy `start` and stores it only on success, so a bad value leaves the field as it
// was. What the reader leaves alone keeps its start value: [3, 4] for a Vector3 starting at zero
// gives (3, 4, 0). T is deduced from `start` and must be the field's exact type, because the field
// arrives as void*.
template <class T, class Reader>
std::string Plain(const DataValue& value, void* field, T start, Reader reader) {
    std::string problem = reader(value, start);
    if (problem.empty() && field) *static_cast<T*>(field) = start;
    return problem;
}

// Joins the indices of nested lists as the error passes outwards: a problem in element 0 of
// element 2 becomes "[0]: ..." and then "[2][0]: ...".
std::string Indexed(std::size_t index, const std::string& problem) {
    std::string head = "[" + std::to_string(index) + "]";
    return problem.starts_with('[') ? head + problem : head + ": " + problem;
}

std::string ApplyReference(const DataValue& value, const FieldOps& ops, void* field, ValueContext& context) {
    // Null is a valid reference and clears the field at once, with nothing queued.
    if (value.IsNull()) {
        if (field) ops.setRef(field, nullptr);
        return {};
    }
    if (!value.IsString() || value.text.empty()) {
        return "expected an object path (\"Root/Child\") or \"#id\", got " + DescribeValue(value);
    }
    // "Player:PlayerAttack" names one component of an object that has several of the field's kind.
    std::string path = value.text;
    const TypeInfo* kind = nullptr;
    // Only component references split at a colon, and at the last one: "A:B:Kind" gives the path
    // "A:B" and the kind "Kind". In an object reference the colon stays part of the path.
    if (std::size_t colon = path.rfind(':'); ops.kind == FieldKind::ComponentRef && colon != std::string::npos) {
        std::string kindName = path.substr(colon + 1);
        kind = context.registry.Find(kindName);
        if (!kind) return "no component type is called \"" + kindName + "\"";
        path.resize(colon);
    }
    std::string problem;
    int node = context.plan.Resolve(context.scope, path, problem);
    if (node < 0) return problem;
    // The check stops here, knowing only that the object exists. Whether it has the wanted
    // component is found out in ResolveReferences, which is why the entry carries its message
    // prefix and the text as written.
    if (field && context.refs) {
        std::string at = context.at.empty() ? "" : context.at + ": ";
        context.refs->push_back({field, &ops, node, context.where + at, value.text, kind});
    }
    return {};
}

std::string ApplyAsset(const DataValue& value, const FieldOps& ops, void* field, ValueContext& context) {
    if (value.IsNull()) {
        if (field) ops.setAsset(field, nullptr);
        return {};
    }
    if (!value.IsString()) return "expected a path relative to the data folder, got " + DescribeValue(value);
    // A missing library matters only for a written path; null was accepted above.
    if (!context.assets)
        return "no asset library is available to load " + std::string(ops.typeName) + " \"" + value.text +
               "\"";
    std::string problem;
    std::shared_ptr<const Asset> asset = context.assets->Load(ops.typeName, value.text, problem);
    if (!asset) return problem;
    // A wrong asset type shows only when storing into a real field, so the check cannot report it
    // and the builder does.
    if (field && !ops.setAsset(field, asset)) {
        return "the loader of kind \"" + std::string(ops.typeName) + "\" made another type of asset";
    }
    return {};
}

std::string ApplyArray(const DataValue& value, const FieldOps& ops, void* field, ValueContext& context) {
    if (!value.IsList()) return "expected a list, got " + DescribeValue(value);
    // Sized once before the loop, because queued references keep the addresses of elements until
    // they are resolved.
    if (field) ops.resize(field, value.items.size());
    std::string outer = context.at;
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        context.at = outer + "[" + std::to_string(i) + "]";
        std::string problem =
            ApplyValue(value.items[i], *ops.element, field ? ops.at(field, i) : nullptr, context);
        if (!problem.empty()) {
            // Restored on failure as well, since the context is shared with the enclosing list.
            context.at = outer;
            return Indexed(i, problem);
        }
    }
    context.at = outer;
    return {};
}

// Turns the written "arg" into the type the method takes. `written` is null when the key is
// absent; a method without an argument accepts that or an explicit null.
std::string ReadArg(const DataValue* written, const MethodInfo& method, const std::string& owner,
                    MethodArg& out) {
    std::string name = owner + "." + method.name;
    if (method.arg == ArgKind::None) {
        if (written && !written->IsNull()) return name + " takes no argument, got " + DescribeValue(*written);
        out = std::monostate{};
        return {};
    }
    if (!written)
        return name + " takes " + std::string(ArgKindName(method.arg)) +
               " as its argument; \"arg\" is missing";
    std::string problem;
    switch (method.arg) {
        case ArgKind::Int:
            // Assigning 0 first makes int the variant's active alternative; without it
            // std::get<int> would throw. The float case does the same with 0.0f.
            out = 0;
            problem = ReadInt(*written, std::get<int>(out));
            break;
        case ArgKind::Float:
            out = 0.0f;
            problem = ReadFloat(*written, std::get<float>(out));
            break;
        case ArgKind::String:
            if (written->IsString())
                out = written->text;
            else
                problem = "expected a string, got " + DescribeValue(*written);
            break;
        case ArgKind::Bool:
            if (written->kind == DataValue::Kind::Bool)
                out = written->boolean;
            else
                problem = "expected true or false, got " + DescribeValue(*written);
            break;
        case ArgKind::None:
            break;
    }
    return problem.empty() ? problem : "argument of " + name + ": " + problem;
}

// Returns a pointer into `binding`, or null with `problem` set. `problem` must be empty on entry,
// as a leftover message would make a good value return null.
const std::string* TextAt(const DataValue& binding, const char* key, std::string& problem) {
    const DataValue* value = binding.Find(key);
    if (!value)
        problem = std::string("missing \"") + key + "\"";
    else if (!value->IsString() || value->text.empty())
        problem = std::string("key \"") + key + "\": expected a name, got " + DescribeValue(*value);
    return problem.empty() ? &value->text : nullptr;
}

std::string CheckBindingKeys(const DataValue& binding) {
    // The parser lists repeated keys without failing, so they are refused here. Missing keys are
    // left to TextAt and ReadArg.
    for (const std::string& repeated : binding.repeatedKeys)
        return "key \"" + repeated + "\" is given more than once";
    for (const std::string& key : binding.keys) {
        if (key != "target" && key != "component" && key != "method" && key != "arg")
            return "unknown key \"" + key + "\"";
    }
    return {};
}

// Relies on component.info being set for the whole plan, which the checker's first pass does; a
// refused component has a null info and does not count.
bool NodeHas(const PlanNode& node, const TypeInfo& type) {
    for (const PlanComponent& component : node.components) {
        if (component.info == &type) return true;
    }
    return false;
}

std::string ApplyBinding(const DataValue& written, EventBinding* binding, ValueContext& context) {
    if (!written.IsMap())
        return "expected {\"target\", \"component\", \"method\", \"arg\"}, got " + DescribeValue(written);
    std::string problem = CheckBindingKeys(written);
    // Each step runs only while `problem` is empty, so the first problem is the one reported and
    // the pointers are all set once the test below passes.
    const std::string* target = problem.empty() ? TextAt(written, "target", problem) : nullptr;
    const std::string* component = problem.empty() ? TextAt(written, "component", problem) : nullptr;
    const std::string* methodName = problem.empty() ? TextAt(written, "method", problem) : nullptr;
    if (!problem.empty()) return problem;
    int node = context.plan.Resolve(context.scope, *target, problem);
    if (node < 0) return problem;
    const TypeInfo* type = context.registry.Find(*component);
    if (!type) return "no component type has the name \"" + *component + "\"";
    // Looks in the plan and not at live objects, since the target may not be built yet.
    if (!NodeHas(context.plan.nodes[static_cast<std::size_t>(node)], *type)) {
        return "object \"" + *target + "\" has no " + *component;
    }
    const MethodInfo* method = type->FindMethod(*methodName);
    if (!method) return *component + " has no method \"" + *methodName + "\"";
    MethodArg arg;
    problem = ReadArg(written.Find("arg"), *method, *component, arg);
    if (!problem.empty()) return problem;
    // Reached only after all the tests, so a bad binding is not half written. The target component
    // is filled in later, from the queued entry.
    if (binding && context.events) {
        binding->method = *methodName;
        binding->arg = std::move(arg);
        context.events->push_back({binding, node, type});
    }
    return {};
}

std::string ApplyEvents(const DataValue& value, void* field, ValueContext& context) {
    if (!value.IsList())
        return "expected a list of {\"target\", \"component\", \"method\", \"arg\"}, got " +
               DescribeValue(value);
    auto* list = static_cast<EventList*>(field);
    if (list) {
        list->Clear();
        // Sized once, since events_ keeps pointers to these bindings; growing the list before
        // ResolveReferences could leave them dangling.
        list->Bindings().resize(value.items.size());
    }
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        std::string problem = ApplyBinding(value.items[i], list ? &list->Bindings()[i] : nullptr, context);
        if (!problem.empty()) return Indexed(i, problem);
    }
    return {};
}

}  // namespace

std::string ApplyValue(const DataValue& value, const FieldOps& ops, void* field, ValueContext& context) {
    switch (ops.kind) {
        case FieldKind::Int:
            return Plain(value, field, 0, ReadInt);
        case FieldKind::Float:
            // The start value must be 0.0f and not 0, as its type decides what is written to the
            // field.
            return Plain(value, field, 0.0f, ReadFloat);
        case FieldKind::Bool:
            if (value.kind != DataValue::Kind::Bool)
                return "expected true or false, got " + DescribeValue(value);
            if (field) *static_cast<bool*>(field) = value.boolean;
            return {};
        case FieldKind::String:
            if (!value.IsString()) return "expected a string, got " + DescribeValue(value);
            if (field) *static_cast<std::string*>(field) = value.text;
            return {};
        case FieldKind::Vector2:
            return Plain(value, field, Vector2(0, 0), ReadVector2);
        case FieldKind::Vector3:
            return Plain(value, field, Vector3(0, 0, 0), ReadVector3);
        case FieldKind::Color:
            return Plain(value, field, Color{}, ReadColor);
        case FieldKind::LayerMask:
            // The lambda adds the layer names, which ReadLayerMask needs and Plain does not pass
            // on.
            return Plain(value, field, LayerMask{}, [&](const DataValue& v, LayerMask& out) {
                return ReadLayerMask(v, context.layers, out);
            });
        case FieldKind::Curve:
            return Plain(value, field, Curve{}, ReadCurve);
        // Enums are written as numbers, not names. The enum's own type is unknown here, so
        // ops.setInt does the storing.
        case FieldKind::Enum: {
            int number = 0;
            std::string problem = ReadInt(value, number);
            if (problem.empty() && field) ops.setInt(field, number);
            return problem;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return ApplyReference(value, ops, field, context);
        case FieldKind::Asset:
            return ApplyAsset(value, ops, field, context);
        case FieldKind::Array:
            return ApplyArray(value, ops, field, context);
        case FieldKind::Event:
            return ApplyEvents(value, field, context);
        case FieldKind::Named:
            if (!value.IsString()) return "expected a name, got " + DescribeValue(value);
            if (field) ops.setName(field, value.text);
            return {};
    }
    // A kind without a case above ends up here and is reported instead of being silently ignored.
    return "fields of this kind cannot be set from a file";
}

}  // namespace ember::detail
