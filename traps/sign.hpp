#pragma once
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

class Collider;
class InputSystem;
class SceneObject;
class TextLabel;
template <class T>
class TypeBuilder;

/// A signpost that teaches a move: while the player stands by it, a panel shows its text and the
/// key or button of its action on the device the player is using (the gamepad once one was used,
/// the keyboard otherwise).
class Sign final : public Behaviour {
public:
    static void Describe(TypeBuilder<Sign>& t);

    /// What to do ("Jump"); the action's key or button follows it.
    std::string text;
    /// How, after the key ("again in the air"); may be empty.
    std::string hint;
    /// The string-table ids of `text` and `hint`, shown in the player's language in their place;
    /// empty: the English field as it stands.
    std::string textId;
    std::string hintId;
    /// The action whose binding is shown; an empty name shows the text alone.
    InputActionRef action{""};
    /// Switched on while the player is near.
    Ref<SceneObject> panel;
    Ref<TextLabel> label;

    /// The text as shown now, in the player's language: "Jump: Space, again in the air".
    std::string Shown() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The action's keys, or its buttons once a gamepad is in use: "Space", "Left / Right", "A".
    std::string Controls(const InputSystem& input, std::string_view separator) const;
};

}  // namespace ember
