#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/render/detail/member_list.hpp"

namespace ember {

class Animator;

/// Advances animators at step 6 of the frame. Provide it to the world before objects are made,
/// and add it to the frame:
///     world.Provide<AnimationSystem>(animation); world.AddSystem(animation);
/// An animator joins when it is enabled on an active object and leaves when it is disabled.
/// It may be destroyed before the world: its animators then forget it.
class AnimationSystem final : public FrameSystem {
public:
    AnimationSystem() = default;
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// One pass of every enabled animator, in the order they were enabled, by `seconds` of game
    /// time. With 0 (time scale 0) animators hold still: one that has not started yet shows its
    /// first state, and nothing else happens (no time, transitions, events or Play).
    void AdvanceAnimators(float seconds) override;

    std::size_t AnimatorCount() const;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    detail::MemberList<Animator> animators_;
};

}  // namespace ember
