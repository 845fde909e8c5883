#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/field_ops.hpp"
#include "platform/render/state_behaviour.hpp"

namespace ember {

/// One field of a state behaviour that controller data may set.
struct StateBehaviourField {
    std::string name;
    const FieldOps* ops = nullptr;
    std::function<void*(StateBehaviour&)> address;
};

/// A registered state behaviour type.
struct StateBehaviourType {
    std::string name;
    std::function<std::unique_ptr<StateBehaviour>()> create;
    std::vector<StateBehaviourField> fields;

    const StateBehaviourField* FindField(std::string_view fieldName) const;
};

/// Lists the fields of a state behaviour type; its static Describe(StateBehaviourBuilder<T>&) gets one.
/// Only plain values can be set from data (int, float, bool, string, Vector2, Vector3, Color):
/// a behaviour finds the objects it works on when its state is entered.
template <class T>
class StateBehaviourBuilder {
public:
    explicit StateBehaviourBuilder(StateBehaviourType& type) : type_(type) {}

    template <class M>
    StateBehaviourBuilder& Field(std::string name, M T::*member) {
        static_assert(std::is_same_v<M, int> || std::is_same_v<M, float> || std::is_same_v<M, bool> ||
                          std::is_same_v<M, std::string> || std::is_same_v<M, Vector2> ||
                          std::is_same_v<M, Vector3> || std::is_same_v<M, Color>,
                      "state behaviour fields hold int, float, bool, string, Vector2, Vector3 or Color");
        type_.fields.push_back(
            {std::move(name), &FieldTraits<M>::Ops(),
             [member](StateBehaviour& b) -> void* { return &(static_cast<T&>(b).*member); }});
        return *this;
    }

private:
    StateBehaviourType& type_;
};

/// Every state behaviour type compiled into the program, by name. Types add themselves at
/// start-up with EMBER_REGISTER_STATE_BEHAVIOUR; after that the registry is only read.
class StateBehaviourRegistry final {
public:
    static StateBehaviourRegistry& Builtin();

    template <class T>
    bool Add(std::string name, void (*describe)(StateBehaviourBuilder<T>&));
    const StateBehaviourType* Find(std::string_view name) const;

    /// A new behaviour of `type`, its fields copied from `prototype` (of the same type) when given.
    static std::unique_ptr<StateBehaviour> Create(const StateBehaviourType& type,
                                                  const StateBehaviour* prototype);

private:
    void Insert(std::unique_ptr<StateBehaviourType> type);
    std::unordered_map<std::string, std::unique_ptr<StateBehaviourType>> byName_;
};

template <class T>
bool StateBehaviourRegistry::Add(std::string name, void (*describe)(StateBehaviourBuilder<T>&)) {
    static_assert(std::is_base_of_v<StateBehaviour, T> && !std::is_abstract_v<T>);
    auto type = std::make_unique<StateBehaviourType>();
    type->name = std::move(name);
    type->create = [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); };
    StateBehaviourBuilder<T> builder(*type);
    if (describe) describe(builder);
    Insert(std::move(type));
    return true;
}

/// Registers state behaviour `Type` under its class name; put it in the type's .cpp file. The type
/// needs `static void Describe(StateBehaviourBuilder<Type>&)`.
#define EMBER_REGISTER_STATE_BEHAVIOUR(Type)                       \
    [[maybe_unused]] static const bool emberStateBehaviour##Type = \
        ::ember::StateBehaviourRegistry::Builtin().Add<Type>(#Type, &Type::Describe)

}  // namespace ember
