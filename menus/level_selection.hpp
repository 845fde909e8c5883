#pragma once
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Image;
class SceneObject;

/// One level button of the level map. The button object's name is the level number in decimal
/// ("1", "2", ... "15"); the stored stars are read under "Lv" followed by that name.
class LevelSelection final : public Behaviour {
public:
    static void Describe(TypeBuilder<LevelSelection>& t);

    /// The scene a press opens: the difficulty screen.
    static constexpr int kDifficultyScene = 3;

    /// Whether a press lets the player in. Set every frame, so false only until the first frame
    /// has run (and for good on a button whose name is not a whole number).
    bool unlocked = false;
    /// The lock picture, shown while locked.
    Ref<Image> unlockImage;
    /// The star pictures in order, each object carrying an Image; a level has three.
    std::vector<Ref<SceneObject>> stars;
    /// The picture of an earned star; stars not earned keep the picture the level data gives.
    AssetRef<Sprite> starSprite;

    /// Enters the level (the button passes its level number): normal speed, the level stored as
    /// the chosen one, then the difficulty screen. Does nothing while locked.
    void PressSelection(int level);

    void OnFrame() override;

private:
    void UpdateLevelImage();
    void UpdateLevelStatus();
    void ShowStars(bool shown);
    void LightStars(int count);
};

}  // namespace ember
