#pragma once
// An animator controller of one state with the triggers and bools a test reads back; no animation
// system runs, so a trigger stays set once set.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/animator_controller.hpp"

namespace ember::test {

inline AssetRef<AnimatorController> ControllerWith(const std::vector<std::string>& triggers,
                                                   const std::vector<std::string>& bools = {},
                                                   const std::vector<std::string>& floats = {},
                                                   const std::vector<std::string>& moreStates = {}) {
    auto controller = std::make_shared<AnimatorController>();
    for (const std::string& name : triggers) controller->parameters.push_back({name, AnimatorParameterType::Trigger});
    for (const std::string& name : bools) controller->parameters.push_back({name, AnimatorParameterType::Bool});
    for (const std::string& name : floats) controller->parameters.push_back({name, AnimatorParameterType::Float});
    AnimationClip clip;
    clip.name = "idle";
    clip.loop = true;
    controller->clips.push_back(std::move(clip));
    AnimatorState idle;
    idle.name = "Idle";
    controller->states.push_back(std::move(idle));
    for (const std::string& name : moreStates) {
        AnimatorState state;
        state.name = name;
        controller->states.push_back(std::move(state));
    }
    return controller;
}

}  // namespace ember::test
