#pragma once
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/action_subscription.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class AudioSource;
class Rectangle;
class Selectable;

/// Keyboard and gamepad work of a column of settings widgets: up and down move the marker (and the
/// UI focus) between rows, wrapping; left and right move a slider by `sliderStep` of its range,
/// step a list by one entry or flip a toggle; submit presses a button, flips a toggle or steps a
/// list on. The pointer coming over a row moves the marker there, so mouse and keys share one row.
/// Switched off and on again it stays on its row.
class SettingsNavigator final : public Behaviour {
public:
    static void Describe(TypeBuilder<SettingsNavigator>& t);

    /// The rows, top to bottom: sliders, lists, toggles and buttons.
    std::vector<Ref<Selectable>> entries;
    /// The marker beside the row pointed at: the own rectangle, taken on creation.
    Ref<Rectangle> arrow;
    int currentPosition = 0;
    /// A left or right press moves a slider by this fraction of its range.
    float sliderStep = 0.05f;
    InputActionRef upAction{"up"};
    InputActionRef downAction{"down"};
    InputActionRef leftAction{"left"};
    InputActionRef rightAction{"right"};
    InputActionRef submitAction{"submit"};
    /// Played when the marker moves or a value changes by key.
    AssetRef<AudioClip> changeSound;
    Ref<AudioSource> audioSource;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Move(int change);
    void Adjust(int direction);
    void Submit();
    void MarkEntry();
    Selectable* Entry() const;

    ActionSubscription up_, down_, left_, right_, submit_;
    Selectable* hoveredBefore_ = nullptr;
};

}  // namespace ember
