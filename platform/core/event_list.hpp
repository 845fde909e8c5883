#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/field_ops.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

/// One call a widget event makes: a public method, by name, on one component.
struct EventBinding {
    Ref<Component> target;  ///< reads as empty once the component is destroyed; the call is then skipped
    std::string method;
    MethodArg arg;  ///< empty for a method without an argument
};

/// The calls a widget event makes when it fires (a button's click, a slider's change), in order.
/// Scene files fill it as a list of {target, component, method, arg}.
class EventList final {
public:
    /// Adds a call. Returns "" or why it cannot be made (no such method, wrong argument kind);
    /// nothing is added then.
    std::string Add(Component& target, std::string method, MethodArg arg = {});
    /// Calls every bound method whose component still exists, in order. A call that cannot be made
    /// is logged. Calls may change the list; later bindings are read after each call returns.
    void Invoke() const;

    const std::vector<EventBinding>& Bindings() const { return bindings_; }
    std::vector<EventBinding>& Bindings() { return bindings_; }
    std::size_t Size() const { return bindings_.size(); }
    bool Empty() const { return bindings_.empty(); }
    void Clear() { bindings_.clear(); }

private:
    std::vector<EventBinding> bindings_;
};

/// Whether a method taking `kind` accepts `arg`: the same kind, an int for a float, nothing for none.
bool ArgFits(ArgKind kind, const MethodArg& arg);

template <>
struct FieldTraits<EventList> {
    // Looks like a list of component references to code that only remaps references (copies).
    static const FieldOps& Ops() {
        static const FieldOps ops = [] {
            FieldOps o = detail::PlainOps<EventList>(FieldKind::Event, "event");
            o.element = &FieldTraits<Ref<Component>>::Ops();
            o.size = [](const void* f) { return static_cast<const EventList*>(f)->Size(); };
            o.resize = [](void* f, std::size_t n) { static_cast<EventList*>(f)->Bindings().resize(n); };
            o.at = [](void* f, std::size_t i) -> void* {
                return &static_cast<EventList*>(f)->Bindings()[i].target;
            };
            return o;
        }();
        return ops;
    }
};

}  // namespace ember
