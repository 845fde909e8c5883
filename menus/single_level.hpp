#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A developer panel with one button per star count for one level: a press writes the level's
/// stored stars directly and reloads the panel's scene.
class SingleLevel final : public Behaviour {
public:
    static void Describe(TypeBuilder<SingleLevel>& t);

    /// The scene a press returns to.
    static constexpr const char* kStarPanelScene = "00_Level Selection";

    /// The star count last pressed.
    int currentStarsNum = 0;
    /// The level whose stars the panel sets (0 or more; set per panel in the level data).
    int levelIndex = 0;

    /// Makes the level's stored stars `starsNum` (0 for a negative count), logs the stored
    /// value, then reloads the panel's scene.
    void PressStarsButton(int starsNum);
    /// Loads the star-setting scene.
    void BackButton();
};

}  // namespace ember
