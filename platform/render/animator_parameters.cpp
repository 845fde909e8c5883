/*
 * Keeps one value slot per controller parameter and tests transition conditions against those
 * slots. Reset sizes the list, so it has to run before any index is used. An animator pass then
 * asks AllHold about candidate transitions and calls ConsumeTriggers for the one it takes, before
 * it enters the new state.
 */
#include "platform/render/animator_parameters.hpp"

namespace ember {

void AnimatorParameters::Reset(const AnimatorController& controller) {
    values_.assign(controller.parameters.size(), Value{});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& parameter = controller.parameters[i];
        values_[i] = {parameter.defaultFloat, parameter.defaultInt,
                      parameter.type == AnimatorParameterType::Bool && parameter.defaultBool};
    }
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const Value& value = values_[Slot(condition.parameter)];
    switch (condition.mode) {
        case ConditionMode::Set:
            return value.flag;
        case ConditionMode::Equals:
            return condition.type == AnimatorParameterType::Bool ? value.flag == condition.flag
                                                                 : value.integer == condition.integer;
        case ConditionMode::NotEqual:
            return value.integer != condition.integer;
        case ConditionMode::Greater:
            // Anything but a Float compares as an integer. Both orderings are strict: a value of 3
            // against a threshold of 3 is neither Greater nor Less.
            return condition.type == AnimatorParameterType::Float ? value.number > condition.number
                                                                  : value.integer > condition.integer;
        case ConditionMode::Less:
            return condition.type == AnimatorParameterType::Float ? value.number < condition.number
                                                                  : value.integer < condition.integer;
    }
    return false;
}

// An empty list holds, so a transition without conditions depends on its exit time alone.
bool AnimatorParameters::AllHold(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& condition : conditions) {
        if (!Holds(condition)) return false;
    }
    return true;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& condition : conditions) {
        // Conditions in the other modes, such as a bool tested with Equals, leave their values
        // untouched.
        if (condition.mode == ConditionMode::Set) values_[Slot(condition.parameter)].flag = false;
    }
}

}  // namespace ember
