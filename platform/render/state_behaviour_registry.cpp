/*
 * Keeps the state behaviour types by name and makes behaviours from them. Add describes a type and
 * passes it to Insert at start-up; Find then looks it up, and Create makes an instance, copying
 * field values from a prototype when there is one.
 */
#include "platform/render/state_behaviour_registry.hpp"

#include <cstdio>

#include "platform/system/assertion.hpp"

namespace ember {

const StateBehaviourField* StateBehaviourType::FindField(std::string_view fieldName) const {
    for (const StateBehaviourField& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

StateBehaviourRegistry& StateBehaviourRegistry::Builtin() {
    // Made on first use, so static registrations in other .cpp files can run in any order.
    static StateBehaviourRegistry registry;
    return registry;
}

void StateBehaviourRegistry::Insert(std::unique_ptr<StateBehaviourType> type) {
    if (byName_.contains(type->name)) {
        // Two types with one name would make controller data ambiguous; this is a build mistake.
        std::fprintf(stderr, "state behaviour type \"%s\" is registered twice\n", type->name.c_str());
        EMBER_ASSERT(false, "state behaviour type registered twice");
    }
    std::string key = type->name;
    byName_.emplace(std::move(key), std::move(type));
}

const StateBehaviourType* StateBehaviourRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(const StateBehaviourType& type,
                                                               const StateBehaviour* prototype) {
    std::unique_ptr<StateBehaviour> behaviour = type.create();
    // The plain pointer to a registered type stays good when the map grows, since the map holds
    // types by unique_ptr.
    behaviour->type_ = &type;
    if (!prototype) return behaviour;
    EMBER_ASSERT(prototype->Type() == &type, "prototype of another state behaviour type");
    auto& from = const_cast<StateBehaviour&>(*prototype);
    // Only described fields are copied; other members keep what the constructor gave them.
    for (const StateBehaviourField& field : type.fields)
        field.ops->copy(field.address(from), field.address(*behaviour));
    return behaviour;
}

}  // namespace ember
