#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Health;
class Image;
class varValues;
template <class T>
class TypeBuilder;

/// An enemy's health over its head: two filled images, hidden until the enemy is first hurt.
/// The fill is read against a fixed scale of 10 hit points, as the player's bar is.
class HealthBarEnemy final : public Behaviour {
public:
    static constexpr float kFullBar = 10;

    Ref<Health> playerHealth;      ///< the enemy's
    Ref<Image> totalhealthbar;     ///< background level, filled once on start
    Ref<Image> currenthealBar;     ///< the current level
    /// The difficulty's healthEnemy tells an unhurt enemy; when not set, the enemy Health's own.
    Ref<varValues> VarsValues;

    static void Describe(TypeBuilder<HealthBarEnemy>& t);
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowOnceHurt();
};

}  // namespace ember
