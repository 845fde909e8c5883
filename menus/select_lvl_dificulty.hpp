#pragma once
#include <memory>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneLoad;
class SceneObject;
class Slider;
class TextLabel;

/// The difficulty screen: shows the results kept for the chosen level, and its difficulty buttons
/// store the difficulty and load the level behind a loading screen.
class SelectLVLDificulty final : public Behaviour {
public:
    static void Describe(TypeBuilder<SelectLVLDificulty>& t);

    /// The scene Back opens: the level map.
    static constexpr int kLevelMapScene = 1;
    /// Chests of each kind a level holds; the counts are shown out of these.
    static constexpr int kChests1 = 2;
    static constexpr int kChests2 = 4;
    static constexpr int kChests3 = 5;

    /// Best counts of the three chest kinds, shown as "count / chests of that kind".
    Ref<TextLabel> chest1collect;
    Ref<TextLabel> chest2collect;
    Ref<TextLabel> chest3collect;
    /// Chest percentage of the level's last completed run ("0%" when none).
    Ref<TextLabel> percentageText;
    /// All coins earned on the level over completed runs.
    Ref<TextLabel> coinsText;
    /// The loading screen, inactive until a level is being loaded.
    Ref<SceneObject> PantallaCarga;
    /// The loading progress bar (range 0 to 1) inside the loading screen.
    Ref<Slider> slider;
    /// The chosen level, read on start.
    int actualLvl = 0;

    /// Store the difficulty (1 easy, 2 normal, 3 extreme), then load the level.
    void Easy();
    void Normal();
    void Extreme();
    /// Loads the level without touching the stored difficulty.
    void LoadLevel();
    /// Back to the level map.
    void Back();

    void OnStart() override;

private:
    void ChooseDificulty(int dificulty);
    Routine LoadAsync();

    /// The load the screen waits for: a newer press replaces the one before.
    std::shared_ptr<const SceneLoad> load_;
};

}  // namespace ember
