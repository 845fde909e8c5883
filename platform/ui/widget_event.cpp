/*
 * Runs the method calls bound to a widget event in list order, choosing for each between its
 * stored argument and the widget's value. A failed call is logged and the following ones still
 * run.
 */
#include "platform/ui/widget_event.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {

// An argument stored in the binding wins over the widget's value. An unknown type or method also
// gives false, so the call goes ahead with the binding's empty argument and CallMethodByName gets
// to report the problem.
bool TakesValue(const Component& target, const EventBinding& binding) {
    if (!std::holds_alternative<std::monostate>(binding.arg)) return false;
    const TypeInfo* type = target.Type();
    const MethodInfo* method = type ? type->FindMethod(binding.method) : nullptr;
    return method && method->arg != ArgKind::None;
}

}  // namespace

void InvokeBindings(const WidgetEventBindings& bindings, const MethodArg& value) {
    // Index loop over copies: a call may change this very list.
    for (std::size_t i = 0; i < bindings.Bindings().size(); ++i) {
        const EventBinding binding = bindings.Bindings()[i];
        Component* target = binding.target.Get();
        if (!target) continue;
        const MethodArg& arg = TakesValue(*target, binding) ? value : binding.arg;
        std::string problem = CallMethodByName(*target, binding.method, arg);
        if (!problem.empty()) {
            target->GetWorld().GetLog().Error("widget event call on \"" + target->GetObject().Path() +
                                              "\": " + problem);
        }
    }
}

}  // namespace ember
