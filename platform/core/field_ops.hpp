#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/system/curve.hpp"

namespace ember {

/// What a registered field holds; loaders, the report and template copies switch on it.
enum class FieldKind {
    Int, Float, Bool, String, Vector2, Vector3, Color, LayerMask, Curve, Enum,
    ObjectRef,     // Ref<SceneObject>
    ComponentRef,  // Ref<T> for a component kind T (Transform included)
    Asset,         // AssetRef<T> for an asset kind T
    Array,         // std::vector of any of the above
    Event,         // EventList (platform/core/event_list.hpp): calls by name a widget event makes
    Named,         // something chosen by its name and found at use (an input action)
};

/// How to handle one C++ field type without knowing it: a table of functions made per type.
struct FieldOps {
    FieldKind kind;
    /// "int", "float", ..., "object", "component", or the asset kind ("AudioClip").
    std::string_view typeName;
    /// For component references: the C++ type referred to (the registry knows its name).
    const std::type_info* target = nullptr;
    const FieldOps* element = nullptr;  // for arrays
    void (*copy)(const void* from, void* to) = nullptr;
    // References: the target (a SceneObject or a Component) or nullptr; setting refuses a wrong kind.
    Object* (*getRef)(const void* field) = nullptr;
    bool (*setRef)(void* field, Object* target) = nullptr;
    // Component references: the first component of the right kind on an object.
    Component* (*findOn)(const SceneObject& object) = nullptr;
    // Assets.
    const Asset* (*getAsset)(const void* field) = nullptr;
    bool (*setAsset)(void* field, std::shared_ptr<const Asset> asset) = nullptr;
    // Enums, as their underlying int.
    int (*getInt)(const void* field) = nullptr;
    void (*setInt)(void* field, int value) = nullptr;
    // Named values: the name is what files and reports hold.
    std::string (*getName)(const void* field) = nullptr;
    void (*setName)(void* field, std::string_view name) = nullptr;
    // Arrays.
    std::size_t (*size)(const void* field) = nullptr;
    void (*resize)(void* field, std::size_t size) = nullptr;
    void* (*at)(void* field, std::size_t index) = nullptr;
};

/// FieldTraits<M>::Ops() gives the table for field type M; a type without traits cannot be registered.
template <class M, class Enable = void>
struct FieldTraits;

namespace detail {
template <class M>
void CopyField(const void* from, void* to) {
    *static_cast<M*>(to) = *static_cast<const M*>(from);
}
template <class M>
constexpr FieldOps PlainOps(FieldKind kind, std::string_view name) {
    FieldOps ops{kind, name};
    ops.copy = &CopyField<M>;
    return ops;
}
}  // namespace detail

#define EMBER_PLAIN_FIELD(Type, Kind, Name)                              \
    template <>                                                          \
    struct FieldTraits<Type> {                                           \
        static const FieldOps& Ops() {                                   \
            static const FieldOps ops = detail::PlainOps<Type>(Kind, Name); \
            return ops;                                                  \
        }                                                                \
    }

EMBER_PLAIN_FIELD(int, FieldKind::Int, "int");
EMBER_PLAIN_FIELD(float, FieldKind::Float, "float");
EMBER_PLAIN_FIELD(bool, FieldKind::Bool, "bool");
EMBER_PLAIN_FIELD(std::string, FieldKind::String, "string");
EMBER_PLAIN_FIELD(Vector2, FieldKind::Vector2, "vector2");
EMBER_PLAIN_FIELD(Vector3, FieldKind::Vector3, "vector3");
EMBER_PLAIN_FIELD(Color, FieldKind::Color, "color");
EMBER_PLAIN_FIELD(LayerMask, FieldKind::LayerMask, "layermask");
EMBER_PLAIN_FIELD(Curve, FieldKind::Curve, "curve");
#undef EMBER_PLAIN_FIELD

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const FieldOps& Ops() {
        static const FieldOps ops = [] {
            FieldOps o = detail::PlainOps<E>(FieldKind::Enum, "enum");
            o.getInt = [](const void* f) { return static_cast<int>(*static_cast<const E*>(f)); };
            o.setInt = [](void* f, int v) { *static_cast<E*>(f) = static_cast<E>(v); };
            return o;
        }();
        return ops;
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static const FieldOps& Ops() {
        static const FieldOps ops = [] {
            constexpr bool isObject = std::is_same_v<T, SceneObject>;
            FieldOps o = detail::PlainOps<Ref<T>>(isObject ? FieldKind::ObjectRef : FieldKind::ComponentRef,
                                                  isObject ? "object" : "component");
            o.getRef = [](const void* f) -> Object* { return static_cast<const Ref<T>*>(f)->Get(); };
            o.setRef = [](void* f, Object* target) {
                T* typed = target ? dynamic_cast<T*>(target) : nullptr;
                if (target && !typed) return false;
                static_cast<Ref<T>*>(f)->Reset(typed);
                return true;
            };
            if constexpr (!isObject) {
                o.target = &typeid(T);
                o.findOn = [](const SceneObject& object) -> Component* { return object.GetComponent<T>(); };
            }
            return o;
        }();
        return ops;
    }
};

template <class T>
struct FieldTraits<AssetRef<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static const FieldOps& Ops() {
        static const FieldOps ops = [] {
            FieldOps o = detail::PlainOps<AssetRef<T>>(FieldKind::Asset, T::kAssetKind);
            o.getAsset = [](const void* f) -> const Asset* { return static_cast<const AssetRef<T>*>(f)->get(); };
            o.setAsset = [](void* f, std::shared_ptr<const Asset> asset) {
                auto typed = std::dynamic_pointer_cast<const T>(asset);
                if (asset && !typed) return false;
                *static_cast<AssetRef<T>*>(f) = std::move(typed);
                return true;
            };
            return o;
        }();
        return ops;
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements; use std::vector<char>");
    static const FieldOps& Ops() {
        static const FieldOps ops = [] {
            FieldOps o = detail::PlainOps<std::vector<E>>(FieldKind::Array, "array");
            o.element = &FieldTraits<E>::Ops();
            o.size = [](const void* f) { return static_cast<const std::vector<E>*>(f)->size(); };
            o.resize = [](void* f, std::size_t n) { static_cast<std::vector<E>*>(f)->resize(n); };
            o.at = [](void* f, std::size_t i) -> void* { return &(*static_cast<std::vector<E>*>(f))[i]; };
            return o;
        }();
        return ops;
    }
};

}  // namespace ember
