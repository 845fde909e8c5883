#pragma once
#include <string>
#include <string_view>

#include "platform/core/field_ops.hpp"

namespace ember {

class InputAction;
class World;

/// A component field naming an input action ("move", "jump"); level data sets the name, and the
/// action is looked up in the world's InputSystem when first used.
class InputActionRef {
public:
    InputActionRef() = default;
    InputActionRef(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) {
        name_ = std::string(name);
        action_ = nullptr;
    }
    /// The action, or nullptr (with one logged warning) when the name is empty or unknown.
    InputAction* Get(World& world) const;

private:
    std::string name_;
    mutable InputAction* action_ = nullptr;
    mutable bool warned_ = false;
};

template <>
struct FieldTraits<InputActionRef> {
    static const FieldOps& Ops() {
        static const FieldOps ops = [] {
            FieldOps o = detail::PlainOps<InputActionRef>(FieldKind::Named, "action");
            o.getName = [](const void* f) { return static_cast<const InputActionRef*>(f)->Name(); };
            o.setName = [](void* f, std::string_view name) { static_cast<InputActionRef*>(f)->SetName(name); };
            return o;
        }();
        return ops;
    }
};

}  // namespace ember
