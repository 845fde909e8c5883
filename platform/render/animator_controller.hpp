#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/render/animation_clip.hpp"
#include "platform/render/state_behaviour.hpp"

namespace ember {

struct StateBehaviourType;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// "a float", "an int", "a bool" or "a trigger", for messages.
std::string_view ParameterTypeWithArticle(AnimatorParameterType type);

/// A named input of the state machine, with its value when an animator starts.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// How a condition compares its parameter: Set for a trigger; Equals for a bool or an int;
/// NotEqual for an int; Greater and Less (strict) for a float or an int.
enum class ConditionMode { Set, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    /// Index into AnimatorController::parameters.
    int parameter = 0;
    /// The parameter's type.
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    ConditionMode mode = ConditionMode::Set;
    float number = 0;   ///< float thresholds
    int integer = 0;    ///< int values
    bool flag = false;  ///< bool values
};

/// A way out of a state. It fires when every condition holds and, with an exit time, once the
/// state's normalized time has reached it. Firing consumes the triggers its conditions name.
struct AnimatorTransition {
    /// Index into AnimatorController::states.
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalized time (>= 0). Below 1 on a looping clip it is reached again in every loop.
    float exitTime = 0;
    /// Any-state transitions only: whether it may fire while its target is already the current
    /// state (which restarts it).
    bool toSelf = false;
};

/// One behaviour of a state: its type and the field values from the data.
struct StateBehaviourEntry {
    const StateBehaviourType* type = nullptr;
    std::shared_ptr<const StateBehaviour> prototype;
};

struct AnimatorState {
    std::string name;
    /// Index into AnimatorController::clips.
    int clip = 0;
    /// Multiplies the clip's rate, >= 0.
    float speed = 1;
    /// Tried in order after the any-state transitions.
    std::vector<AnimatorTransition> transitions;
    std::vector<StateBehaviourEntry> behaviours;
    /// Where this state's behaviours start in an animator's list of all of them.
    int firstBehaviour = 0;
};

/// A sprite animation state machine loaded from data/animations/<name>.json (see the loader for
/// the format). Filled by the loader; shared read-only between animators afterwards.
class AnimatorController final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "AnimatorController";

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    /// At least one.
    std::vector<AnimatorState> states;
    /// Tried first, from whatever state is current.
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;

    /// Indices by name, -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    int FindClip(std::string_view name) const;
    /// All states' behaviours together.
    int BehaviourCount() const;
};

}  // namespace ember
