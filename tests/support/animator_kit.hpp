#pragma once
// Sound clips and animator controllers made in code, for components that only need something to
// play or parameters to set.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/render/animator_controller.hpp"
#include "platform/render/sprite.hpp"

namespace ember::test {

/// A sound clip of `seconds` made in code.
inline AssetRef<AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
    return std::make_shared<AudioClip>(name, seconds);
}

/// A controller with the given bool and trigger parameters and one looping one-frame state per
/// name in `states`; the first plays first. No state has a transition, so nothing consumes a
/// trigger: once set it stays set, which is what tests of "which trigger was set" read.
inline AssetRef<AnimatorController> Controller(const std::vector<std::string>& bools,
                                               const std::vector<std::string>& triggers,
                                               const std::vector<std::string>& states = {"Idle"}) {
    auto controller = std::make_shared<AnimatorController>();
    for (const std::string& name : bools) controller->parameters.push_back({name, AnimatorParameterType::Bool});
    for (const std::string& name : triggers) controller->parameters.push_back({name, AnimatorParameterType::Trigger});
    auto frame = std::make_shared<Sprite>("sprites/test.png", PixelRect{0, 0, 1, 1}, Vector2(0.5f, 0), 16.0f);
    for (const std::string& name : states) {
        AnimationClip clip;
        clip.name = name;
        clip.frames = {frame};
        clip.loop = true;
        controller->clips.push_back(clip);
        AnimatorState state;
        state.name = name;
        state.clip = static_cast<int>(controller->clips.size()) - 1;
        controller->states.push_back(state);
    }
    return controller;
}

/// A one-state controller with these triggers only.
inline AssetRef<AnimatorController> TriggerController(const std::vector<std::string>& triggers) {
    return Controller({}, triggers);
}

}  // namespace ember::test
