#pragma once
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class TextLabel;

/// The difficulty screen's switch for racing the ghost of the level's best run: flips the stored
/// choice (kept for every level) and shows it on its label.
class GhostToggle final : public Behaviour {
public:
    static void Describe(TypeBuilder<GhostToggle>& t);

    Ref<TextLabel> label;  ///< shows the text of onTextId or offTextId, in the player's language
    std::string onTextId = "difficulty.ghost_on";
    std::string offTextId = "difficulty.ghost_off";

    void OnStart() override;
    /// The button's click: on becomes off and off on, stored at once.
    void Toggle();
    bool On() const;

private:
    void Show();
};

}  // namespace ember
