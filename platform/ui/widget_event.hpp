#pragma once
#include "platform/core/event_list.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

/// The calls a scene file binds to a widget event (a button's click, a slider's change): methods
/// by name on components. This alias is the one place that names the scene module's type.
using WidgetEventBindings = EventList;

/// Calls every binding in order, skipping those whose component is gone. A binding that names no
/// argument of its own but whose method takes one is handed `value`, the widget's new value (a
/// slider's float, a toggle's bool, a drop-down's index); pass an empty `value` for a click.
/// A call that cannot be made is logged.
void InvokeBindings(const WidgetEventBindings& bindings, const MethodArg& value = {});

}  // namespace ember
