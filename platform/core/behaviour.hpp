#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class Collider;
struct Collision;

/// Which of the per-frame hooks a behaviour type overrides; the world only calls those.
enum BehaviourHook : std::uint8_t {
    kHookFrame = 1 << 0,
    kHookLateFrame = 1 << 1,
    kHookFixedStep = 1 << 2,
};

/// The hooks of type T that it (or a base between it and Behaviour) overrides, found at compile time.
template <class T>
constexpr std::uint8_t OverriddenHooks();

/// A component with game logic: start, per-frame and contact hooks, timed calls and routines.
class Behaviour : public Component {
public:
    /// Once, before the first frame call and while enabled and active.
    virtual void OnStart() {}
    /// Once per frame, in scene order.
    virtual void OnFrame() {}
    /// Once per frame, after every behaviour's frame call.
    virtual void OnLateFrame() {}
    /// Once per fixed step (0.02 s of game time), before the physics step.
    virtual void OnFixedStep() {}

    /// Contact hooks, called by physics after its step. `other` is the collider met.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    /// Calls the registered method `method` of this behaviour after `seconds` of game time.
    /// An unknown name logs an error. Timed calls go on while the object is switched off.
    void InvokeLater(std::string_view method, float seconds);
    /// Cancels every pending timed call of `method` on this behaviour (all of them when empty).
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method) const;

    /// Runs `routine` now until its first wait; it ends with the object being switched off.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    bool Started() const { return started_; }
    std::uint8_t Hooks() const { return hooks_; }

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class SceneObject;
    std::uint8_t hooks_ = kHookFrame | kHookLateFrame | kHookFixedStep;
    bool started_ = false;
};

template <class T>
constexpr std::uint8_t OverriddenHooks() {
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Behaviour::*)()>) hooks |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Behaviour::*)()>) hooks |= kHookLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Behaviour::*)()>) hooks |= kHookFixedStep;
    return hooks;
}

}  // namespace ember
