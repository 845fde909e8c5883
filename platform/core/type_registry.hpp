#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_ops.hpp"

namespace ember {

/// One registered field: its name as level data spells it, and where it lives in a component.
struct FieldInfo {
    std::string name;
    const FieldOps* ops = nullptr;
    std::function<void*(Component&)> address;
    /// A level must set it (a tuning link, a counter, a level number): left empty in a scene,
    /// `--check-data` reports it with the object's path instead of the game starting without it.
    bool required = false;
    /// Reports and traces show it. Off for level data that says where a shown value comes from
    /// rather than what it is (a text's id: the report shows the text), so that a change of
    /// source with the same result leaves recorded runs' reports as they were.
    bool reported = true;

    const void* Address(const Component& c) const { return address(const_cast<Component&>(c)); }
};

/// The argument kinds a method callable by name may take (none, or one of these).
enum class ArgKind { None, Int, Float, String, Bool };
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;
std::string_view ArgKindName(ArgKind kind);

/// One public method callable by name (widget events, animation events, timed calls).
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

/// A registered component type.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;                        // base types' fields first
    std::vector<MethodInfo> methods;
    bool isBehaviour = false;
    std::uint8_t hooks = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

template <class T>
class TypeBuilder;

/// Every component type the game knows, by name and by C++ type. Types add themselves at start-up
/// with EMBER_REGISTER_COMPONENT; after that the registry is only read.
class TypeRegistry final {
public:
    /// The registry of every type compiled into the program.
    static TypeRegistry& Builtin();

    template <class T>
    bool Add(std::string name, void (*describe)(TypeBuilder<T>&));

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// The registered name of a C++ type, or "" when it was never registered.
    std::string_view NameOf(const std::type_info& type) const;
    /// All types, sorted by name.
    std::vector<const TypeInfo*> All() const;

private:
    void Insert(std::unique_ptr<TypeInfo> info);
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

/// Describes a type's fields and methods; a type's static Describe(TypeBuilder<T>&) is handed one.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Takes over the fields and methods of base class B (B must have its own Describe).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        TypeBuilder<B> base(info_);
        B::Describe(base);
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        info_.fields.push_back({std::move(name), &FieldTraits<M>::Ops(), [member](Component& c) -> void* {
                                    return &(static_cast<T&>(c).*member);
                                }});
        return *this;
    }

    /// Marks the field added last as one every level must set. Empty means a reference to nothing,
    /// an empty list or text, or a whole number left at 0 (levels are numbered from 1).
    TypeBuilder& Required() {
        info_.fields.back().required = true;
        return *this;
    }

    /// Leaves the field added last out of reports and traces (see FieldInfo::reported).
    TypeBuilder& Unreported() {
        info_.fields.back().reported = false;
        return *this;
    }

    /// Lifts the mark from a field taken over with Base: the base's own uses need it, this type
    /// does without (a bolt's damage is its own number, not a tuning link).
    TypeBuilder& NotRequired(std::string_view fieldName) {
        for (FieldInfo& field : info_.fields) {
            if (field.name == fieldName) field.required = false;
        }
        return *this;
    }

    /// A method with no argument or one int, float, string or bool argument; a result is ignored.
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*method)()) {
        info_.methods.push_back(
            {std::move(name), ArgKind::None, [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.methods.push_back({std::move(name), KindOf<Arg>(), [method](Component& c, const MethodArg& arg) {
                                     (static_cast<T&>(c).*method)(Convert<Arg>(arg));
                                 }});
        return *this;
    }

private:
    template <class Arg>
    static constexpr ArgKind KindOf() {
        if constexpr (std::is_same_v<Arg, bool>) return ArgKind::Bool;
        else if constexpr (std::is_same_v<Arg, int>) return ArgKind::Int;
        else if constexpr (std::is_same_v<Arg, float>) return ArgKind::Float;
        else {
            static_assert(std::is_same_v<Arg, std::string>, "methods take no argument or one int, float, string or bool");
            return ArgKind::String;
        }
    }
    // The caller checked the kind at load time; a mismatch here still converts rather than crashing.
    template <class Arg>
    static Arg Convert(const MethodArg& arg) {
        if (const Arg* exact = std::get_if<Arg>(&arg)) return *exact;
        if constexpr (std::is_arithmetic_v<Arg>) {
            if (const int* i = std::get_if<int>(&arg)) return static_cast<Arg>(*i);
            if (const float* f = std::get_if<float>(&arg)) return static_cast<Arg>(*f);
            if (const bool* b = std::get_if<bool>(&arg)) return static_cast<Arg>(*b);
        }
        return Arg{};
    }
    TypeInfo& info_;
};

template <class T>
bool TypeRegistry::Add(std::string name, void (*describe)(TypeBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    if constexpr (!std::is_abstract_v<T>) {
        info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        info->isBehaviour = true;
        info->hooks = OverriddenHooks<T>();
    }
    TypeBuilder<T> builder(*info);
    if (describe) describe(builder);
    Insert(std::move(info));
    return true;
}

/// Registers component type `Type` under its class name; put it in the type's .cpp file. The type
/// needs `static void Describe(TypeBuilder<Type>&)` listing its fields and methods.
#define EMBER_REGISTER_COMPONENT(Type)                      \
    [[maybe_unused]] static const bool emberRegistered##Type = \
        ::ember::TypeRegistry::Builtin().Add<Type>(#Type, &Type::Describe)

/// Calls `method` by name with `arg`. Returns an empty string, or why the call could not be made.
std::string CallMethodByName(Component& component, std::string_view method, const MethodArg& arg = {});

}  // namespace ember
