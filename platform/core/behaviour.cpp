/*
 * Lets a behaviour schedule its own methods and routines through the world's scheduler, which
 * holds the pending work. Requests are checked here first, and a refused one is logged and leaves
 * nothing scheduled.
 */
#include "platform/core/behaviour.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

void Behaviour::InvokeLater(std::string_view method, float seconds) {
    World& world = GetWorld();
    // The name is looked up in the type's registered methods at the time of the call, so a
    // misspelled one is reported now and not when it falls due.
    const MethodInfo* info = Type() ? Type()->FindMethod(method) : nullptr;
    if (!info) {
        world.GetLog().Error(std::string(TypeName()) + " on \"" + GetObject().Path() +
                             "\": no registered method \"" + std::string(method) + "\" to call later");
        return;
    }
    if (info->arg != ArgKind::None) {
        world.GetLog().Error(std::string(TypeName()) + "." + std::string(method) +
                             " takes an argument and cannot be called later");
        return;
    }
    const GameClock& clock = world.Clock();
    // The due time is absolute game time: at 12.5 with a delay of 2 it is 14.5.
    world.GetScheduler().InvokeLater(*this, *info, clock.GameTime() + seconds, clock.FrameCount());
}

void Behaviour::CancelInvoke(std::string_view method) { GetWorld().GetScheduler().CancelInvoke(*this, method); }

bool Behaviour::IsInvoking(std::string_view method) const {
    return GetWorld().GetScheduler().IsInvoking(*this, method);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    World& world = GetWorld();
    // Only the object's state is tested, not the behaviour's own enabled flag. On refusal the
    // caller gets a default handle and the routine is destroyed unstarted.
    if (!GetObject().ActiveInScene() || GetObject().IsStaged()) {
        world.GetLog().Warning(std::string(TypeName()) + " on \"" + GetObject().Path() +
                               "\": a routine cannot start while the object is switched off");
        return {};
    }
    return world.GetScheduler().Start(*this, std::move(routine), world.Clock());
}

void Behaviour::StopRoutine(RoutineHandle handle) { GetWorld().GetScheduler().Stop(handle); }

void Behaviour::StopAllRoutines() { GetWorld().GetScheduler().StopAllOf(*this); }

}  // namespace ember
