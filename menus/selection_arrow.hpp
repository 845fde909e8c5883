#pragma once
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class AudioSource;
class Button;
class Rectangle;

/// Keyboard and gamepad navigation over a column of buttons: an arrow moves up and down the
/// entries (wrapping at both ends) and the interact action presses the entry it points at, as a
/// click would. It listens only while enabled, and starts on the first entry each time. The pointer
/// coming over an entry moves the arrow there, and the entry pointed at holds the UI focus, so the
/// keyboard and the mouse share one selection and the highlighted button is the arrow's.
class SelectionArrow final : public Behaviour {
public:
    static void Describe(TypeBuilder<SelectionArrow>& t);

    /// The entries, top to bottom.
    std::vector<Ref<Button>> buttons;
    /// Played when the arrow moves, and when an entry is pressed.
    AssetRef<AudioClip> changeSound;
    AssetRef<AudioClip> interactSound;
    /// The arrow marker: the own rectangle, taken on creation.
    Ref<Rectangle> arrow;
    /// Index of the entry the arrow points at.
    int currentPosition = 0;
    InputActionRef upAction{"up"};
    InputActionRef downAction{"down"};
    InputActionRef interactAction{"submit"};
    /// Plays both sounds.
    Ref<AudioSource> audioSource;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Subscription {
        InputAction* action = nullptr;
        InputAction::SubscriptionId id = 0;
    };

    void Listen(const InputActionRef& ref, void (SelectionArrow::*handler)());
    void MoveUp();
    void MoveDown();
    void Interact();
    void ChangePosition(int change);
    void AssignPosition();
    /// Puts the marker by the entry pointed at and gives that entry the focus.
    void MoveMarker();
    void InteractButton();
    void PlayOnce(const AssetRef<AudioClip>& clip);
    /// The entry pointed at, or nullptr when there is none.
    Button* Entry() const;

    std::vector<Subscription> subscriptions_;
    Button* hoveredBefore_ = nullptr;  ///< the entry under the pointer last frame
};

}  // namespace ember
