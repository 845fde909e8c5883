/*
 * Maps component types to their descriptions, by registered name and by C++ type, and calls
 * methods by name through them. Both maps lead to the same TypeInfo: the name map owns it and the
 * type map only points to it. Lookups that find nothing return null or an empty name, leaving the
 * caller to decide what that means.
 */
#include "platform/core/type_registry.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/system/assertion.hpp"

namespace ember {

std::string_view ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Bool: return "bool";
    }
    return "none";
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Last match wins, so a derived type's field hides a base field of the same name.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        if (it->name == fieldName) return &*it;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    // Searched from the end like the fields, so the entry added last wins.
    for (auto it = methods.rbegin(); it != methods.rend(); ++it) {
        if (it->name == methodName) return &*it;
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Builtin() {
    // Built on first use, so registrations made by static initialisers work whatever order the
    // source files are initialised in.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    if (byName_.contains(info->name)) {
        // Two types with one name would make level data ambiguous; this is a build mistake.
        std::fprintf(stderr, "component type \"%s\" is registered twice\n", info->name.c_str());
        EMBER_ASSERT(false, "component type registered twice");
    }
    // The raw pointer stays valid after the move below, which passes on ownership without moving
    // the TypeInfo itself.
    byType_[info->type] = info.get();
    // The key is a separate copy, since `info` gives up its object in the same call.
    std::string key = info->name;
    byName_.emplace(std::move(key), std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string_view TypeRegistry::NameOf(const std::type_info& type) const {
    const TypeInfo* info = Find(type);
    // The view points into the registered TypeInfo, so nothing is copied.
    return info ? std::string_view(info->name) : std::string_view();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_) all.push_back(info.get());
    // Sorted, so the result does not depend on the map's own order.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return all;
}

// Returns an empty string once the method has been called, otherwise a message saying why it was
// not.
std::string CallMethodByName(Component& component, std::string_view method, const MethodArg& arg) {
    const TypeInfo* type = component.Type();
    if (!type) return "the component's type is not registered";
    const MethodInfo* info = type->FindMethod(method);
    if (!info) return type->name + " has no method \"" + std::string(method) + "\"";
    info->call(component, arg);
    return {};
}

}  // namespace ember
