// Animator: binding, parameters, Play and queries. The pass itself is in animator_pass.cpp.
#include "platform/render/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animation_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/state_behaviour_registry.hpp"
#include "platform/system/log.hpp"

namespace ember {

Animator::~Animator() {
    // Leaves the system's list so that no later pass reaches a destroyed animator. The pointer is
    // null when the animator is in no system.
    if (system_) system_->Remove(*this);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    // The names in quotes are what data and animation events use. SetTrigger and Play are
    // overloaded, so the separate ...Call methods give each name a single function to point to.
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTriggerCall)
        .Method("ResetTrigger", &Animator::ResetTriggerCall)
        .Method("Play", &Animator::PlayCall);
}

EMBER_REGISTER_COMPONENT(Animator);

void Animator::OnEnable() {
    // Without an animation system the animator still takes parameters and Play calls, but nothing
    // advances it.
    if (AnimationSystem* system = GetWorld().Find<AnimationSystem>()) system->Add(*this);
}

void Animator::OnDisable() {
    // Leaving the system is all that happens when just this component is switched off on an active
    // object: its state, time and parameters stay.
    if (system_) system_->Remove(*this);
    // Switched off with its object (a pooled projectile, a dead enemy): it starts over when it
    // comes back, rather than resuming the end of its last animation.
    if (!GetObject().ActiveInScene()) ResetState();
}

// ---- binding ----

bool Animator::EnsureBound() {
    // Never mid-pass: that would free the behaviours being called.
    if (controller != bound_ && !inPass_) Bind();
    // True means some controller is bound, not that it is the one in `controller`: during a pass
    // the old one stays bound until a later call.
    return bound_ != nullptr;
}

// Makes everything that depends on the controller afresh. `bound_` is set first because ResetState
// takes the parameter defaults from it. A null controller leaves no behaviours and no state.
void Animator::Bind() {
    bound_ = controller;
    behaviours_.clear();
    if (bound_) {
        behaviours_.reserve(static_cast<std::size_t>(bound_->BehaviourCount()));
        for (const AnimatorState& state : bound_->states) {
            for (const StateBehaviourEntry& entry : state.behaviours) {
                // One flat list in state order: with two behaviours on state 0 and one on state 1,
                // they sit at 0, 1 and 2. Code that finds a state's behaviours by position relies
                // on this order.
                behaviours_.push_back(StateBehaviourRegistry::Create(*entry.type, entry.prototype.get()));
            }
        }
    }
    renderer_.Reset();
    ResetState();
}

void Animator::ResetState() {
    // -1 stands for not started here and for no Play waiting in `pendingPlay_`; the queries below
    // test for it before they index the states.
    state_ = -1;
    stateTime_ = 0;
    pendingPlay_ = -1;
    if (bound_) parameters_.Reset(*bound_);
    // Goes up at every reset, so a value saved beforehand no longer matches afterwards.
    ++generation_;
}

const AnimatorController* Animator::Active() const {
    // Until the next bind, reads of a newly set controller see its defaults.
    return (inPass_ || controller == bound_) ? bound_.get() : controller.get();
}

// ---- parameters ----

int Animator::Resolve(const AnimatorController* in, std::string_view name, AnimatorParameterType type,
                      std::string_view call) const {
    // Called every frame by gameplay: strings are only built when something is wrong.
    const int index = in ? in->FindParameter(name) : -1;
    // With no parameter found, `actual` takes the wanted type, which avoids indexing the list with
    // -1.
    const AnimatorParameterType actual =
        index >= 0 ? in->parameters[static_cast<std::size_t>(index)].type : type;
    // A trigger's flag may be read through GetBool, but SetBool on a trigger is still refused.
    const bool readsTrigger = call == "GetBool" && actual == AnimatorParameterType::Trigger;
    if (index >= 0 && (actual == type || readsTrigger)) return index;
    const std::string quoted = "\"" + std::string(name) + "\"";
    // The key joins call and name, so SetFloat and GetFloat on the same bad name each warn once. A
    // missing controller has one key for all calls and warns once in total.
    const std::string key = std::string(call) + ":" + std::string(name);
    if (!in) {
        WarnOnce("no controller", "animator has no controller (" + std::string(call) + " " + quoted + ")");
    } else if (index < 0) {
        WarnOnce(key, "animator has no parameter " + quoted + " (" + std::string(call) + ")");
    } else {
        WarnOnce(key, "animator parameter " + quoted + " is " + std::string(ParameterTypeWithArticle(actual)) + ", not " +
                          std::string(ParameterTypeWithArticle(type)) + " (" + std::string(call) + ")");
    }
    return -1;
}

// Skips the search by name: the id's index is used directly once its controller proves to be the
// bound one. An index from another controller could point at a different parameter or past the
// end.
int Animator::ResolveId(AnimatorParameterId id, AnimatorParameterType type, std::string_view call) {
    // Binding comes first, so an id taken from a newly set controller is accepted at its first use
    // outside a pass.
    if (!EnsureBound() || !id.Valid() || id.controller != bound_.get()) {
        WarnOnce(std::string(call) + ":id",
                 "animator got a parameter id of another controller (" + std::string(call) + ")");
        return -1;
    }
    const AnimatorParameterType actual = bound_->parameters[static_cast<std::size_t>(id.index)].type;
    if (actual != type) {
        // Goes through the lookup by name only to get the same wrong-type warning, with the same
        // key, as the calls that take a name.
        return Resolve(bound_.get(), bound_->parameters[static_cast<std::size_t>(id.index)].name, type, call);
    }
    return id.index;
}

void Animator::SetTrigger(std::string_view name) {
    // Must come before the write: binding resets the parameters to their defaults, so a value set
    // earlier would be lost at the next bind. The other setters follow the same order.
    EnsureBound();
    if (int i = Resolve(bound_.get(), name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        parameters_.SetFlag(i, true);
}

void Animator::ResetTrigger(std::string_view name) {
    EnsureBound();
    if (int i = Resolve(bound_.get(), name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
        parameters_.SetFlag(i, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureBound();
    if (int i = Resolve(bound_.get(), name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
        parameters_.SetFlag(i, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureBound();
    if (int i = Resolve(bound_.get(), name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        parameters_.SetFloat(i, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    EnsureBound();
    if (int i = Resolve(bound_.get(), name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        parameters_.SetInt(i, value);
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorController* in = Active();
    const int i = Resolve(in, name, AnimatorParameterType::Bool, "GetBool");
    if (i < 0) return false;
    // `parameters_` belongs to the bound controller, and an index found in another one means
    // nothing there. Until the new controller is bound, its own default is the answer.
    return in == bound_.get() ? parameters_.Flag(i) : in->parameters[static_cast<std::size_t>(i)].defaultBool;
}

float Animator::GetFloat(std::string_view name) const {
    const AnimatorController* in = Active();
    // Types are not converted: asking for an Int parameter as a float warns and gives 0.
    const int i = Resolve(in, name, AnimatorParameterType::Float, "GetFloat");
    if (i < 0) return 0;
    return in == bound_.get() ? parameters_.Float(i)
                              : in->parameters[static_cast<std::size_t>(i)].defaultFloat;
}

int Animator::GetInteger(std::string_view name) const {
    const AnimatorController* in = Active();
    const int i = Resolve(in, name, AnimatorParameterType::Int, "GetInteger");
    if (i < 0) return 0;
    return in == bound_.get() ? parameters_.Int(i) : in->parameters[static_cast<std::size_t>(i)].defaultInt;
}

AnimatorParameterId Animator::ParameterId(std::string_view name) const {
    // Uses the controller as set, not the bound one, because ids are checked against it after the
    // next bind. The id keeps the controller's address, so it fits only animators that share that
    // controller.
    const AnimatorController* in = controller.get();
    const int index = in ? in->FindParameter(name) : -1;
    if (index < 0) {
        WarnOnce("ParameterId:" + std::string(name),
                 "animator has no parameter \"" + std::string(name) + "\" (ParameterId)");
        return {};
    }
    return {in, index};
}

void Animator::SetTrigger(AnimatorParameterId id) {
    if (int i = ResolveId(id, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        parameters_.SetFlag(i, true);
}

void Animator::SetBool(AnimatorParameterId id, bool value) {
    if (int i = ResolveId(id, AnimatorParameterType::Bool, "SetBool"); i >= 0) parameters_.SetFlag(i, value);
}

void Animator::SetFloat(AnimatorParameterId id, float value) {
    if (int i = ResolveId(id, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        parameters_.SetFloat(i, value);
}

void Animator::SetInteger(AnimatorParameterId id, int value) {
    if (int i = ResolveId(id, AnimatorParameterType::Int, "SetInteger"); i >= 0) parameters_.SetInt(i, value);
}

// ---- states ----

void Animator::Play(std::string_view state) {
    if (!EnsureBound()) {
        WarnOnce("no controller", "animator has no controller (Play \"" + std::string(state) + "\")");
        return;
    }
    const int index = bound_->FindState(state);
    if (index < 0) {
        WarnOnce("Play:" + std::string(state), "animator has no state \"" + std::string(state) + "\" (Play)");
        return;
    }
    // Only notes the request; `state_` is untouched, so CurrentStateName() still gives the old
    // state right after this call. A second Play before the request is taken up replaces the
    // first.
    pendingPlay_ = index;
    // -1 marks that no start time was given, which is why the overload below never stores a
    // negative time.
    pendingTime_ = -1;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Play(state);
    // NaN needs its own test, since std::max(NaN, 0) returns the NaN. So NaN and -0.5 both become
    // 0, while 1.25 is kept.
    if (pendingPlay_ >= 0) pendingTime_ = std::isnan(normalizedTime) ? 0.0f : std::max(normalizedTime, 0.0f);
}

bool Animator::HasState(std::string_view state) const {
    // Asks a newly set controller even before it is bound, and an absent state gives no warning,
    // so this suits a test before Play.
    const AnimatorController* in = Active();
    return in && in->FindState(state) >= 0;
}

std::string_view Animator::CurrentStateName() const {
    if (state_ < 0 || !bound_) return {};
    // The view points into the bound controller's own text; copy it if it must outlast that
    // controller.
    return bound_->states[static_cast<std::size_t>(state_)].name;
}

float Animator::NormalizedTime() const {
    return CurrentStateInfo().normalizedTime;
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    return state_ < 0 || !bound_ ? AnimatorStateInfo{} : InfoOf(state_);
}

std::vector<std::string> Animator::CurrentClipNames(int layer) const {
    // There is just layer 0; any other number gives an empty list.
    if (layer != 0 || state_ < 0 || !bound_) return {};
    return {ClipOf(state_).name};
}

// Checks nothing itself: a controller must be bound and `state` must be a valid index, which
// callers ensure by testing `state_` first.
const AnimationClip& Animator::ClipOf(int state) const {
    return bound_->clips[static_cast<std::size_t>(bound_->states[static_cast<std::size_t>(state)].clip)];
}

AnimatorStateInfo Animator::InfoOf(int state) const {
    const AnimatorState& s = bound_->states[static_cast<std::size_t>(state)];
    const AnimationClip& clip = ClipOf(state);
    const float length = clip.Length();
    // Not wrapped here: six frames at 12 per second last 0.5 s, so a state time of 0.75 gives 1.5.
    // A state other than the current one reports 0. The division needs a clip with at least one
    // frame.
    const float normalized = state == state_ ? static_cast<float>(stateTime_ / length) : 0.0f;
    // A negative animator speed counts as 0. Otherwise the two multiply: a state at 2 on an
    // animator at 0.5 runs at 1.
    return {s.name, normalized, length, s.speed * std::max(speed, 0.0f), clip.loop};
}

// ---- reporting ----

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    // Keys are kept through resets and new controllers, so a problem with the same key is not
    // logged again for this animator. ErrorOnce shares the list, so a key used by one silences the
    // other as well.
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    GetWorld().GetLog().Warning("object \"" + GetObject().Path() + "\": " + message);
}

void Animator::ErrorOnce(const std::string& key, const std::string& message) const {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    GetWorld().GetLog().Error("object \"" + GetObject().Path() + "\": " + message);
}

}  // namespace ember
