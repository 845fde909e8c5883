// One animator pass (frame step 6): state entry, time, events, behaviours, transitions.
#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace ember {
namespace {

// Clip times are sums of frame times; an exit time of exactly 1 must not wait a frame for 1e-9.
constexpr double kTimeEpsilon = 1e-6;
// A huge speed on a tiny clip would otherwise loop its events thousands of times in one pass.
constexpr long long kMaxLoopsPerPass = 64;

bool ArgumentFits(ArgKind method, const MethodArg& argument) {
    // A method without an argument ignores the event's; one with an argument gets its kind's
    // zero from an event without one. Numbers and bools convert; strings do not.
    if (method == ArgKind::None || std::holds_alternative<std::monostate>(argument)) return true;
    return (method == ArgKind::String) == std::holds_alternative<std::string>(argument);
}

}  // namespace

void Animator::Advance(float seconds) {
    if (!EnsureBound()) return;
    const AssetRef<AnimatorController> keep = bound_;  // a callback may swap the controller
    inPass_ = true;
    RunPass(seconds, generation_);
    inPass_ = false;
}

void Animator::RunPass(float seconds, Generation generation) {
    bool entered = false;
    if (state_ < 0) {
        entered = true;
        if (!EnterFirstState(generation)) return;
    }
    // Frozen with game time: a new animator shows its first state, nothing else moves.
    if (seconds <= 0) return;
    if (!entered && pendingPlay_ >= 0) entered = ApplyPendingPlay(generation);
    if (generation_ != generation) return;
    const double before = stateTime_;
    if (!entered && (!StepTime(seconds, generation) || !UpdateBehaviours(generation))) return;
    TryTransitions(before, generation);
}

bool Animator::EnterFirstState(Generation generation) {
    int first = bound_->defaultState;
    double time = 0;
    if (pendingPlay_ >= 0) {
        first = pendingPlay_;
        time = std::max(pendingTime_, 0.0f) * static_cast<double>(ClipOf(first).Length());
        pendingPlay_ = -1;
    }
    return EnterState(first, time, generation);
}

bool Animator::ApplyPendingPlay(Generation generation) {
    const int target = pendingPlay_;
    const float time = pendingTime_;
    pendingPlay_ = -1;
    const double clipTime = std::max(time, 0.0f) * static_cast<double>(ClipOf(target).Length());
    if (target != state_) {
        EnterState(target, clipTime, generation);
        return true;
    }
    if (time < 0) return false;  // already playing it: goes on undisturbed
    stateTime_ = clipTime;
    ShowFrame();
    return true;
}

bool Animator::EnterState(int state, double time, Generation generation) {
    if (state_ >= 0) {
        const AnimatorStateInfo leaving = InfoOf(state_);
        const AnimatorState& old = bound_->states[static_cast<std::size_t>(state_)];
        for (std::size_t i = 0; i < old.behaviours.size(); ++i) {
            behaviours_[static_cast<std::size_t>(old.firstBehaviour) + i]->OnStateExit(*this, leaving);
            if (generation_ != generation) return false;
        }
    }
    state_ = state;
    stateTime_ = time;
    const AnimatorState& entering = bound_->states[static_cast<std::size_t>(state)];
    const AnimatorStateInfo info = InfoOf(state);
    for (std::size_t i = 0; i < entering.behaviours.size(); ++i) {
        behaviours_[static_cast<std::size_t>(entering.firstBehaviour) + i]->OnStateEnter(*this, info);
        if (generation_ != generation) return false;
    }
    ShowFrame();
    if (time != 0) return true;
    // Events at time 0 belong to the entry; the passes after it fire what lies beyond.
    const AnimationClip& clip = ClipOf(state);
    for (const AnimationEvent& event : clip.events) {
        if (event.time > 0) break;
        FireEvent(clip, event);
    }
    return generation_ == generation;
}

bool Animator::StepTime(float seconds, Generation generation) {
    const AnimatorState& state = bound_->states[static_cast<std::size_t>(state_)];
    const double rate = static_cast<double>(state.speed) * std::max(speed, 0.0f);
    const double before = stateTime_;
    stateTime_ += static_cast<double>(seconds) * rate;
    ShowFrame();
    return FireEvents(ClipOf(state_), before, stateTime_, generation);
}

bool Animator::UpdateBehaviours(Generation generation) {
    const AnimatorState& state = bound_->states[static_cast<std::size_t>(state_)];
    const AnimatorStateInfo info = InfoOf(state_);
    for (std::size_t i = 0; i < state.behaviours.size(); ++i) {
        behaviours_[static_cast<std::size_t>(state.firstBehaviour) + i]->OnStateUpdate(*this, info);
        if (generation_ != generation) return false;
    }
    return true;
}

// Events whose time lies in (from, to] of clip time, each loop of a looping clip in turn.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, Generation generation) {
    if (clip.events.empty() || to <= from) return true;
    const double length = clip.Length();
    // Loop numbers stay in double: a state far into its time (a huge speed from data) is past any
    // integer; only the bounded count of passes is one.
    double firstLoop = 0;
    long long extraLoops = 0;
    if (clip.loop) {
        firstLoop = std::floor(from / length);
        const double extra = std::floor(to / length) - firstLoop;
        extraLoops = extra >= 0 ? static_cast<long long>(std::min(extra, static_cast<double>(kMaxLoopsPerPass))) : 0;
    }
    for (long long i = 0; i <= extraLoops; ++i) {
        const double base = (firstLoop + static_cast<double>(i)) * length;
        for (const AnimationEvent& event : clip.events) {
            const double at = base + event.time;
            if (at > from && at <= to) FireEvent(clip, event);
            if (generation_ != generation) return false;
        }
    }
    return true;
}

void Animator::FireEvent(const AnimationClip& clip, const AnimationEvent& event) {
    const auto& components = GetObject().Components();
    // Receivers added by a call wait for the next event.
    const std::size_t count = components.size();
    int receivers = 0;
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        const MethodInfo* method = component.Type() ? component.Type()->FindMethod(event.method) : nullptr;
        if (!component.IsAlive() || !method) continue;
        ++receivers;
        if (!ArgumentFits(method->arg, event.argument)) {
            ErrorOnce("arg:" + clip.name + ":" + event.method + ":" + std::string(component.TypeName()),
                      "animation event of clip \"" + clip.name + "\" calls " +
                          std::string(component.TypeName()) + "." + event.method + ", which takes " +
                          std::string(ArgKindName(method->arg)) + "; the event's argument does not fit");
            continue;
        }
        CallMethodByName(component, event.method, event.argument);
    }
    if (receivers == 0) {
        ErrorOnce("event:" + clip.name + ":" + event.method,
                  "animation event of clip \"" + clip.name + "\" calls \"" + event.method +
                      "\", but no component of the object has that method");
    }
}

void Animator::TryTransitions(double before, Generation generation) {
    const AnimatorController& controller = *bound_;
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& transition : controller.anyStateTransitions) {
        if (transition.to == state_ && !transition.toSelf) continue;
        if (Ready(transition, before)) {
            chosen = &transition;
            break;
        }
    }
    for (std::size_t i = 0;
         !chosen && i < controller.states[static_cast<std::size_t>(state_)].transitions.size(); ++i) {
        const AnimatorTransition& transition =
            controller.states[static_cast<std::size_t>(state_)].transitions[i];
        if (Ready(transition, before)) chosen = &transition;
    }
    if (!chosen) return;
    parameters_.ConsumeTriggers(chosen->conditions);
    EnterState(chosen->to, 0, generation);
}

bool Animator::Ready(const AnimatorTransition& transition, double before) const {
    if (!parameters_.AllHold(transition.conditions)) return false;
    if (!transition.hasExitTime) return true;
    const AnimationClip& clip = ClipOf(state_);
    const double length = clip.Length();
    const double now = stateTime_ / length;
    if (!clip.loop || transition.exitTime >= 1) return now + kTimeEpsilon >= transition.exitTime;
    // Below 1 on a looping clip: reached in every loop, also when a long pass leapt over it.
    const double previous = before / length;
    return now - std::floor(now) + kTimeEpsilon >= transition.exitTime ||
           std::floor(now) > std::floor(previous);
}

void Animator::ShowFrame() {
    const AnimationClip& clip = ClipOf(state_);
    const int frame = clip.FrameAt(stateTime_);
    if (frame < 0) return;
    SpriteRenderer* renderer = renderer_.Get();
    if (!renderer) {
        renderer = GetObject().GetComponent<SpriteRenderer>();
        renderer_.Reset(renderer);
    }
    const AssetRef<Sprite>& sprite = clip.frames[static_cast<std::size_t>(frame)];
    if (renderer && renderer->sprite != sprite) renderer->sprite = sprite;
}

}  // namespace ember
