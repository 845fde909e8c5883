/*
 * Keeps a list of method calls by name and makes them in order. Add checks a call against the
 * target's registered type before storing it, and Invoke looks up each target again when the event
 * fires, logging calls that fail.
 */
#include "platform/core/event_list.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

bool ArgFits(ArgKind kind, const MethodArg& arg) {
    switch (kind) {
        case ArgKind::None:
            return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Int:
            return std::holds_alternative<int>(arg);
        case ArgKind::Float:
            // An int fits a float method, but not the reverse: 3 is accepted here, while 3.0f is
            // refused for Int.
            return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
        case ArgKind::String:
            return std::holds_alternative<std::string>(arg);
        case ArgKind::Bool:
            return std::holds_alternative<bool>(arg);
    }
    return false;
}

std::string EventList::Add(Component& target, std::string method, MethodArg arg) {
    const TypeInfo* type = target.Type();
    if (!type) return "the component's type is not registered";
    const MethodInfo* info = type->FindMethod(method);
    if (!info) return type->name + " has no method \"" + method + "\"";
    if (!ArgFits(info->arg, arg)) {
        return type->name + "." + method + " takes " + std::string(ArgKindName(info->arg)) +
               " as its argument";
    }
    // The argument is stored as given, so an int bound to a float method is still an int when
    // Invoke passes it on.
    bindings_.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
    return {};
}

void EventList::Invoke() const {
    // Index loop: a call may add or clear bindings of this very list.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Component* target = bindings_[i].target.Get();
        if (!target) continue;
        std::string problem = CallMethodByName(*target, bindings_[i].method, bindings_[i].arg);
        if (!problem.empty()) {
            target->GetWorld().GetLog().Error("event call on \"" + target->GetObject().Path() +
                                              "\": " + problem);
        }
    }
}

}  // namespace ember
