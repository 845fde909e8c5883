/*
 * Answers name and count queries over a loaded controller's lists, and words a parameter type for
 * messages. The three lookups share one linear search that compares names exactly and returns the
 * first match's position, the same kind of index that states, transitions and conditions store.
 */
#include "platform/render/animator_controller.hpp"

namespace ember {

std::string_view ParameterTypeWithArticle(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    // Reached only by a value outside the four enumerators, so the function still returns
    // something.
    return "a bool";
}
namespace {

template <class Items>
int IndexByName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexByName(states, name);
}

int AnimatorController::FindClip(std::string_view name) const {
    return IndexByName(clips, name);
}

int AnimatorController::BehaviourCount() const {
    int count = 0;
    for (const AnimatorState& state : states) count += static_cast<int>(state.behaviours.size());
    return count;
}

}  // namespace ember
