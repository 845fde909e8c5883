#pragma once

namespace ember {

/// A runtime module that takes part in the frame (input, scenes, physics, animators, the store,
/// drawing). The world calls these at their fixed places in the frame; see World::RunFrame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Step 1: poll devices or the input script, update actions, fire their callbacks.
    virtual void PollInput() {}
    /// Step 2: a scene load asked for earlier takes effect.
    virtual void SwitchScene() {}
    /// Step 3, once per fixed step after the fixed-step calls: advance the simulation.
    virtual void StepPhysics(float seconds) { (void)seconds; }
    /// Step 3, after the physics step: contact calls.
    virtual void DispatchContacts() {}
    /// Step 6: animators advance by the frame time and fire their events.
    virtual void AdvanceAnimators(float seconds) { (void)seconds; }
    /// Step 8, after destruction: commit the frame's store writes, draw.
    virtual void EndFrame() {}
};

}  // namespace ember
