/*
 * Keeps the list of animators to advance, changing each one's system_ pointer together with its
 * place in the list.
 */
#include "platform/render/animation_system.hpp"

#include "platform/render/animator.hpp"

namespace ember {

AnimationSystem::~AnimationSystem() {
    // An animator that outlives the system would otherwise call Remove on a destroyed object from
    // its own destructor.
    for (Animator* animator : animators_.Members()) {
        if (animator) animator->system_ = nullptr;
    }
}

void AnimationSystem::AdvanceAnimators(float seconds) {
    animators_.ForEach([seconds](Animator& animator) { animator.Advance(seconds); });
}

std::size_t AnimationSystem::AnimatorCount() const {
    return animators_.Count();
}

void AnimationSystem::Add(Animator& animator) {
    if (animator.system_) return;
    animator.system_ = this;
    animators_.Add(animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.system_ != this) return;
    animator.system_ = nullptr;
    animators_.Remove(animator);
}

}  // namespace ember
