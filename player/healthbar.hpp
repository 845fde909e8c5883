#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Health;
class Image;
class SceneObject;
template <class T>
class TypeBuilder;

/// The player's on-screen health bar, drawn for 10 hit points whatever the player's maximum.
class Healthbar final : public Behaviour {
public:
    /// The hit points one full bar shows.
    static constexpr float kFullBar = 10;

    Ref<Health> playerHealth;              ///< the equipped skin's player health, chosen on start
    Ref<Image> totalhealthbar;             ///< background: the maximum (Health.startingHealth)
    Ref<Image> currenthealBar;             ///< foreground: the current value
    std::vector<Ref<SceneObject>> player;  ///< the player objects, one per skin, in skin order

    static void Describe(TypeBuilder<Healthbar>& t);
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ember
