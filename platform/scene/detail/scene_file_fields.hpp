#pragma once
#include <string>
#include <vector>

#include "platform/core/event_list.hpp"
#include "platform/core/field_ops.hpp"
#include "platform/scene/detail/scene_file_plan.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {
class AssetLibrary;
class TypeRegistry;
}  // namespace ember

namespace ember::detail {

/// A reference field waiting for every object to exist.
struct PendingRef {
    void* field = nullptr;
    const FieldOps* ops = nullptr;
    int node = -1;
    std::string where;    // message prefix: `<file>: object "<path>": field Type.name[2]: `
    std::string written;  // the reference as the file wrote it
    const TypeInfo* kind = nullptr;  // "Path:Kind" picks that component, not the field's first match
};

/// An event binding waiting for its target component to exist.
struct PendingEvent {
    EventBinding* binding = nullptr;
    int node = -1;
    const TypeInfo* type = nullptr;
};

/// What setting a written value needs. Checking passes no field and no pending lists; building
/// passes both, and references are recorded to be set once every object exists.
struct ValueContext {
    ValueContext(const ScenePlan& p, const TypeRegistry& r, AssetLibrary* a, const LayerLookup& l, int s)
        : plan(p), registry(r), assets(a), layers(l), scope(s) {}

    const ScenePlan& plan;
    const TypeRegistry& registry;
    AssetLibrary* assets = nullptr;
    const LayerLookup& layers;
    int scope = 0;
    std::vector<PendingRef>* refs = nullptr;
    std::vector<PendingEvent>* events = nullptr;
    std::string where;  // the field's message prefix, ending in ": " after the element index
    std::string at;     // the element being set inside arrays: "[2][0]"
};

/// Checks `value` against a field of kind `ops` and, when `field` is given, writes it there.
/// Returns "" or the reason, worded to follow "field Type.name: ".
std::string ApplyValue(const DataValue& value, const FieldOps& ops, void* field, ValueContext& context);

}  // namespace ember::detail
