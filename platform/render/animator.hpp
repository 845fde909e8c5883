#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/render/animator_controller.hpp"
#include "platform/render/animator_parameters.hpp"
#include "platform/render/state_behaviour.hpp"

namespace ember {

class AnimationSystem;
class SpriteRenderer;
template <class T>
class TypeBuilder;

/// A parameter looked up once, for calls made every frame. It is tied to the controller it was
/// looked up in and is refused (with a warning) by an animator playing another one.
struct AnimatorParameterId {
    const AnimatorController* controller = nullptr;
    int index = -1;
    bool Valid() const { return index >= 0; }
};

/// Plays an AnimatorController on its object: parameters drive transitions between states, each
/// state shows a clip on the object's SpriteRenderer, clip events call methods by name on the
/// object's components, and state behaviours run in their states.
///
/// The AnimationSystem (a world service) advances enabled animators at step 6 of the frame.
/// Parameter changes and Play take effect there. An animator whose object is switched off starts
/// over (first state, default parameter values) when it is switched on again; disabling only the
/// component pauses it. Unknown parameters or states are reported once per name as warnings and
/// the call does nothing.
class Animator final : public Component {
public:
    /// The state machine; may be swapped at run time (the animator then starts over).
    AssetRef<AnimatorController> controller;
    /// Multiplies every state's speed; negative values count as 0.
    float speed = 1;

    Animator() = default;
    ~Animator() override;

    static void Describe(TypeBuilder<Animator>& t);

    /// A trigger stays set until a transition that names it fires (which unsets it) or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// A bool's value, or for a trigger whether it is set.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Looks a parameter up once for the calls below; invalid (and warned about) when unknown.
    AnimatorParameterId ParameterId(std::string_view name) const;
    void SetTrigger(AnimatorParameterId id);
    void SetBool(AnimatorParameterId id, bool value);
    void SetFloat(AnimatorParameterId id, float value);
    void SetInteger(AnimatorParameterId id, int value);

    /// Switches to `state` at the next animator pass, from its start; if it is already the
    /// current state it goes on undisturbed.
    void Play(std::string_view state);
    /// Switches to `state` at `normalizedTime` (0 = start, clamped to >= 0), also restarting it
    /// when it is the current state.
    void Play(std::string_view state, float normalizedTime);
    bool HasState(std::string_view state) const;

    /// The state playing, or "" before the first pass (or without a controller).
    std::string_view CurrentStateName() const;
    /// Time in the current state over its clip's length (grows past 1; see AnimatorStateInfo).
    float NormalizedTime() const;
    AnimatorStateInfo CurrentStateInfo() const;
    /// Names of the clips playing on `layer`: the current state's clip on layer 0 (the only
    /// layer); empty for another layer or before the first pass.
    std::vector<std::string> CurrentClipNames(int layer = 0) const;

    /// One pass: `seconds` of game time. Called by the AnimationSystem.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    // Calls a pass makes into other code (behaviours, events) may reset this animator; every
    // step checks the generation it started with and stops once it has changed.
    using Generation = std::uint32_t;

    bool EnsureBound();
    void Bind();
    void ResetState();
    const AnimatorController* Active() const;
    int Resolve(const AnimatorController* in, std::string_view name, AnimatorParameterType type,
                std::string_view call) const;
    int ResolveId(AnimatorParameterId id, AnimatorParameterType type, std::string_view call);
    void RunPass(float seconds, Generation generation);
    bool EnterFirstState(Generation generation);
    bool ApplyPendingPlay(Generation generation);
    bool EnterState(int state, double time, Generation generation);
    bool StepTime(float seconds, Generation generation);
    bool UpdateBehaviours(Generation generation);
    void TryTransitions(double before, Generation generation);
    bool Ready(const AnimatorTransition& transition, double before) const;
    bool FireEvents(const AnimationClip& clip, double from, double to, Generation generation);
    void FireEvent(const AnimationClip& clip, const AnimationEvent& event);
    void ShowFrame();
    const AnimationClip& ClipOf(int state) const;
    AnimatorStateInfo InfoOf(int state) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    void ErrorOnce(const std::string& key, const std::string& message) const;
    void SetTriggerCall(std::string name) { SetTrigger(name); }
    void ResetTriggerCall(std::string name) { ResetTrigger(name); }
    void PlayCall(std::string name) { Play(name); }

    AssetRef<AnimatorController> bound_;
    AnimatorParameters parameters_;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
    int state_ = -1;
    double stateTime_ = 0;  // seconds of clip time in the state; double so long loops do not drift
    int pendingPlay_ = -1;
    float pendingTime_ = -1;  // normalized; negative: keep the time when already in the state
    Generation generation_ = 0;
    bool inPass_ = false;
    Ref<SpriteRenderer> renderer_;
    AnimationSystem* system_ = nullptr;
    mutable std::vector<std::string> reported_;
};

}  // namespace ember
